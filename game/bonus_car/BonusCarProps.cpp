/*
 * Arms a barrel's marking area after the level starts and blows the barrel up on a bullet's
 * contact. OnCollisionEnter filters the contact, calls Break for the visible destruction, then
 * plays the effects and tells the robots through the hub. isExploded is the state that both
 * methods test, and Break sets it.
 */
#include "game/bonus_car/BonusCarProps.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "game/bonus_car/BonusCarBulletCollider.h"
#include "game/core/GameManager.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/levels/ManagerJX.h"

namespace game {

namespace {
// Picks the first sphere that is a trigger, so a solid sphere collider on the same barrel is not
// mistaken for the area.
engine::SphereCollider* Area(engine::Object& o) {
  for (engine::SphereCollider* s : o.GetComponents<engine::SphereCollider>()) {
    if (s->isTrigger) return s;
  }
  return nullptr;
}
}  // namespace

void BonusCarProps::Fields(engine::FieldVisitor& v) {
  v.Field("barrelExplosionParticle", barrelExplosionParticle);
  v.Field("brokenPiecesHolder", brokenPiecesHolder);
}

void BonusCarProps::Start() {
  gameManager_ = GameManager::Instance(GetEngine());
  if (GameManager* hub = gameManager_.Get()) hub->GameStart.Add(this, [this] { GameStarted(); });
  if (engine::SphereCollider* area = Area(GetObject())) {
    area->SetEnabled(false);  // robots are marked only from 2 s into the run
  } else {
    Log().Error("BonusCarProps: barrel '" + GetObject().Name() + "' has no sphere trigger; no robot is ever marked by it");
  }
}

void BonusCarProps::GameStarted() {
  // The delay counts from the hub's GameStart, not from the barrel's own start, and ignores the
  // time scale.
  GetEngine().Tweens().DelayedCall(this, kAreaDelay, [this] {
    if (engine::SphereCollider* area = Area(GetObject()); area) area->SetEnabled(true);
  });
}

void BonusCarProps::OnCollisionEnter(const engine::Collision& c) {
  // Contacts with anything that lacks the bullet component, such as the ground or a robot, leave
  // the barrel whole.
  if (!c.object || !c.object->GetComponent<BonusCarBulletCollider>()) return;
  // Two bullets, or one bullet on two of its colliders, can reach it in the same step: the
  // first contact breaks it, the rest find it broken.
  if (isExploded) return;
  if (auto* first = GetObject().GetComponent<engine::Collider>()) first->SetEnabled(false);
  Break();
  if (barrelExplosionParticle) barrelExplosionParticle->SetActive(true);
  ManagerJX* builder = ManagerJX::Instance(GetEngine());
  if (builder && builder->_makeNoise) {
    builder->_makeNoise->PlaySFX(kBlastSound);
  } else if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) {
    noise->PlaySFX(kBlastSound);
  }
  if (!gameManager_) gameManager_ = GameManager::Instance(GetEngine());
  // Raised after the barrel is already marked as exploded, so a handler that leads back here
  // cannot break it again.
  if (GameManager* hub = gameManager_.Get()) hub->BonusBarrelActive.Invoke();
}

void BonusCarProps::Break() {
  if (isExploded) return;
  isExploded = true;
  auto& engine = GetEngine();
  engine::Transform& t = GetTransform();
  if (engine::Transform* intact = t.GetChild(0)) {
    // Only the renderer goes off, so child 0 and whatever sits on or under it stay active, unlike
    // child 1.
    if (auto* r = intact->GetObject().GetComponent<engine::Renderer>()) r->SetEnabled(false);
  }
  if (engine::Transform* second = t.GetChild(1)) second->GetObject().SetActive(false);
  if (engine::Object* holder = brokenPiecesHolder.Get()) {
    holder->SetActive(true);
    // For a barrel at y 0.5 the centre is at y −0.5, so pieces above it are pushed upward as well
    // as outward.
    const engine::Vec3 centre = t.Position() - engine::Vec3{0, 1, 0};
    for (engine::Rigidbody* body : holder->GetComponentsInChildren<engine::Rigidbody>(true)) {
      // A kinematic body ignores forces, so this must come before AddExplosionForce or the pieces
      // would hang in place.
      body->isKinematic = false;
      body->useGravity = true;
      body->AddExplosionForce(kBlastForce, centre, kBlastRadius, kBlastUpwards);
      engine.Tweens().Scale(body->GetTransform(), 0.0f, kShrinkSeconds);
    }
  }
  // The 8 s outlast the 2 s shrink, so the pieces have vanished before the barrel goes.
  engine.Destroy(&GetObject(), kDestroyDelay);
}

}  // namespace game
