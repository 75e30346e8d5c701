/*
 * Runs one robot of the car level from its start pose to its death or its exit across the road.
 * Start gathers the parts from fixed places in the hierarchy: an animated body, and beside it a
 * ragdoll twin that supplies the hips used for position tests and for the death push. Update moves
 * the body and its health bar while the game runs. Bullets come in through DamageClick and barrels
 * through BarrelActive, and both end in EnemyDead, which takes effect once.
 */
#include "game/bonus_car/BonusCarEnemyInfoNew.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/Resources.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/bonus_car/BonusCarMovementController.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/levels/PlayerController.h"
#include "game/robots/EnemyPieceNew.h"
#include "game/robots/RobotFaces.h"
#include "game/robots/RobotMarkers.h"
#include "game/robots/RobotTypes.h"

namespace game {

using engine::Object;
using engine::Ref;
using engine::Vec3;

namespace {

// One id is shared by the delayed look-ups of all these robots, so killing it reaches other
// robots' calls as well.
const char* const kPuppetLoadId = "PuppetLoadInfo";
constexpr int kRunStatusFirst = 150;
constexpr int kRunStatusEnd = 153;  // exclusive: 150, 151 or 152
constexpr float kFaceDelay = 0.7f;
constexpr float kSoulDelay = 0.2f;
constexpr float kPushDelay = 0.1f;
constexpr float kHideDelay = 3;
constexpr float kBarLerp = 0.7f;

// A null parent gives null, so look-ups can be chained from a root that may be missing.
Object* ChildOf(const Object* parent, int index) {
  if (!parent) return nullptr;
  engine::Transform* t = parent->GetTransform().GetChild(index);
  return t ? &t->GetObject() : nullptr;
}

}  // namespace

void BonusCarEnemyInfoNew::Fields(engine::FieldVisitor& v) {
  v.Field("healtValue", healtValue);
  v.Field("isIdleEnemy", isIdleEnemy);
  v.Field("healthCanvas", healthCanvas);
  v.Field("healthFillImage", healthFillImage);
}

void BonusCarEnemyInfoNew::Start() {
  auto& engine = GetEngine();
  gameManager = GameManager::Instance(engine);
  if (GameManager* hub = gameManager.Get()) {
    hub->GameStart.Add(this, [this] { GameStarted(); });
    hub->GameFail.Add(this, [this] { GameFailed(); });
    hub->BonusBarrelActive.Add(this, [this] { BarrelActive(); });
  }
  enemyAnimator = GetComponent<engine::Animator>();
  // The root's child order is a contract with the template: child 1 is the ragdoll twin, child 3
  // the health canvas if none was set, and child 4 the bar's helper. Reordering them breaks the
  // robot.
  Object* root = GetTransform().Parent() ? &GetTransform().Parent()->GetObject() : nullptr;
  robotPuppet = ChildOf(root, 1);
  if (!robotPuppet) Log().Error("BonusCarEnemyInfoNew: robot '" + GetObject().Name() + "' has no ragdoll twin (root child 1)");
  enemySpeed = 3;
  objectManagerNew = ObjectManagerNew::Instance(engine);
  if (ObjectManagerNew* om = objectManagerNew.Get()) {
    soulParticle = om->soulParticle;
    // Faces and bar colours must be in place before the SetBarColor and SetFace calls further
    // down, which do nothing when their list is empty.
    EnsureRobotFaces(om->faceTextureList);
    healthColorList = om->healtBarColorList;
  }
  playerController = PlayerController::Instance(engine);
  // The twin's loose pieces stay hidden: a car robot dies whole.
  enemyMeshList.clear();
  if (robotPuppet) {
    for (EnemyMeshInfo* m : robotPuppet->GetComponentsInChildren<EnemyMeshInfo>(true)) {
      enemyMeshList.emplace_back(&m->GetObject());
      m->GetObject().SetActive(false);
    }
    for (EnemyPieceNew* piece : robotPuppet->GetComponentsInChildren<EnemyPieceNew>(true)) {
      auto* body = piece->GetComponent<engine::Rigidbody>();
      // A part without a rigid body is skipped entirely, so a hips part that lacks one also leaves
      // hipsTransform empty.
      if (!body) continue;
      if (piece->pieceProperty == static_cast<int>(PieceProperty::Hips)) spineRigidBody = body;
      // The run and the death push rely on this exact name, not on the piece property; renaming
      // the bone in the model stops both.
      if (piece->GetObject().Name() == "mixamorig:Hips") {
        hipsRigidBody = body;
        hipsTransform = &piece->GetObject();
      }
    }
  }
  if (!hipsTransform) Log().Error("BonusCarEnemyInfoNew: robot '" + GetObject().Name() + "' has no body part named \"mixamorig:Hips\"; it never runs");
  canvasOfset = Vec3{0, 1.5f, 0};
  enemySkinnedList.clear();
  // Child 0 is left out, so slot n holds child n + 1. The head look-up below indexes this list by
  // PieceProperty, which ties the order of the children to that enum.
  for (int i = 1; i < GetTransform().ChildCount(); ++i) enemySkinnedList.emplace_back(ChildOf(&GetObject(), i));
  if (!healthCanvas) healthCanvas = ChildOf(root, 3);
  healthBarPosHelper = ChildOf(root, 4);
  if (healthFillImage && healthFillImage->GetTransform().Parent()) healthFillImageParent = &healthFillImage->GetTransform().Parent()->GetObject();
  SetBarColor(0);
  startPos = GetTransform().Position();
  // The face: this robot's own copy of the head's material 1, so one robot's face changes alone.
  const size_t head = static_cast<size_t>(PieceProperty::Head);
  if (head < enemySkinnedList.size()) {
    if (Object* h = enemySkinnedList[head].Get()) {
      if (auto* r = h->GetComponent<engine::Renderer>()) {
        auto materials = r->GetMaterials();
        if (materials.size() > 1) faceMaterial = materials[1];
      }
      if (faceMaterial) {
        for (RobotFaceDisplay* d : h->GetComponentsInChildren<RobotFaceDisplay>(true)) {
          // The displays share the one copied material, so a single texture change in SetFace
          // shows on all of them.
          if (auto* r = d->GetComponent<engine::Renderer>()) r->SetSharedMaterial(faceMaterial);
        }
      }
    }
  }
  SetFace(static_cast<int>(RobotFace::Calm));
  layerIgnoreRaycast = engine::kLayerIgnoreRaycast;
  // Ids are global: the last robot to start owns the look-up fallbacks, as for every robot.
  auto& tweens = engine.Tweens();
  // The kill comes before this robot queues its own two calls; after them it would remove those as
  // well.
  tweens.Kill(kPuppetLoadId);
  TakeRagdoll();
  tweens.DelayedCall(this, 2.0f, [this] {
         // Full health is taken again here, so the bar is measured from then on against the health
         // the robot has at two seconds.
         startHealthValue = healtValue;
         if (!robotRagdollController) TakeRagdoll();
       }).SetId(kPuppetLoadId);
  tweens.DelayedCall(this, 6.0f, [this] {
         if (!robotRagdollController) TakeRagdoll();
       }).SetId(kPuppetLoadId);
  if (BonusCarMovementController* road = BonusCarMovementController::Instance(engine)) playerTransform = &road->GetObject();
  startHealthValue = healtValue;
}

void BonusCarEnemyInfoNew::TakeRagdoll() {
  if (robotPuppet) robotRagdollController = robotPuppet->GetComponentInChildren<engine::RagdollPuppet>(true);
}

// The random wait of up to 0.4 s keeps robots that hear the same event from all starting to run at
// the same moment.
void BonusCarEnemyInfoNew::GameStarted() { StartRoutine(StartWait(Rng().Range(0.0f, 0.4f))); }

engine::Routine BonusCarEnemyInfoNew::StartWait(float seconds) {
  co_await engine::WaitSeconds(seconds);
  // The conditions are tested after the wait, so a robot that dies meanwhile does not start its
  // run animation. Idle robots are passed over here and get theirs in Update.
  if (!isIdleEnemy && enemyAnimator && !isDead) enemyAnimator->SetInteger("EnemyStatus", Rng().Range(kRunStatusFirst, kRunStatusEnd));
}

void BonusCarEnemyInfoNew::GameFailed() {
  if (enemyAnimator) enemyAnimator->SetEnabled(false);
}

void BonusCarEnemyInfoNew::BarrelActive() {
  // The event reaches each listening robot; only those flagged as inside the barrel's area die,
  // whatever health they have left.
  if (isInBarrelArea) EnemyDead();
}

void BonusCarEnemyInfoNew::Update() {
  if (!gameManager) gameManager = GameManager::Instance(GetEngine());
  // Nothing below happens outside a running game: no crossing, no bar movement and no run.
  if (!gameManager || !gameManager->RunGame()) return;
  const float dt = Time().deltaTime;
  // 1. Across the road: gone, nothing paid or lost.
  if (isCanRun && hipsTransform && hipsTransform->GetTransform().Position().x < kCrossedX) {
    isCanRun = false;
    if (engine::Transform* root = GetTransform().Parent()) {
      // Hiding the root takes the body, the twin and the bar away together; hiding this object
      // alone would leave the others visible.
      root->GetObject().SetActive(false);
    } else {
      GetObject().SetActive(false);
    }
    return;
  }
  // 2. The bar follows its helper.
  if (healthCanvas && healthCanvas->ActiveSelf() && healthBarPosHelper) {
    engine::Transform& bar = healthCanvas->GetTransform();
    // Local positions are compared directly, which works because bar and helper normally sit under
    // the same root.
    const Vec3 want = healthBarPosHelper->GetTransform().LocalPosition() + canvasOfset;
    // Each frame closes 70 percent of the gap: a bar 1 unit off is 0.3 off after one frame and
    // 0.09 after two. The share is per frame, so it does not scale with the time step.
    Vec3 p = Vec3::Lerp(bar.LocalPosition(), want, kBarLerp);
    // The floor of 1.2 keeps the bar up when the helper drops low.
    p.y = std::clamp(p.y, 1.2f, 30.0f);
    canvasPosY = p.y;
    bar.SetLocalPosition(p);
  }
  // 3. - 4.
  engine::Transform& t = GetTransform();
  if (isCanRun) {
    const Vec3 p = t.Position();
    const Vec3 next = p + Vec3{-1, 0, 0} * enemySpeed * dt;
    // The step runs along world −x whatever way the robot faces; kRunFactor scales it, so the real
    // speed is enemySpeed times that factor.
    t.SetPosition(p + (next - p) * kRunFactor);
  } else if (!isDead && hipsTransform && hipsTransform->GetTransform().Position().z < kRunStartZ) {
    isCanRun = true;
    // A robot left idle at the start breaks into its run now.
    if (isIdleEnemy && enemyAnimator) enemyAnimator->SetInteger("EnemyStatus", Rng().Range(kRunStatusFirst, kRunStatusEnd));
  }
}

// Takes one hit, then updates bar, face and colour, and may start the death. For a robot at 100, a
// hit of 70 leaves 30: the bar shows 0.3 and keeps its colour, and the hurt face follows 0.7 s
// later. A second hit gives −40 and kills it. Health is not clamped at zero.
void BonusCarEnemyInfoNew::DamageClick(float damage) {
  if (isDead) return;
  damageValue = damage;
  healtValue -= damage;
  // The test avoids a division by zero for a robot set up with no health.
  if (healthFillImage) healthFillImage->SetFillAmount(startHealthValue > 0 ? healtValue / startHealthValue : 0);
  SetFace(static_cast<int>(RobotFace::Struck));
  GetEngine().Tweens().DelayedCall(this, kFaceDelay, [this] {
    // Health is read when the timer fires, so after several quick hits each pending call settles
    // on the face for the latest value.
    SetFace(static_cast<int>(healtValue < 50 ? RobotFace::Hurt : RobotFace::Calm));
  });
  if (healtValue > 66) {
    SetBarColor(0);
  } else if (healtValue > 33) {
    // This colour covers health above 33 and up to 66.
    SetBarColor(1);
  } else if (healtValue <= 15) {
    if (!deadFunctionExecuted) {
      deadFunctionExecuted = true;
      // EnemyDead sets isDead before it returns, so the next hit stops at the check at the top.
      EnemyDead();
    }
    SetBarColor(2);
  }
  // Between 15 and 33 the bar keeps its colour, as for every robot.
}

void BonusCarEnemyInfoNew::EnemyDead() {
  // Two flags guard this because a hit and a barrel can both ask for the death; the second request
  // must not repeat the effects or the payment.
  if (isDead || deadEffectsStarted_) return;
  deadEffectsStarted_ = true;
  deadFunctionExecuted = true;
  auto& engine = GetEngine();
  auto& tweens = engine.Tweens();
  // 1.
  tweens.DelayedCall(this, kSoulDelay, [this] {
    // Both references are tested when the call fires, as either may have gone in the delay.
    if (!hipsTransform || !soulParticle) return;
    auto& e = GetEngine();
    if (Object* fx = e.Service<engine::Resources>().Instantiate(soulParticle.Get(), hipsTransform->GetTransform().Position(),
                                                                 engine::Quat::Identity())) {
      // The effect is made without a parent, so hiding the robot's root does not cut it short.
      fx->SetActive(true);
      e.Destroy(fx, 3.0f);
    }
  });
  // 2. The controller may still be missing (its look-ups run late): a robot without one dies
  // all the same, only without going limp.
  if (robotPuppet) {
    // On this layer the dead robot's capsules are passed over by raycasts that leave the layer
    // out.
    for (auto* capsule : robotPuppet->GetComponentsInChildren<engine::CapsuleCollider>(true)) capsule->GetObject().SetLayer(layerIgnoreRaycast);
  }
  if (!robotRagdollController) TakeRagdoll();
  if (engine::RagdollPuppet* ragdoll = robotRagdollController.Get()) {
    ragdoll->state = engine::RagdollPuppet::State::Dead;
  } else {
    Log().Error("BonusCarEnemyInfoNew: robot '" + GetObject().Name() + "' died without a ragdoll controller; it does not go limp");
  }
  // The animator goes off so that no animation keeps playing on a dead robot.
  if (enemyAnimator) enemyAnimator->SetEnabled(false);
  if (healthCanvas) healthCanvas->SetActive(false);
  // 3.
  tweens.DelayedCall(this, kPushDelay, [this] {
    // The push waits 0.1 s, so the ragdoll already has its Dead state when the force arrives.
    if (!hipsRigidBody) return;
    const Vec3 forward = hipsTransform ? hipsTransform->GetTransform().Forward() : Vec3::Forward();
    // The force throws the body backwards and up: with the hips facing (−1, 0, 0) it is (50000,
    // 10000, 0).
    hipsRigidBody->AddForce(Vec3{0, 10000, 0} - forward * 50000.0f);
  });
  // 4.
  isDead = true;
  // The player is looked up again because it may not have existed when Start ran. The guards above
  // mean a robot pays its bolts at most once.
  if (!playerController) playerController = PlayerController::Instance(engine);
  if (playerController) {
    playerController->UpgradeBoltCount(kBolts);
  } else {
    Log().Warning("BonusCarEnemyInfoNew: a car robot died with no player body in the level; its bolts are not paid");
  }
  // 5.
  tweens.DelayedCall(this, kHideDelay, [this] {
    // The root is hidden, not destroyed, so the robot's objects and references stay valid
    // afterwards.
    if (engine::Transform* root = GetTransform().Parent()) {
      root->GetObject().SetActive(false);
    } else {
      GetObject().SetActive(false);
    }
  });
}

void BonusCarEnemyInfoNew::SetFace(int index) {
  if (!faceMaterial || !objectManagerNew) return;
  const auto& list = objectManagerNew->faceTextureList;
  // An index outside the list or an empty slot leaves the current face in place.
  if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) return;
  faceMaterial->SetMainTexture(list[static_cast<size_t>(index)]);
}

void BonusCarEnemyInfoNew::SetBarColor(int index) {
  // With no fill image, or a colour list too short for the index, the bar keeps the colour it has.
  if (!healthFillImage || index < 0 || index >= static_cast<int>(healthColorList.size())) return;
  healthFillImage->SetColor(healthColorList[static_cast<size_t>(index)]);
}

}  // namespace game
