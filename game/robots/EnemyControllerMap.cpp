/*
 * Start walks the robot's fixed child layout, stores the twin's rigid meshes, hips body and the
 * character's skinned parts, and schedules the animator to switch on. PunchTime stops the animator
 * and marks the puppet dead at once; 0.1 s later, on the fixed update, it spawns the particle,
 * throws the twin's bodies, tips the hips and swaps the skinned parts for the rigid meshes. It
 * works from what Start stored, so Start has to run first.
 */
#include "game/robots/EnemyControllerMap.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/robots/RobotMarkers.h"

namespace game {

namespace {
// Null when child 2 or its animator is absent, so both callers test the result.
engine::Animator* CharacterAnimator(const engine::Object& root) {
  engine::Transform* c = root.GetTransform().GetChild(2);
  return c ? c->GetObject().GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

void EnemyControllerMap::Start() {
  engine::Transform& me = GetTransform();
  if (engine::Transform* twin = me.GetChild(1)) {
    puppetTransform = &twin->GetObject();
    ragdollController = twin->GetObject().GetComponentInChildren<engine::RagdollPuppet>(true);
    for (EnemyMeshInfo* m : twin->GetObject().GetComponentsInChildren<EnemyMeshInfo>(true)) {
      meshList.emplace_back(&m->GetObject());
      m->GetObject().SetActive(false);
    }
    for (engine::Rigidbody* b : twin->GetObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
      if (b->GetObject().Name() == "mixamorig:Hips") hipsRigidBody = b;
    }
  }
  if (engine::Transform* character = me.GetChild(2)) {
    // Counting from 1 leaves out the character's child 0; the rest are the parts that PunchTime
    // hides.
    for (int i = 1; i < character->ChildCount(); ++i) skinnedMeshList.emplace_back(&character->GetChild(i)->GetObject());
  }
  GetEngine().Tweens().DelayedCall(this, Rng().Range(0.0f, 1.5f), [this] {
    if (auto* a = CharacterAnimator(GetObject())) a->SetEnabled(true);
  });
  if (ObjectManagerNew* om = ObjectManagerNew::Instance(GetEngine())) punchParticle = om->mapPunchParticle;
}

void EnemyControllerMap::PunchTime() {
  if (auto* a = CharacterAnimator(GetObject())) a->SetEnabled(false);
  if (ragdollController) ragdollController->state = engine::RagdollPuppet::State::Dead;
  GetEngine()
      .Tweens()
      .DelayedCall(this, 0.1f,
                   [this] {
                     auto& engine = GetEngine();
                     if (hipsRigidBody && punchParticle) {
                       const engine::Transform& h = hipsRigidBody->GetTransform();
                       const engine::Vec3 at = h.Position() + h.Forward() * 0.03f + engine::Vec3::Up() * 0.12f;
                       if (engine::Object* fx = engine.Service<engine::Resources>().Instantiate(punchParticle.Get(), at, engine::Quat::Identity())) {
                         fx->SetActive(true);
                         engine.Destroy(fx, 2.0f);
                       }
                     }
                     if (puppetTransform) {
                       const engine::Transform& me = GetTransform();
                       for (engine::Rigidbody* b : puppetTransform->GetComponentsInChildren<engine::Rigidbody>(true)) {
                         // Each body draws its own sideways force, which spreads the parts, while
                         // the backward 200 and upward 400 are the same for all of them.
                         b->AddForce(me.Right() * static_cast<float>(Rng().Range(-100, 100)) + me.Forward() * -200.0f +
                                     engine::Vec3::Up() * 400.0f);
                       }
                     }
                     if (hipsRigidBody) {
                       engine::Transform& h = hipsRigidBody->GetTransform();
                       const engine::Vec3 e = h.LocalEulerAngles();
                       // Only x is turned, to -90; y and z keep the angles read just above.
                       engine.Tweens().LocalRotate(h, {-90, e.y, e.z}, 0.2f);
                     }
                     // The rigid meshes come on in the same call that hides the skinned parts, so
                     // the body is neither missing nor shown twice.
                     for (const auto& m : meshList) {
                       if (m) m->SetActive(true);
                     }
                     for (const auto& s : skinnedMeshList) {
                       if (s) s->SetActive(false);
                     }
                   })
      .SetUpdate(engine::UpdateType::Fixed);
}

}  // namespace game
