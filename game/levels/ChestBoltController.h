#pragma once
// The bolts that pop out of an opened chest: when the object starts, child i (its rigid body
// kinematic until then) is let go i × 0.1 s later, real time, and thrown upward.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class ChestBoltController : public engine::Component {
  ENGINE_COMPONENT(ChestBoltController)
 public:
  /// Seconds between two bolts (delayed calls that ignore the time scale).
  static constexpr float kInterval = 0.1f;
  /// One draw in world axes: up × a + right × b + forward × c, a in 40 … 59, b and c in −5 … 9.
  static engine::Vec3 DrawForce(engine::Random& rng);

  void Start() override;
};

}  // namespace game
