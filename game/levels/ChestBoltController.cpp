/*
 * Releases the chest's bolts one after another: Start queues one delayed call per child, and each
 * call frees that child's body and throws it with a fresh draw.
 */
#include "game/levels/ChestBoltController.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"

namespace game {

engine::Vec3 ChestBoltController::DrawForce(engine::Random& rng) {
  const float a = static_cast<float>(rng.Range(40, 60));
  const float b = static_cast<float>(rng.Range(-5, 10));
  const float c = static_cast<float>(rng.Range(-5, 10));
  // The draws sit in named locals because C++ does not fix the order in which a sum's operands are
  // evaluated.
  return engine::Vec3::Up() * a + engine::Vec3::Right() * b + engine::Vec3::Forward() * c;
}

void ChestBoltController::Start() {
  engine::Transform& self = GetTransform();
  for (int i = 0; i < self.ChildCount(); ++i) {
    engine::Ref<engine::Object> bolt = &self.GetChild(i)->GetObject();
    GetEngine().Tweens().DelayedCall(this, kInterval * static_cast<float>(i), [this, bolt] {
      engine::Rigidbody* body = bolt ? bolt->GetComponent<engine::Rigidbody>() : nullptr;
      if (!body) return;
      // Must come before AddForce, as a kinematic body does not respond to forces.
      body->isKinematic = false;
      body->AddForce(DrawForce(Rng()));
    });
  }
}

}  // namespace game
