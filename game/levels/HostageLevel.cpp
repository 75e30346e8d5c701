/*
 * Finds its parts by child order in Start and bursts the cage in SaveGirl, which Update also calls
 * on the Space key. Start must have run first: before it, the parts and the body list are empty,
 * and SaveGirl could only hide the canvas and play the sound.
 */
#include "game/levels/HostageLevel.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "game/core/MakeNoiseGorvane.h"

namespace game {

namespace {
engine::Object* ChildObject(const engine::Transform& t, int i) {
  // A missing child gives null, so a shorter hierarchy leaves that part unset.
  engine::Transform* c = i < t.ChildCount() ? t.GetChild(i) : nullptr;
  return c ? &c->GetObject() : nullptr;
}
}  // namespace

void HostageLevel::Start() {
  const engine::Transform& t = GetTransform();
  cage = ChildObject(t, 0);
  if (engine::Object* girl = ChildObject(t, 1)) girlAnimator = girl->GetComponentInChildren<engine::Animator>(true);
  explosionEffect = ChildObject(t, 2);
  emojiGroup = ChildObject(t, 3);
  // Keeps a repeated Start from listing the pieces twice.
  cageBodies.clear();
  if (cage) {
    for (engine::Rigidbody* body : cage->GetComponentsInChildren<engine::Rigidbody>(true)) cageBodies.emplace_back(body);
  }
}

void HostageLevel::Update() {
  // A desktop test key.
  if (GetEngine().Service<engine::Input>().GetKeyDown(engine::Key::Space)) SaveGirl();
}

void HostageLevel::SaveGirl() {
  if (explosionEffect) explosionEffect->SetActive(true);
  if (canvas) canvas->SetActive(false);
  auto& rng = Rng();
  for (auto& ref : cageBodies) {
    engine::Rigidbody* body = ref.Get();
    if (!body) continue;
    body->isKinematic = false;
    // The upward part is at least 100, so no piece is pushed down, whatever its sideways draw.
    body->AddForce({rng.Range(-500.0f, 500.0f), rng.Range(100.0f, 500.0f), rng.Range(-500.0f, 500.0f)});
    body->AddTorque(engine::Vec3::Right() * rng.Range(0.0f, 50.0f) + engine::Vec3::Forward() * rng.Range(0.0f, 100.0f));
  }
  if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFX(44);
  GetEngine().Tweens().DelayedCall(this, 0.2f, [this] {
    if (girlAnimator) girlAnimator->SetTrigger("Happy");
    if (emojiGroup) emojiGroup->SetActive(true);
  });
}

}  // namespace game
