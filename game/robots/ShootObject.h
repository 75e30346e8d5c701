#pragma once
// A development aid: the secondary mouse button fires a copy of `projectile` from 1.5 ahead of
// this object, along its forward at `speed`.

#include "engine/Component.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class ShootObject : public engine::Component {
  ENGINE_COMPONENT(ShootObject)
 public:
  engine::Ref<engine::Rigidbody> projectile;  ///< designer-set template
  float speed = 21;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("projectile", projectile);
    v.Field("speed", speed);
  }
  void Update() override;
  /// One shot now; the copy, or null without a projectile.
  engine::Rigidbody* Shoot();
};

}  // namespace game
