/*
 * Runs one robot from set-up to death: its health and bar, its face, the holds on it, its loose
 * pieces and the bolts it pays. Start gathers the references and the part lists, and
 * SetUpAfterPlayerPoints draws the bolt total when the level builder calls back. Strikes arrive
 * through DamageClick and holds drain health from Update; both, like the fall and distance tests,
 * can end in EnemyDead. The flags deadFunctionExecuted, deadEffectsStarted_ and isDead mark the
 * stages of dying so that the effects run once. The rigid and the skinned part lists share one
 * index by body part, and death swaps one for the other.
 */
#include "game/robots/EnemyInfoNew.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/arms/ArmControllerNew.h"
#include "game/arms/BaseArmController.h"
#include "game/core/GameManager.h"
#include "game/core/HandEnums.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/ObjectManagerNew.h"
#include "game/levels/CameraMovement.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerController.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyMove.h"
#include "game/robots/EnemyPieceNew.h"
#include "game/robots/RobotFaces.h"
#include "game/robots/RobotMarkers.h"

namespace game {

using engine::Object;
using engine::Quat;
using engine::Ref;
using engine::Vec3;

namespace {

constexpr int kStatusStopped = 999;
// Shared by both delayed look-ups in Start, so a single Kill cancels the pair.
const char* const kPuppetLoadId = "PuppetLoadInfo";

// Null references are passed over, so optional designer fields need no test at the call.
void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}

Object* ChildOf(const Object* parent, int index) {
  if (!parent) return nullptr;
  engine::Transform* t = parent->GetTransform().GetChild(index);
  return t ? &t->GetObject() : nullptr;
}

// A piece with a rigid body counts as already cut loose; Start relies on this to leave such a
// piece visible.
bool HasBody(const Object& o) { return o.GetComponent<engine::Rigidbody>() != nullptr; }

}  // namespace

bool EnemyInfoNew::BothLegsBroken(int tally) {
  // An exact list, not a range: 24 and 34 give false, and so does 52 although 25 is listed.
  switch (tally) {
    case 22:
    case 23:
    case 25:
    case 32:
    case 33:
    case 35:
    case 53: return true;
    default: return false;
  }
}

int EnemyInfoNew::NormalBoltTotal(int r, bool rightGolden, bool leftGolden) {
  // Each golden hand adds 0.2. With r = 15, one hand gives 18 and two give 21; with r = 17, one
  // hand gives 20.4, cut to 20.
  double m = rightGolden ? 1.2 : 1.0;
  if (leftGolden) m += 0.2;
  // The multiplier is exact in tenths; round away the binary error before truncating.
  return static_cast<int>(std::floor(m * r + 1e-9));
}

void EnemyInfoNew::Fields(engine::FieldVisitor& v) {
  v.Field("isBoos", isBoos);
  v.Field("hasHelmet", hasHelmet);
  v.Field("helmetId", helmetId);
  v.Field("katana", katana);
  v.Field("isKatana", isKatana);
  v.Field("isCubeRobot", isCubeRobot);
  v.Field("isIdleEnemy", isIdleEnemy);
  v.Field("healtValue", healtValue);
  v.Field("bossRightHand", bossRightHand);
  v.Field("bossLeftHand", bossLeftHand);
  v.Field("tapTutorialInHead", tapTutorialInHead);
  v.Field("tapTutorialInNormalPlace", tapTutorialInNormalPlace);
  v.Field("healthCanvas", healthCanvas);
  v.Field("healthFillImage", healthFillImage);
  v.Field("dynamiteTransform", dynamiteTransform);
  v.Field("shieldTransform", shieldTransform);
  v.Field("isGoldenBoss", isGoldenBoss);
  v.Field("handDamageValue", handDamageValue);
  v.Field("isDrone", isDrone);
  v.Field("dronePieces", dronePieces);
  v.Field("droneHitParticles", droneHitParticles);
  v.Field("isWheeler", isWheeler);
  v.Field("wheelerPieces", wheelerPieces);
  v.Field("wheelerPiecesBroken", wheelerPiecesBroken);
  v.Field("wheelerHitParticles", wheelerHitParticles);
  v.Field("goldenHipsMesh", goldenHipsMesh);
  v.Field("bossHipsSkinned", bossHipsSkinned);
  v.Field("bossHeadSkinned", bossHeadSkinned);
  v.Field("rightArmSkinned", rightArmSkinned);
  v.Field("hasShield", hasShield);
  v.Field("isDead", isDead);
  // Start replaces this value when the twin has a matching part. Otherwise a value set here stays,
  // and the wider search over the whole robot is skipped.
  v.Field("hipsRigidBody", hipsRigidBody);
  v.Field("robotRagdollController", robotRagdollController);
}

// --- Set-up --------------------------------------------------------------------------------

std::vector<std::string> EnemyInfoNew::MissingLayout() const {
  // Collects the gaps instead of stopping at the first, so one start logs them together. A missing
  // root ends the check early, since the child tests begin from it.
  std::vector<std::string> missing;
  const engine::Transform* rootT = GetTransform().Parent();
  if (!rootT) {
    missing.push_back("the character has no robot root above it");
    return missing;
  }
  const Object* root = &rootT->GetObject();
  const Object* twin = ChildOf(root, 1);
  if (!twin || !twin->GetComponentInChildren<engine::RagdollPuppet>(true)) missing.push_back("root child 1 (the ragdoll twin with its puppet)");
  if (!ChildOf(root, 4)) missing.push_back("root child 4 (the health bar's position helper)");
  if (!ChildOf(&GetObject(), 0)) missing.push_back("character child 0 (the armature)");
  bool hips = false;
  if (twin) {
    for (auto* piece : twin->GetComponentsInChildren<EnemyPieceNew>(true)) {
      if (piece->GetObject().Name() == "mixamorig:Hips" && piece->GetComponent<engine::Rigidbody>()) hips = true;
    }
  }
  if (!hips) missing.push_back("a body part named \"mixamorig:Hips\" with a rigid body");
  // Drones and wheelers are not held to the piece count, the skinned part count or the face
  // material.
  if (!isDrone && !isWheeler) {
    const int meshes = twin ? static_cast<int>(twin->GetComponentsInChildren<EnemyMeshInfo>(true).size()) : 0;
    if (meshes != kPieceCount) missing.push_back("10 piece meshes under the twin (found " + std::to_string(meshes) + ")");
    // Child 0 is the armature, so a complete character has kPieceCount + 1 children.
    if (GetTransform().ChildCount() - 1 != kPieceCount) {
      missing.push_back("10 skinned parts after the armature (found " + std::to_string(GetTransform().ChildCount() - 1) + ")");
    }
    const Object* head = ChildOf(&GetObject(), 1 + static_cast<int>(PieceProperty::Head));
    const auto* r = head ? head->GetComponent<engine::Renderer>() : nullptr;
    // The face is in slot 1, or in slot 2 on a cube robot, so these need at least two and three
    // materials.
    if (!r || r->MaterialCount() <= (isCubeRobot ? 2 : 1)) missing.push_back("the face material on the head's skinned part");
  }
  if (!healthCanvas) missing.push_back("the health bar (healthCanvas)");
  if (!healthFillImage) missing.push_back("the health bar's fill (healthFillImage)");
  return missing;
}

void EnemyInfoNew::Start() {
  auto& engine = GetEngine();
  // Gaps are logged and set-up goes on, which is why the code further down tests its references
  // before use.
  for (const std::string& m : MissingLayout()) {
    Log().Error("EnemyInfoNew: robot '" + (GetTransform().Parent() ? GetTransform().Parent()->GetObject().Name() : GetObject().Name()) +
                "' lacks " + m + "; that part stays absent");
  }
  // 1.
  gameManager = GameManager::Instance(engine);
  if (gameManager) {
    gameManager->GameStart.Add(this, [this] { GameStartHandler(); });
    gameManager->GameFail.Add(this, [this] { GameFailHandler(); });
  }
  enemyAnimator = GetComponent<engine::Animator>();
  // 2.
  if (isGoldenBoss && enemyAnimator) enemyAnimator->SetInteger("GoldenBossAnimStatus", Rng().Range(1, 4));
  if (hasShield) SetStatus(1000);
  // 3.
  Object* root = GetTransform().Parent() ? &GetTransform().Parent()->GetObject() : nullptr;
  // Has to be set before GatherPieceMeshes and TakeRagdoll run, because both search below it.
  robotPuppet = ChildOf(root, 1);
  objectManagerNew = ObjectManagerNew::Instance(engine);
  if (ObjectManagerNew* om = objectManagerNew.Get()) {
    brokenParticle = om->brokenParticle;
    boltPiecesParent = om->boltPiecesParent;
    boltCollectPoint = om->boltCollectPoint;
    soulParticle = om->soulParticle;
    // Comes before step 12, whose SetFace reads this same list and changes nothing when the index
    // is not in it.
    EnsureRobotFaces(om->faceTextureList);
  }
  playerController = PlayerController::Instance(engine);
  if (engine::Camera* cam = engine::Camera::Main(engine)) mainCamera = &cam->GetObject();
  // 4.
  isNormalRobot = !(isDrone || isWheeler || isBoos);
  // 5.
  GatherPieceMeshes();
  if (robotPuppet) {
    for (EnemyPieceNew* piece : robotPuppet->GetComponentsInChildren<EnemyPieceNew>(true)) {
      auto* body = piece->GetComponent<engine::Rigidbody>();
      // The Hips property and the "mixamorig:Hips" name are tested separately, so the spine body
      // and the hips body may be two different parts.
      if (piece->pieceProperty == static_cast<int>(PieceProperty::Hips) && body) spineRigidBody = body;
      if (piece->GetObject().Name() == "mixamorig:Hips" && body) {
        hipsRigidBody = body;
        hipsTransform = &piece->GetObject();
      }
    }
  }
  // The second search covers the whole robot and accepts a body that has no EnemyPieceNew; the
  // first one with the name wins.
  if (!hipsRigidBody && root) {
    for (engine::Rigidbody* body : root->GetComponentsInChildren<engine::Rigidbody>(true)) {
      if (body->GetObject().Name() == "mixamorig:Hips") {
        hipsRigidBody = body;
        hipsTransform = &body->GetObject();
        break;
      }
    }
  }
  // Bolt bursts use the spine body as a place to appear, so it falls back on the hips.
  if (!spineRigidBody) spineRigidBody = hipsRigidBody;
  // 6.
  canvasOfset = Vec3::Up() * (hasHelmet ? 1.9f : 1.5f);
  Show(katana, isKatana);
  // 7.
  enemySkinnedList.clear();
  // Starting at 1 skips the armature: child 1 becomes index 0, and PieceProperty values can then
  // serve as indices, as step 12 does for the head.
  for (int i = 1; i < GetTransform().ChildCount(); ++i) enemySkinnedList.emplace_back(ChildOf(&GetObject(), i));
  // 8.
  if (objectManagerNew) healthColorList = objectManagerNew->healtBarColorList;
  SetBarColor(0);
  if (healthFillImage) healthFillImageParent = healthFillImage->GetTransform().Parent() ? &healthFillImage->GetTransform().Parent()->GetObject() : nullptr;
  // 9.
  enemyMove = GetComponent<EnemyMove>();
  robotNewArmature = ChildOf(&GetObject(), 0);
  // 10.
  if (isBoos && !isWheeler) SetStatus(75);
  // 11.
  startPosValueY = GetTransform().Position().y;
  // The start place and height are the reference for distance1 and for the height tests in Update,
  // so the robot must already stand at its place when Start runs.
  startPos = GetTransform().Position();
  // 12. The face: this robot's own copy, so one robot's face changes alone.
  if (Object* head = Piece(enemySkinnedList, static_cast<int>(PieceProperty::Head))) {
    if (auto* r = head->GetComponent<engine::Renderer>()) {
      const size_t slot = isCubeRobot ? 2 : 1;
      auto materials = r->GetMaterials();
      if (slot < materials.size()) faceMaterial = materials[slot];
    }
  }
  if (faceMaterial) {
    // The displays under the skinned head and under the rigid head share one material, so a single
    // SetFace changes both and the face carries over when death swaps the parts.
    auto showFace = [this](Object* on) {
      if (!on) return;
      for (RobotFaceDisplay* d : on->GetComponentsInChildren<RobotFaceDisplay>(true)) {
        if (auto* r = d->GetComponent<engine::Renderer>()) r->SetSharedMaterial(faceMaterial);
      }
    };
    showFace(Piece(enemySkinnedList, static_cast<int>(PieceProperty::Head)));
    showFace(Piece(enemyMeshList, static_cast<int>(PieceProperty::Head)));
    SetFace(static_cast<int>(RobotFace::Calm));
  }
  // 13.
  if (ObjectManagerNew* om = objectManagerNew.Get()) {
    if (om->rightArm) rightArmControllerNew = om->rightArm->GetComponent<ArmControllerNew>();
    if (om->leftArm) leftArmControllerNew = om->leftArm->GetComponent<ArmControllerNew>();
  }
  healthBarPosHelper = ChildOf(root, 4);
  // 14.
  if (ManagerJX* builder = ManagerJX::Instance(engine)) builder->runAfterPlayerPoints.Add(this, [this] { SetUpAfterPlayerPoints(); });
  layerIgnoreRaycast = engine::kLayerIgnoreRaycast;
  // 15. Ids are global: the last robot to start owns the look-up fallbacks.
  auto& tweens = engine.Tweens();
  tweens.Kill(kPuppetLoadId);
  // Tried at once as well, because another robot's Start can cancel this one's delayed look-ups.
  TakeRagdoll();
  tweens.DelayedCall(this, 2.0f, [this] {
         if (!playerPoints) {
           playerPoints = PlayerPoints::Instance(GetEngine());
           startHealthValue = healtValue;
         }
         if (!robotRagdollController) TakeRagdoll();
       }).SetId(kPuppetLoadId);
  tweens.DelayedCall(this, 6.0f, [this] {
         if (!playerPoints) playerPoints = PlayerPoints::Instance(GetEngine());
         if (!robotRagdollController) TakeRagdoll();
       }).SetId(kPuppetLoadId);
  // 16. A boss re-gathers its pieces (rebuilt, never appended, so indices stay by part), and
  // the pieces are hidden again, except on a robot that has died or lost them since.
  tweens.DelayedCall(this, 6.0f, [this] {
    if (isBoos && enemyMeshList.size() <= 1) GatherPieceMeshes();
    GetEngine().Tweens().DelayedCall(this, 1.0f, [this] {
      if (isDead || deadEffectsStarted_) return;
      for (const auto& m : enemyMeshList) {
        // A piece with a body or without a parent has been cut loose and has to stay in view.
        if (m && !HasBody(*m) && m->GetTransform().Parent()) m->SetActive(false);
      }
    });
  });
  // This is the full mark that SetFill divides by.
  startHealthValue = healtValue;
}

void EnemyInfoNew::TakeRagdoll() {
  // Without a twin the old reference stays; a twin that has no puppet sets it to null, and the
  // callers that find it null try again.
  if (robotPuppet) robotRagdollController = robotPuppet->GetComponentInChildren<engine::RagdollPuppet>(true);
}

void EnemyInfoNew::GatherPieceMeshes() {
  // A mesh's index is its order below the twin, and Piece looks parts up by PieceProperty, so the
  // twin's hierarchy has to keep the order of that enum.
  enemyMeshList.clear();
  if (!robotPuppet) return;
  for (EnemyMeshInfo* m : robotPuppet->GetComponentsInChildren<EnemyMeshInfo>(true)) {
    enemyMeshList.emplace_back(&m->GetObject());
    m->GetObject().SetActive(false);
  }
}

void EnemyInfoNew::SetUpAfterPlayerPoints() {
  if (setUpAfterPathDone_) return;
  // Raised at the first call, so the bolt total is drawn once and does not change under payouts
  // already counted against it.
  setUpAfterPathDone_ = true;
  playerPoints = PlayerPoints::Instance(GetEngine());
  // Tested before isBoos, so a robot with both flags draws from the smaller golden range.
  if (isGoldenBoss) {
    totalBoltInEnemy = Rng().Range(30, 35);
  } else if (isBoos) {
    totalBoltInEnemy = Rng().Range(50, 60);
  } else {
    // The arms come from step 13 of Start; a missing arm counts as not upgraded and leaves the
    // multiplier alone.
    const int r = Rng().Range(15, 20);
    const ArmControllerNew* right = Arm(false);
    const ArmControllerNew* left = Arm(true);
    totalBoltInEnemy = NormalBoltTotal(r, right && right->isUpgradedHand, left && left->isUpgradedHand);
  }
  TakeRagdoll();
  startHealthValue = healtValue;
}

void EnemyInfoNew::GameStartHandler() {
  // A wait of up to 0.4 s, drawn per robot, keeps the robots from setting off in step.
  StartRoutine(StartWait(Rng().Range(0.0f, 0.4f)));
}

engine::Routine EnemyInfoNew::StartWait(float seconds) {
  co_await engine::WaitSeconds(seconds);
  // The shield outweighs the other two flags: a shielded robot, which Start put in status 1000,
  // goes on to 1001 even when it is idle or a wheeler.
  if ((!isIdleEnemy && !isWheeler) || hasShield) SetStatus(1001);
}

void EnemyInfoNew::GameFailHandler() {
  if (enemyAnimator) enemyAnimator->SetInteger("EnemyStatus", kStatusStopped);
}

// --- Frame and physics step ----------------------------------------------------------------

void EnemyInfoNew::Update() {
  auto& engine = GetEngine();
  if (!gameManager) gameManager = GameManager::Instance(engine);
  // A dead robot leaves here, so nothing below drains it, moves its bar or answers a release for
  // it.
  if (!gameManager || !gameManager->RunGame() || isDead) return;
  const float dt = Time().deltaTime;
  // 1.
  if (!playerPoints) playerPoints = PlayerPoints::Instance(engine);
  // 2. Out of the world. A boss or the golden boss that falls out dies, so its level can end.
  if (hipsRigidBody && hipsRigidBody->GetTransform().Position().y < -1000) {
    // The flag goes up before the call, as in the other places that start a death, so a second
    // test cannot start another one.
    if ((isBoos || isGoldenBoss) && !deadFunctionExecuted) {
      deadFunctionExecuted = true;
      EnemyDead();
    }
    // EnemyDead already destroys the golden boss's root after 3 s. For other robots the object
    // above the hips is destroyed here.
    if (!isGoldenBoss) {
      if (engine::Transform* up = hipsRigidBody->GetTransform().Parent()) engine.Destroy(&up->GetObject());
    }
    return;
  }
  // 3. The bar faces the camera.
  if (healthFillImageParent && mainCamera) healthFillImageParent->GetTransform().SetRotation(mainCamera->GetTransform().Rotation());
  // 4. Hold drain: once, then again while an arm holds the robot.
  if (holdDamageActive) {
    Drain(isDrone || isWheeler ? 100.0f : isBoos ? 10.0f : handDamageValue, dt);
    // The hold is tested again because the first Drain may have killed the robot, and
    // EndHoldsAtDeath then clears it. A held isBoos robot that is neither drone nor wheeler loses
    // 20 a second in all: at dt = 0.02, twice 0.2.
    if (holdDamageActive && (isLeftArmActive || isRightArmActive) && !isDead) {
      Drain(isNormalRobot ? handDamageValue : (isDrone || isWheeler) ? 100.0f : 10.0f, dt);
    }
    if (isDead) return;
  }
  // 5. The bar follows its helper.
  if (healthCanvas && healthCanvas->ActiveSelf() && healthBarPosHelper) {
    engine::Transform& bar = healthCanvas->GetTransform();
    const Vec3 want = healthBarPosHelper->GetTransform().LocalPosition() + canvasOfset;
    // Each frame covers 0.7 of the way left, so a gap of 1 shrinks to 0.3 and then to 0.09. The
    // clamp afterwards keeps the bar's local height from 1.2 to 30.
    Vec3 p = Vec3::Lerp(bar.LocalPosition(), want, 0.7f);
    p.y = std::clamp(p.y, 1.2f, 30.0f);
    canvasPosY = p.y;
    bar.SetLocalPosition(p);
  }
  // 6. Height and distance death tests.
  if (hipsRigidBody) {
    hipsPosY = hipsRigidBody->GetTransform().Position().y;
    // With a start height of 0.5, hips at 0.4 or at 8.6 are out. Both distances must pass 10, so a
    // robot thrown far from its start but still near the player lives on.
    const bool out = hipsPosY < startPosValueY || hipsPosY > startPosValueY + 8 || (distance1 > 10 && distance2 > 10);
    // Bosses are exempt from these limits; a fall ends them through step 2 instead.
    if (out && !isDead && !isBoos && !isGoldenBoss && !deadFunctionExecuted) {
      deadFunctionExecuted = true;
      EnemyDead();
      return;
    }
  }
  // 7.
  if (isGrab) {
    // Each full second of a hold gives one unpaid burst at the hips and cuts the next piece of
    // holdCutPieceList; once the list is used up only the burst remains.
    boltHoldTimer += dt;
    if (boltHoldTimer > 1.0f) {
      boltHoldTimer = 0;
      BoltPiecesActive(hipsTransform.Get(), false);
      if (holdCutIndex < static_cast<int>(holdCutPieceList.size())) HoldCutEnemy(holdCutPieceList[static_cast<size_t>(holdCutIndex++)]);
    }
  } else if (hipsRigidBody && !isDead && !isEnemyDown && hipsPosY > startPosValueY && hipsPosY < startPosValueY + 0.5f) {
    // Raised before the routine starts, so the following frames, with the hips still within half a
    // unit above the start height, do not start it again. A release lowers it in step 8.
    isEnemyDown = true;
    StartRoutine(WaitForStandUp());
  }
  // 8. Every live robot answers every release.
  if (engine.Service<engine::Input>().GetMouseButtonUp(0)) {
    if (ArmControllerNew* right = Arm(false)) right->magnetEnemyHipsList.clear();
    HoldDamageDisableControl(false);
    HoldDisableNextShoot();
    isEnemyDown = false;
    isGrab = false;
  }
}

void EnemyInfoNew::Drain(float perSecond, float dt) {
  // At 100 a second and dt = 0.02 a call takes 2 health. A drained robot dies below 10, while a
  // strike already kills at 15 or less.
  healtValue -= perSecond * dt;
  SetFill();
  if (healtValue < 10 && !deadFunctionExecuted) {
    deadFunctionExecuted = true;
    EnemyDead();
  }
}

void EnemyInfoNew::FixedUpdate() {
  if (!gameManager || !gameManager->RunGame() || !enemyMove || !enemyMove->isReadyForMove) return;
  if (robotRagdollController && robotRagdollController->IsDead() && hipsRigidBody) {
    // The distances are measured only while the puppet is limp. Otherwise the last values stand,
    // and Update's distance test goes on reading them.
    const Vec3 hips = hipsRigidBody->GetTransform().Position();
    distance1 = Vec3::Distance(startPos, hips);
    if (playerController) distance2 = Vec3::Distance(playerController->GetTransform().Position(), hips);
  }
}

// --- Damage and death ----------------------------------------------------------------------

bool EnemyInfoNew::DamageClick(float damage, Object* hitTransform) {
  // True tells the caller that the robot is dead, whether from this strike or an earlier one.
  if (isDead) return true;
  enemyHitPieceTransform = hitTransform;
  damageValue = damage;
  // The factors change only this copy; damageValue keeps the raw strike for the payout. A strike
  // of 10 takes 200 from a drone, 5 from an isBoos robot, and 10 from one that is golden as well,
  // as the halving and doubling cancel.
  float effective = damage;
  if (isDrone) effective *= 20;
  if (isWheeler) effective *= 20;
  if (isBoos) {
    // The weight rises as health falls: a health of 70 gives 30. It is read before this strike is
    // subtracted.
    if (bossHipsSkinned) bossHipsSkinned->SetBlendShapeWeight(0, 100 - healtValue);
    if (bossHeadSkinned) bossHeadSkinned->SetBlendShapeWeight(0, 100 - healtValue);
    effective *= 0.5f;
  }
  healtValue -= isGoldenBoss ? 2 * effective : effective;
  SetFill();
  SetFace(static_cast<int>(RobotFace::Struck));
  GetEngine().Tweens().DelayedCall(this, 0.7f, [this] {
    // Health is read when the delay ends, so strikes that land within the 0.7 s count towards the
    // choice of face.
    SetFace(static_cast<int>(healtValue < 50 ? RobotFace::Hurt : RobotFace::Calm));
  });
  // With neither hips nor spine this is null: no burst appears, but the payout still runs.
  Object* at = hipsTransform ? hipsTransform.Get() : spineRigidBody ? &spineRigidBody->GetObject() : nullptr;
  // Each call schedules its own payout, so a golden boss pays twice per strike until the
  // settlement at death evens it out.
  if (isGoldenBoss) BoltPiecesActive(at, true);
  BoltPiecesActive(at, true);
  if (healtValue > 66) {
    SetBarColor(0);
    return false;
  }
  if (healtValue > 33) {
    SetBarColor(1);
    return false;
  }
  // From 33 down to just above 15 the robot lives and the bar keeps its colour: 16 returns false
  // here, 15 goes on to die. Colour 2 comes with death.
  if (healtValue > 15) return false;
  if (!deadFunctionExecuted) {
    deadFunctionExecuted = true;
    EnemyDead();
  }
  SetBarColor(2);
  return true;
}

// Takes the ordinary strike path, so the factors apply here too: an isBoos robot that is not
// golden loses 250, not 500.
void EnemyInfoNew::EnemyMakeDead() { DamageClick(500, nullptr); }

void EnemyInfoNew::EnemyDead() {
  // Guarded at entry: the kill report can end a wave, whose release calls back into robots.
  if (deadEffectsStarted_ || isDead) return;
  // isDead goes up only near the end, so this flag turns away calls that come back in between.
  deadEffectsStarted_ = true;
  deadFunctionExecuted = true;
  auto& engine = GetEngine();
  auto& tweens = engine.Tweens();
  // 1.
  if (robotPuppet) {
    for (auto* capsule : robotPuppet->GetComponentsInChildren<engine::CapsuleCollider>(true)) capsule->GetObject().SetLayer(layerIgnoreRaycast);
  }
  SetRagdollDead();
  // 2.
  if (!isGrab && hipsTransform) {
    // A robot in a grab is neither tipped nor thrown. Otherwise x turns back by at least 90
    // degrees, y and z by up to 40 either way, and the push follows 0.05 s later.
    const Vec3 e = hipsTransform->GetTransform().LocalEulerAngles();
    const Vec3 to{e.x - static_cast<float>(Rng().Range(90, 140)), e.y + static_cast<float>(Rng().Range(-40, 40)),
                  e.z + static_cast<float>(Rng().Range(-40, 40))};
    tweens.LocalRotate(hipsTransform->GetTransform(), to, 1.0f).SetEase(engine::Ease::Linear);
    tweens.DelayedCall(this, 0.05f, [this] {
      if (hipsRigidBody) hipsRigidBody->AddForce(PlayerForward() * 20000.0f + Vec3::Up() * 20000.0f);
    });
  }
  // 3. The body shows as rigid pieces.
  for (const auto& m : enemyMeshList) Show(m, true);
  for (const auto& s : enemySkinnedList) Show(s, false);
  if (isBoos) {
    // The pieces come off after the 0.05 s push above, so a boss that is not grabbed is thrown as
    // a whole first and then falls apart.
    tweens.DelayedCall(this, 0.1f, [this] {
      // Every piece gets its push, also those cut earlier (which already have a body).
      for (const auto& m : enemyMeshList) {
        if (!m) continue;
        m->GetTransform().SetParent(nullptr, true);
        LoosePiece(*m, false);
        if (auto* body = m->GetComponent<engine::Rigidbody>()) body->AddForce(PlayerForward() * 500.0f + Vec3::Up() * 300.0f);
      }
    });
  }
  // 4.
  if (enemyAnimator) enemyAnimator->SetEnabled(false);
  Show(healthCanvas, false);
  // 5.
  Object* at = enemyHitPieceTransform ? enemyHitPieceTransform.Get() : spineRigidBody ? &spineRigidBody->GetObject() : hipsTransform.Get();
  // These payouts run 1 s later, when isDead is already set, so they are the ones that reach the
  // settlement.
  if (isGoldenBoss) BoltPiecesActive(at, true);
  BoltPiecesActive(at, true);
  // 6.
  if (isGoldenBoss) {
    // The 3 s leave room for the payout at 1 s and the bolts' flight from 1.6 s, both of which are
    // delayed calls owned by this robot.
    if (engine::Transform* root = GetTransform().Parent()) engine.Destroy(&root->GetObject(), 3.0f);
    if (goldenHipsMesh) {
      if (auto m = goldenHipsMesh->GetMaterial()) m->SetColor({0.5f, 0.5f, 0.5f, 1});
      if (engine::Transform* up = goldenHipsMesh->GetTransform().Parent()) {
        if (engine::Transform* c = up->GetChild(1)) c->GetObject().SetActive(false);
      }
    }
  }
  // 7.
  if (isBoos) {
    if (hipsTransform) {
      if (Object* mark = ChildOf(hipsTransform.Get(), 3)) mark->SetActive(true);
    }
    tweens.DelayedCall(this, 0.5f, [this] {
      // A boss reports its death here, half a second late; step 11 leaves it out of ReportKill.
      if (!playerPoints) playerPoints = PlayerPoints::Instance(GetEngine());
      if (playerPoints) playerPoints->BossDead();
    });
  }
  // 8. - 9.
  if (isDrone) {
    for (const auto& p : droneHitParticles) Show(p, true);
    ExplodePieces(dronePieces);
    // The pieces were detached just before, so hiding the twin does not take them out of view with
    // it.
    Show(robotPuppet, false);
  }
  if (isWheeler) {
    for (const auto& p : wheelerHitParticles) Show(p, true);
    // The intact pieces are only hidden; the broken set takes their place and is the one thrown.
    for (const auto& p : wheelerPieces) Show(p, false);
    for (const auto& p : wheelerPiecesBroken) Show(p, true);
    ExplodePieces(wheelerPiecesBroken);
  }
  // Has to happen here, because Update returns early for a dead robot and would no longer answer
  // the release.
  EndHoldsAtDeath();
  // 10.
  if (BaseArmController* base = BaseArmController::Instance(engine)) base->HitTextControl();
  // 11.
  isDead = true;
  // Comes after isDead is set, so whatever the report calls back finds this robot dead.
  if (!isBoos) ReportKill();
  // 12.
  if (ObjectManagerNew* om = objectManagerNew.Get(); om && om->deathParticle && hipsTransform) {
    auto& resources = engine.Service<engine::Resources>();
    if (Object* fx = resources.Instantiate(om->deathParticle.Get(), hipsTransform->GetTransform().Position(), Quat::Identity())) {
      fx->SetActive(true);
      engine.Destroy(fx, 3.0f);
    }
  }
  tweens.DelayedCall(this, 0.4f, [this] {
    // Both references are tested when the delay ends, since the hips may be gone after 0.4 s.
    if (!hipsTransform || !soulParticle) return;
    auto& e = GetEngine();
    if (Object* fx = e.Service<engine::Resources>().Instantiate(soulParticle.Get(), hipsTransform->GetTransform().Position(), Quat::Identity())) {
      fx->SetActive(true);
      e.Destroy(fx, 3.0f);
    }
  });
}

void EnemyInfoNew::EndHoldsAtDeath() {
  // A hold ends with its robot: the arm holding this robot lets go and comes home, with the
  // finger still down, instead of holding a corpse out (or carrying it) until the finger
  // lifts. A magnet follower that dies only leaves the magnet; the magnet's own robot stays held.
  if (!isLeftArmActive && !isRightArmActive) return;
  holdDamageActive = false;
  for (bool left : {true, false}) {
    // A reference to the member, so clearing it below clears the real flag, and does so before the
    // arm is told to let go.
    bool& held = left ? isLeftArmActive : isRightArmActive;
    if (!held) continue;
    held = false;
    ArmControllerNew* arm = Arm(left);
    if (!arm) continue;
    if (arm->isHold && arm->hitEnemyInfoNew.Get() == this) {
      arm->CancelHold();
    } else if (hipsRigidBody) {
      // Matches by the hips body, so the other robots on the magnet keep their places.
      std::erase_if(arm->magnetEnemyHipsList, [this](const Ref<engine::Rigidbody>& h) { return h.Get() == hipsRigidBody.Get(); });
    }
  }
}

void EnemyInfoNew::ReportKill() {
  // Looked up once more, since a robot can die before the delayed look-ups from Start have run.
  if (!playerPoints) playerPoints = PlayerPoints::Instance(GetEngine());
  if (playerPoints) {
    playerPoints->CheckEnemyCount(enemyMove.Get());
  } else {
    Log().Warning("EnemyInfoNew: a robot died with no path in the level; the kill is not counted");
  }
}

void EnemyInfoNew::ExplodePieces(const std::vector<Ref<Object>>& pieces) {
  auto& engine = GetEngine();
  // Taken once, so all the pieces are thrown outward from the same point.
  const Vec3 centre = GetTransform().Position();
  for (const auto& ref : pieces) {
    Object* p = ref.Get();
    if (!p) continue;
    p->GetTransform().SetParent(nullptr, true);
    p->SetActive(true);
    auto* body = p->GetComponent<engine::Rigidbody>();
    if (!body) body = p->AddComponent<engine::Rigidbody>();
    // A kinematic body ignores forces, so this has to be off before the explosion is applied.
    body->isKinematic = false;
    body->useGravity = true;
    if (auto* box = p->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    body->AddExplosionForce(500, centre, 3, 1);
    // The delayed calls keep a Ref and test it, because the piece may be gone when they run. With
    // the random delay and the 2 s shrink, a piece disappears 2.8 to 3.6 s after the blast.
    Ref<Object> keep = p;
    const float delay = Rng().Range(0.8f, 1.6f);
    engine.Tweens().DelayedCall(this, delay, [this, keep] {
      if (!keep) return;
      Ref<Object> k = keep;
      GetEngine().Tweens().Scale(keep->GetTransform(), 0.0f, 2.0f).OnComplete([this, k] {
        if (k) GetEngine().Destroy(k.Get());
      });
    });
  }
  if (!pieces.empty()) {
    if (ManagerJX* builder = ManagerJX::Instance(engine); builder && builder->_makeNoise) builder->_makeNoise->PlaySFX(20);
  }
}

void EnemyInfoNew::BoltPiecesActive(Object* at, bool pays) {
  auto& engine = GetEngine();
  auto& tweens = engine.Tweens();
  // EnemyDead reads this as its burst place, so after a strike it finds the place chosen in
  // DamageClick and not the struck piece.
  enemyHitPieceTransform = at;
  Ref<Object> burst;
  if (boltPiecesParent && at) {
    auto& resources = engine.Service<engine::Resources>();
    const Vec3 p = at->GetTransform().Position();
    // A strike's burst stands half a unit toward the player; a hold's stands before the held
    // hips, along their own forward, wherever the hand has turned them.
    const Vec3 where = pays ? p - Vec3::Forward() * 0.5f : p + at->GetTransform().Forward() * 0.5f;
    burst = resources.Instantiate(boltPiecesParent.Get(), where, Quat::Identity());
    if (burst) burst->SetActive(true);
    if (isGoldenBoss && pays) {
      // The extra golden burst stands behind the robot along its own forward. It gets a timed end
      // of its own, because only the first burst is handed to FlyBolts.
      Object* second = resources.Instantiate(boltPiecesParent.Get(), p - GetTransform().Forward() * 0.5f, Quat::Identity());
      for (Object* copy : {burst.Get(), second}) {
        if (!copy) continue;
        copy->SetActive(true);
        for (engine::Transform* c : copy->GetTransform().Children()) tweens.Scale(*c, 2.0f, 0.1f);
        if (copy == second) engine.Destroy(copy, 2.0f);
      }
    }
  }
  if (!pays) {
    // A hold's burst pays nothing; its pieces fly after 2 s while the robot is still held.
    tweens.DelayedCall(this, 2.0f, [this, burst] {
      // isGrab is read after the 2 s: if the robot has been let go by then, the burst is destroyed
      // without flying.
      if (isGrab) FlyBolts(burst);
      else if (burst) GetEngine().Destroy(burst.Get());
    });
    return;
  }
  tweens.DelayedCall(this, 1.0f, [this, burst] {
    // Damage acts as a percentage of the bolt total: a strike of 40 with 18 bolts gives 7.2, cut
    // to 7. damageValue is read as this call runs, 1 s after the burst.
    const int p = static_cast<int>(damageValue * static_cast<float>(totalBoltInEnemy) * 0.01f);
    if (!playerController) playerController = PlayerController::Instance(GetEngine());
    if (playerController) playerController->UpgradeBoltCount(p);
    // With 18 bolts and three payouts of 7, the last after death, the sum is 21; the settlement
    // below then passes -3, which leaves 18.
    collectedBoltCount += p;
    if (isDead) {
      // The settlement: a dead robot has paid exactly its bolts, whatever its strikes paid.
      if (playerController) playerController->UpgradeBoltCount(totalBoltInEnemy - collectedBoltCount);
      collectedBoltCount = totalBoltInEnemy;
    }
    GetEngine().Tweens().DelayedCall(this, 0.6f, [this, burst] { FlyBolts(burst); });
  });
}

void EnemyInfoNew::FlyBolts(const Ref<Object>& burst) {
  if (!burst) return;
  auto& engine = GetEngine();
  if (boltCollectPoint) {
    const Vec3 to = boltCollectPoint->GetTransform().Position();
    for (engine::Transform* c : burst->GetTransform().Children()) {
      engine.Tweens().Move(*c, to, Rng().Range(0.2f, 0.5f)).SetEase(engine::Ease::Linear);
    }
  }
  // The longest flight takes 0.5 s, so the burst goes only after its pieces have arrived.
  engine.Destroy(burst.Get(), 0.6f);
}

void EnemyInfoNew::ShowTapTutorial() {
  // The bar gives way to the tutorial marks, and HideTapTutorial is what brings it back, so the
  // two belong together.
  Show(healthCanvas, false);
  Show(tapTutorialInHead, true);
  Show(tapTutorialInNormalPlace, true);
}

void EnemyInfoNew::HideTapTutorial() {
  Show(healthCanvas, true);
  Show(tapTutorialInHead, false);
  Show(tapTutorialInNormalPlace, false);
}

void EnemyInfoNew::CameraShake() {
  if (!mainCamera) return;
  if (auto* shake = mainCamera->GetComponent<CameraMovement>()) shake->CameraShake(0.1f);
}

// --- Small helpers -------------------------------------------------------------------------

void EnemyInfoNew::SetFace(int index) {
  if (!faceMaterial || !objectManagerNew) return;
  const auto& list = objectManagerNew->faceTextureList;
  // An index outside the list, or an empty slot in it, leaves the present face as it is.
  if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) return;
  faceMaterial->SetMainTexture(list[static_cast<size_t>(index)]);
}

void EnemyInfoNew::SetBarColor(int index) {
  if (!healthFillImage || index < 0 || index >= static_cast<int>(healthColorList.size())) return;
  healthFillImage->SetColor(healthColorList[static_cast<size_t>(index)]);
}

void EnemyInfoNew::SetFill() {
  if (!healthFillImage) return;
  // A health of 50 from a start of 100 gives 0.5; a start health of 0 gives an empty bar instead
  // of a division by zero.
  healthFillImage->SetFillAmount(startHealthValue > 0 ? healtValue / startHealthValue : 0);
}

void EnemyInfoNew::SetStatus(int value) {
  // Fetched on demand, so a status can be set even before Start has stored the animator.
  if (!enemyAnimator) enemyAnimator = GetComponent<engine::Animator>();
  if (enemyAnimator) enemyAnimator->SetInteger("EnemyStatus", value);
}

void EnemyInfoNew::SetTrigger(const char* name) {
  if (!enemyAnimator) enemyAnimator = GetComponent<engine::Animator>();
  if (enemyAnimator) enemyAnimator->SetTrigger(name);
}

void EnemyInfoNew::SetRagdollDead() {
  // Last chance to find the puppet, for a death that comes before the delayed look-ups.
  if (!robotRagdollController) TakeRagdoll();
  if (robotRagdollController) robotRagdollController->state = engine::RagdollPuppet::State::Dead;
}

// Null until step 13 of Start and wherever the level has no such arm, so callers test it.
ArmControllerNew* EnemyInfoNew::Arm(bool left) const { return left ? leftArmControllerNew.Get() : rightArmControllerNew.Get(); }

Object* EnemyInfoNew::Piece(const std::vector<Ref<Object>>& list, int index) const {
  // A robot with fewer parts gets null here instead of a read past the end of the list.
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].Get();
}

Vec3 EnemyInfoNew::PlayerForward() const {
  if (playerController) return playerController->GetTransform().Forward();
  // World forward stands in for a missing player, so the pushes at death still have a direction.
  return Vec3::Forward();
}

bool EnemyInfoNew::IsBoxerBoss() const { return enemyMove && enemyMove->isBoxerBoss; }

bool EnemyInfoNew::OnAnimationEvent(const engine::AnimationEvent& e) {
  // The names have to match the events in the animation clips exactly. True reports the event as
  // handled; an unknown name falls through to false.
  if (e.functionName == "WalkTime") {
    WalkTime();
    return true;
  }
  if (e.functionName == "BossPunchFrame") {
    BossPunchFrame();
    return true;
  }
  if (e.functionName == "CameraShake") {
    CameraShake();
    return true;
  }
  if (e.functionName == "PlaySounds") {
    if (ManagerJX* builder = ManagerJX::Instance(GetEngine()); builder && builder->_makeNoise) builder->_makeNoise->PlaySFX(e.intParameter);
    return true;
  }
  return false;
}

}  // namespace game
