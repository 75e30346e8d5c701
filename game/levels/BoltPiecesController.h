#pragma once
// The burst of bolt pieces thrown from a struck robot: when the object starts, every rigid
// body under it gets one random force, and the object goes 7 s later (scaled time).

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class BoltPiecesController : public engine::Component {
  ENGINE_COMPONENT(BoltPiecesController)
 public:
  /// Seconds (scaled) from start to the object's destruction.
  static constexpr float kLife = 7;
  /// One draw of the throw: x in −10 … 9, y in −10 … 19, z in −5 … −1 (whole numbers).
  static engine::Vec3 DrawForce(engine::Random& rng);

  void Start() override;
};

}  // namespace game
