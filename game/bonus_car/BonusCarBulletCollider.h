#pragma once
// On each bullet of the car's turret: a bullet that hits a robot's body part hurts that part's
// car robot by 70. The bullet flies on (its pool brings it back); each contact counts.

#include "engine/Component.h"

namespace game {

class BonusCarBulletCollider : public engine::Component {
  ENGINE_COMPONENT(BonusCarBulletCollider)
 public:
  static constexpr float kDamage = 70;
  void OnCollisionEnter(const engine::Collision& c) override;
};

}  // namespace game
