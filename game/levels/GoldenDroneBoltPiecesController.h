#pragma once
// The golden drone's bolt holder: at StartForce every rigid body under it is thrown out, and
// the holder goes 3 s later (scaled time).

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class GoldenDroneBoltPiecesController : public engine::Component {
  ENGINE_COMPONENT(GoldenDroneBoltPiecesController)
 public:
  static constexpr float kLife = 3;
  /// One draw: x and z in 25 … 49, y in 1 … 4 (whole numbers).
  static engine::Vec3 DrawForce(engine::Random& rng);

  /// Throws the bolts (the drone's bolt release calls it).
  void StartForce();
};

}  // namespace game
