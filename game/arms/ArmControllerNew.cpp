/*
 * Drives one arm from the press of the pointer to the hand's return. Update reads the input, picks
 * a target with a ray and sets flags; FixedUpdate acts on those flags by pushing the hand forward,
 * testing for contact, dragging a held robot and shrinking the arm's local position back to rest.
 * TriggerEnemy is the meeting point of the ways to strike and chooses between a tap, a grab and
 * the special hands, and HandAtStartStatus clears the shot's flags once the arm is home.
 * Differences between left and right come from side_, and those between hands from handType and
 * Traits(). SetUpRoutine has to run before a hand is usable.
 */
#include "game/arms/ArmControllerNew.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BoneChain.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "game/arms/ArmOrderController.h"
#include "game/arms/BaseArmController.h"
#include "game/arms/BlendController.h"
#include "game/arms/BoneChainMarker.h"
#include "game/arms/ChangeHandObject.h"
#include "game/arms/LaserParticleController.h"
#include "game/core/GameManager.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/VibrationController.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/Barrow.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyPieceNew.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

namespace {

// Tween id of the recoil that HandAtStartStatus plays on the pivot's local z. A strike, a release
// and the start of a walk kill it before they move the same z, because otherwise two tweens would
// write one value.
constexpr const char* kHandReload = "HandReload";
constexpr int kHipsPiece = 9;  // PieceProperty of the hips

// An empty reference gives null, so callers test one pointer before using the transform.
engine::Transform* Tr(const engine::Ref<engine::Object>& o) { return o ? &o->GetTransform() : nullptr; }

// Null means either that the reference is empty or that the object lacks the component; callers
// treat both as the part not being there.
template <class T>
T* On(const engine::Ref<engine::Object>& o) {
  return o ? o->GetComponent<T>() : nullptr;
}

/// The registry entries of one side.
struct SideEntries {
  // EntriesOf fills these by position. All nine have the same type, so the compiler cannot notice
  // two swapped entries; a new member has to be added at the same place in both of its return
  // lists.
  engine::Ref<engine::Object> pivot, hand, handParent, damage, boneChain, temp, drag, laserTip, magnetHit;
};

SideEntries EntriesOf(ObjectManagerNew& om, bool left) {
  if (left) {
    return {om.leftArmPivot,  om.leftHand,           om.leftHandParent, om.leftDamageObject, om.leftBoneChain,
            om.leftTempShootHelper, om.leftDragObject, om.leftLaserParticleTip, om.leftMagnetParticleHit};
  }
  return {om.rightArmPivot,  om.rightHand,           om.rightHandParent, om.rightDamageObject, om.rightBoneChain,
          om.rightTempShootHelper, om.rightDragObject, om.rightLaserParticleTip, om.rightMagnetParticleHit};
}

/// The ragdoll settings the hold writes: (pin power, muscle spring, muscle damper, pin weight).
void SetRagdoll(EnemyInfoNew* robot, float pinPower, float spring, float damper, float pinWeight) {
  // A missing robot or a robot without a ragdoll is skipped, which lets callers pass
  // hitEnemyInfoNew.Get() without a test of their own.
  if (!robot || !robot->robotRagdollController) return;
  engine::RagdollPuppet& puppet = *robot->robotRagdollController;
  puppet.pinPower = pinPower;
  puppet.muscleSpring = spring;
  puppet.muscleDamper = damper;
  puppet.pinWeight = pinWeight;
}
// The stiff settings go with the FixedJoint that Grab adds after its delay, and the loose ones
// with its removal. The spring differs by a factor of 100 (50000 against 500), so a robot left on
// the locked values would stay rigid after it is let go.
void SetRagdollLocked(EnemyInfoNew* robot) { SetRagdoll(robot, 10, 50000, 50000, 10); }
void SetRagdollReleased(EnemyInfoNew* robot) { SetRagdoll(robot, 4, 500, 50, 1); }

float ClampF(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

// --- Start and set-up ---------------------------------------------------------------------------

void ArmControllerNew::Fields(engine::FieldVisitor& v) {
  // SetUpRoutine later overwrites handType, isDragable and handDamage, so values loaded for those
  // three last only until the set-up has run.
  v.Field("handType", handType);
  v.Field("isHold", isHold);
  v.Field("isHitDead", isHitDead);
  v.Field("isDragable", isDragable);
  v.Field("dragVelocityValue", dragVelocityValue);
  v.Field("handDamage", handDamage);
}

ObjectManagerNew* ArmControllerNew::Registry() const { return ObjectManagerNew::Instance(GetEngine()); }

void ArmControllerNew::Start() { TakeReferences(); }

// Runs from Start, and again from SetUpRoutine if armPivot is still empty, which covers a registry
// that did not exist yet at Start. Without the registry only the game manager and the arm's own
// body are taken, and the remaining references stay as they were.
void ArmControllerNew::TakeReferences() {
  engine::Engine& e = GetEngine();
  gameManager = GameManager::Instance(e);
  armRigidbody = GetComponent<engine::Rigidbody>();
  ObjectManagerNew* om = Registry();
  if (!om) {
    Log().Warning("ArmControllerNew: no ObjectManagerNew; the arm has no rig");
    return;
  }
  const SideEntries s = EntriesOf(*om, side_.isLeft);
  armPivot = s.pivot;
  handTransform = s.hand;
  handParent = s.handParent;
  handCollider = On<engine::CapsuleCollider>(s.hand);
  handRb = On<engine::Rigidbody>(s.hand);
  damageCollider = On<engine::BoxCollider>(s.damage);
  if (engine::Transform* d = Tr(s.damage); d && d->GetChild(0)) {
    damageColliderChild = d->GetChild(0)->GetObject().GetComponent<engine::CapsuleCollider>();
  }
  boneChain = On<engine::BoneChain>(s.boneChain);
  // The list is rebuilt because this method can run more than once. Appending to the old entries
  // would duplicate the markers and shift the indices that HoldFlight uses to choose the chain's
  // root.
  boneChainList.clear();
  if (s.boneChain) {
    for (BoneChainMarker* m : s.boneChain->GetComponentsInChildren<BoneChainMarker>(true)) {
      boneChainList.push_back(&m->GetObject());
    }
  }
  if (om->orthoCamera) myCam = om->orthoCamera->GetComponent<engine::Camera>();
  tempShootHelper = s.temp;
  if (!side_.isLeft) dragObject = s.drag;
  laserParticleController = On<LaserParticleController>(s.laserTip);
  moveHelperTransform = om->moveHelperTransform;
  laserDragHelper = om->laserDragHelper;
  // The player base is the origin for reach: both pick methods measure the target's distance from
  // it and refuse the pick when it is missing.
  baseArmTransform = om->playerBase;
  baseArmController = On<BaseArmController>(om->playerBase);
  armOrderController = On<ArmOrderController>(om->playerBase);
}

// The parameter is ignored because side_ already tells which arm this is. An inactive arm starts
// nothing, so the call has to be repeated once the arm is active.
void ArmControllerNew::SetUpArm(bool /*isRight*/) {
  if (!GetObject().ActiveInHierarchy()) return;
  StartRoutine(SetUpRoutine());
}

// An id has to pass three tests: it is a known hand type, it lies inside the catalogue, and the
// hand parent has a child at that index. With a catalogue of 6 entries, id 7 fails the second test
// and the arm gets side_.defaultHandId, with a warning in the log.
int ArmControllerNew::CheckedHandId(int recordId, size_t catalogueSize) const {
  engine::Transform* parent = Tr(handParent);
  const bool hasModel = parent && IsHandType(recordId) && parent->GetChild(recordId) != nullptr;
  if (IsHandType(recordId) && static_cast<size_t>(recordId) < catalogueSize && hasModel) return recordId;
  Log().Warning(std::string("ArmControllerNew: the record's ") + (side_.isLeft ? "left" : "right") + " hand id " +
                std::to_string(recordId) + " is not a usable hand; the arm carries hand " +
                std::to_string(side_.defaultHandId) + " this level");
  return side_.defaultHandId;
}

// Works in two stages. After 0.2 seconds it chooses the hand, shows its model and sets isSetUp;
// 0.7 seconds later it subscribes to the path's events. If no path is known by then, it looks once
// more, waits 3 seconds and starts the whole routine again, so each step has to tolerate being
// repeated.
engine::Routine ArmControllerNew::SetUpRoutine() {
  co_await engine::WaitSeconds(0.2f);
  engine::Engine& e = GetEngine();
  if (!armPivot) TakeReferences();
  if (PlayerPoints* path = PlayerPoints::Instance(e)) playerPoints = path;
  managerJX = ManagerJX::Instance(e);
  ZefkoPrefabGorvane* hub = managerJX && managerJX->_zefkoPrefab ? managerJX->_zefkoPrefab.Get()
                                                                 : e.FindObjectOfType<ZefkoPrefabGorvane>(true);
  GameDatasGorvane* record = hub ? hub->gameData.get() : nullptr;
  const int recordId = record ? (side_.isLeft ? record->leftHandId : record->rightHandId) : side_.defaultHandId;
  const size_t catalogue = record ? record->machineHandData.size() : 0;
  // Without a record the catalogue size is 0, which would reject every id. The bound then becomes
  // kHandTypeCount, so the default hand can still pass.
  handType = CheckedHandId(recordId, record ? catalogue : static_cast<size_t>(kHandTypeCount));
  // The range is tested again because CheckedHandId may have returned the default hand, which it
  // does not compare with the catalogue size.
  isUpgradedHand = record && static_cast<size_t>(handType) < catalogue &&
                   record->machineHandData[static_cast<size_t>(handType)].isUpgraded;

  if (handTransform) {
    handCollider = handTransform->GetComponent<engine::CapsuleCollider>();
    handRb = handTransform->GetComponent<engine::Rigidbody>();
  }
  engine::Object* model = nullptr;
  if (engine::Transform* parent = Tr(handParent)) {
    ChangeHandObject* changer = baseArmTransform ? baseArmTransform->GetComponent<ChangeHandObject>() : nullptr;
    model = changer ? changer->ChangeHand(parent->GetObject(), handType) : ChangeHandObject::Show(*parent, handType);
  }
  variableTransform = model;
  handAnimator = model ? model->GetComponent<engine::Animator>() : nullptr;
  handTypeIndex = handType;
  animIndex = handType * 10;
  SetHandStatus(0);

  if (ObjectManagerNew* om = Registry()) {
    const auto& list = om->hitParticleList;
    // The list is indexed by hand type. When it is too short the reference is left empty, and
    // SpawnParticle then simply spawns nothing.
    activeHitParticle = static_cast<size_t>(handType) < list.size() ? list[static_cast<size_t>(handType)]
                                                                    : engine::Ref<engine::Object>();
    electricalParticle = Type() == HandType::Blit ? om->blitzElectricalParticle : om->electricalParticle;
  }
  TakeHandEffects();
  if (isUpgradedHand && model) MakeHandUpgrade(model);

  const HandTraits& t = Traits();
  isDragable = t.isDragable;
  isStabileHand = t.isStabileHand;
  isRangeShoot = t.isRangeShoot;
  isLaserHand = Type() == HandType::Laser;
  if (isLaserHand) {
    if (laserDragHelper) laserDragHelper->SetActive(true);
    if (laserParticleController) laserParticleController->GetObject().SetActive(true);
  }
  // This replaces any loaded value. TriggerEnemy's test for the extra hit particle spells out the
  // same 40, so a change here has to be made there too.
  handDamage = 40;
  // Kept so that CancelHold can turn the model back to its resting rotation.
  variableStartRot = model ? model->GetTransform().LocalEulerAngles() : engine::Vec3{};
  isSetUp = true;

  co_await engine::WaitSeconds(0.7f);
  if (!playerPoints) {
    playerPoints = PlayerPoints::Instance(GetEngine());
    co_await engine::WaitSeconds(3.0f);
    StartRoutine(SetUpRoutine());
    co_return;
  }
  // One subscription per path, however often the set-up runs (each market visit re-runs it).
  if (attachedPath_.Get() != playerPoints.Get()) {
    playerPoints->MoveStarted.Add(this, [this] { MoveStarted(); });
    playerPoints->MoveFinished.Add(this, [this] { MoveFinished(); });
    attachedPath_ = playerPoints;
  }
}

void ArmControllerNew::MakeHandUpgrade(engine::Object* model) {
  if (!model) return;
  // The type comes from the model's place under the hand parent when it sits there: the
  // machine swaps models before the record says so.
  int type = -1;
  engine::Transform* parent = model->GetTransform().Parent();
  if (parent && handParent && parent == Tr(handParent)) {
    type = model->GetTransform().GetSiblingIndex();
  } else if (ZefkoPrefabGorvane* hub = GetEngine().FindObjectOfType<ZefkoPrefabGorvane>(true); hub && hub->gameData) {
    type = side_.isLeft ? hub->gameData->leftHandId : hub->gameData->rightHandId;
  }
  if (!IsHandType(type)) {
    Log().Warning("ArmControllerNew: no golden look for hand " + std::to_string(type));
    return;
  }
  ObjectManagerNew* om = Registry();
  if (!om) return;
  using MatRef = std::shared_ptr<engine::Material>;
  // Position in the list is the material slot on the renderer. The laser hand names laserMat twice
  // because slots 0 and 1 share it.
  std::vector<MatRef> mats;
  int extras = 0;  // the model's last children shown
  switch (static_cast<HandType>(type)) {
    case HandType::Regular: mats = {om->regularMat, om->regularMat1, om->regularMat2}; extras = 2; break;
    case HandType::Regular2: mats = {om->regular2Mat, om->regular2Mat1, om->regular2Mat2}; extras = 2; break;
    case HandType::Blit: mats = {om->blitzMat, om->blitzMat1, om->blitzMat2}; extras = 1; break;
    case HandType::Laser: mats = {om->laserMat, om->laserMat, om->laserMat2}; extras = 0; break;
    case HandType::Magnet: mats = {om->magnetMat, om->magnetMat1, om->magnetMat2}; extras = side_.isLeft ? 1 : 0; break;
    case HandType::Mace: mats = {om->maceMat, om->maceMat1}; extras = 1; break;
    case HandType::Drill: mats = {om->drillMat, om->drillMat1, om->drillMat2}; extras = side_.isLeft ? 2 : 1; break;
    case HandType::Bomb: mats = {om->bombMat, om->bombMat1, om->bombMat2, om->bombMat3}; extras = 2; break;
    case HandType::Dragon: mats = {om->dragonMat, om->dragonMat1}; extras = 1; break;
    case HandType::Hook: mats = {om->hookMat, om->hookMat1}; extras = 0; break;
  }
  // A slot the registry leaves empty keeps the model's own material.
  auto apply = [](engine::Transform* child, std::vector<MatRef> list) {
    engine::Renderer* r = child ? child->GetObject().GetComponent<engine::Renderer>() : nullptr;
    // Without a renderer the list comes back untouched, so handMatArray can then still hold empty
    // entries.
    if (!r) return list;
    const auto& current = r->SharedMaterials();
    // Suppose the registry gives A, nothing, C. On a model with three materials x, y, z the result
    // is A, y, C. On a model with only one material there is nothing to fill the gap with, so the
    // empty entry is erased and C moves up to slot 1.
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i] && i < current.size()) list[i] = current[i];
    }
    std::erase(list, nullptr);
    r->SetMaterials(list);
    return list;
  };
  engine::Transform& m = model->GetTransform();
  handMatArray = apply(m.GetChild(0), mats);
  // The laser model has a second part with its own pair of materials. Its result is not stored, so
  // handMatArray describes child 0 alone.
  if (static_cast<HandType>(type) == HandType::Laser) apply(m.GetChild(1), {om->laserMatDefaulth, om->laserMat1});
  // Counts back from the end: with 5 children and 2 extras, children 4 and 3 are shown. The order
  // of children inside a hand model therefore matters.
  for (int i = 0; i < extras; ++i) {
    if (engine::Transform* part = m.GetChild(m.ChildCount() - 1 - i)) part->GetObject().SetActive(true);
  }
}

// --- Small helpers ------------------------------------------------------------------------------

bool ArmControllerNew::RunGame() const {
  // While gameManager is unset the lookup is repeated on each call, since a const method cannot
  // store the result. No manager counts as a game that is not running, which stops both Update and
  // FixedUpdate at their first line.
  GameManager* hub = gameManager ? gameManager.Get() : GameManager::Instance(GetEngine());
  return hub && hub->RunGame();
}

// An arm without an order controller has the turn at all times.
bool ArmControllerNew::MyTurn() const { return !armOrderController || armOrderController->orderIndex == side_.orderIndex; }

// Update pins the arm's local x and y to zero, so local z alone says how far the hand is out. The
// thresholds for shooting, tracking, reach and rest all compare against it.
float ArmControllerNew::ArmZ() const { return GetTransform().LocalPosition().z; }

void ArmControllerNew::PlaySounds(int id) {
  if (!RunGame() || !managerJX || !managerJX->_makeNoise) return;
  managerJX->_makeNoise->PlaySFX(id);
}

// The animator's number combines hand and state: animIndex is ten times the hand type, so hand 3
// with offset 2 gives 32. Offsets have to stay below 10 or they would run into the next hand's
// range.
void ArmControllerNew::SetHandStatus(int offset) {
  if (handAnimator) handAnimator->SetInteger("HandStatus", animIndex + offset);
}

// The number is worked out when the call fires, so a hand changed during the wait gets its own
// status and not the old hand's.
void ArmControllerNew::SetHandStatusLater(int offset, float seconds) {
  GetEngine().Tweens().DelayedCall(this, seconds, [this, offset] { SetHandStatus(offset); });
}

void ArmControllerNew::SetDamageColliders(bool on) {
  if (damageCollider) damageCollider->SetEnabled(on);
  if (damageColliderChild) damageColliderChild->SetEnabled(on);
}

void ArmControllerNew::SetBoneChain(bool on) {
  if (boneChain) boneChain->SetEnabled(on);
}

// Grab makes the body kinematic, and from then until the release a velocity written through here
// is dropped.
void ArmControllerNew::SetArmVelocity(engine::Vec3 v) {
  if (armRigidbody && !armRigidbody->isKinematic) armRigidbody->SetVelocity(v);
}

void ArmControllerNew::LookAtTarget(engine::Transform& pivot, engine::Object* target) {
  if (target) pivot.LookAt(target->GetTransform().Position());
}

// Compares the owner of the targeted piece with the robot on record. The two can drift apart, for
// example when MoveFinished points hitTransform at the move helper while hitEnemyInfoNew still
// names the last robot.
bool ArmControllerNew::TargetBelongsToRobot() const {
  if (!hitTransform || !hitEnemyInfoNew) return false;
  const EnemyPieceNew* piece = hitTransform->GetComponent<EnemyPieceNew>();
  return piece && piece->GetEnemyInfoNew() == hitEnemyInfoNew.Get();
}

void ArmControllerNew::FreeHips() {
  // Clears the rotation bits and keeps the rest, so position constraints on the hips survive. It
  // undoes the freeze that Grab adds.
  if (!enemyHipsRb) return;
  enemyHipsRb->constraints = static_cast<engine::RigidbodyConstraints>(
      static_cast<int>(enemyHipsRb->constraints) & ~static_cast<int>(engine::RigidbodyConstraints::FreezeRotation));
}

void ArmControllerNew::DestroyHipsFixedJoint() {
  if (!enemyHipsRb) return;
  // The loose ragdoll values are written only if a joint was found. HoldRelease differs: it writes
  // them whether or not there was one.
  if (auto* joint = enemyHipsRb->GetObject().GetComponent<engine::FixedJoint>()) {
    GetEngine().Destroy(joint);
    SetRagdollReleased(hitEnemyInfoNew.Get());
  }
}

void ArmControllerNew::LetHipsJointGo() {
  if (!enemyHipsRb) return;
  // The joint component stays on the hips and only its link is emptied. Grab attaches only to a
  // joint with no connected body, so without this step the robot could not be gripped through it
  // again.
  if (auto* joint = enemyHipsRb->GetObject().GetComponent<engine::ConfigurableJoint>()) joint->connectedBody.Reset();
}

// A null position leaves the copy where its template puts it. The copy needs no clean-up by the
// caller, because DestroyParticle removes it after kParticleLife.
engine::Object* ArmControllerNew::SpawnParticle(engine::Object* original, const engine::Vec3* at) {
  if (!original) return nullptr;
  engine::Object* copy = GetEngine().Service<engine::Resources>().Instantiate(original);
  if (!copy) return nullptr;
  if (at) copy->GetTransform().SetPosition(*at);
  StartRoutine(DestroyParticle(copy));
  return copy;
}

// The parameter is a reference that can be tested after the wait, since the particle may have been
// destroyed by something else in the meantime.
engine::Routine ArmControllerNew::DestroyParticle(engine::Ref<engine::Object> particle) {
  co_await engine::WaitSeconds(kParticleLife);
  if (particle) GetEngine().Destroy(particle.Get());
}

// --- Every frame --------------------------------------------------------------------------------

void ArmControllerNew::Update() {
  // The order below matters: a press opens the pick window, the pick uses it, and only then is a
  // release handled, which clears the contact flags that the pick may have set.
  if (!RunGame()) return;
  engine::Engine& e = GetEngine();
  const engine::Input& in = e.Service<engine::Input>();
  const bool held = in.GetMouseButton(0);
  // The press opens its pick window before the pick looks: a press released in the next frame
  // (a quick click) is held in this one only.
  if (in.GetMouseButtonDown(0)) {
    isNewShootPermission = true;
    // Each press gets its whole window: an older press's pending close is dropped.
    pressWindow_.Kill();
    pressWindow_ = e.Tweens().DelayedCall(this, kPressWindow, [this] { isNewShootPermission = false; });
  }
  if (held && MyTurn()) {
    isMouseDown = true;
    // The ray is cast again on each held frame until something is picked or the window closes, so
    // a finger that lands beside a robot and slides onto it in time still counts. A hold or a busy
    // hand blocks it.
    if (!isMovePlayer && !isRayContactEnemy && !isHold && !isBusy && isNewShootPermission && ArmZ() < kShotPermissionZ) {
      MoveWithRay();
    }
  }
  if (in.GetMouseButtonUp(0)) ExecuteMouseUp();
  // The timer counts only for robots; a picked prop does not turn into a hold. Past the limit
  // HoldRule runs on every frame and not once, so it relies on isAlreadyTrigger to keep a strike
  // from repeating.
  if (isRayContactEnemy && held && !isOtherObject) {
    timer += Time().deltaTime;
    if (timer > holdWaitTime) HoldRule();
  }
  if (ArmZ() > kShotPermissionZ) isNewShootPermission = false;
  if (ArmZ() > kReachLimitZ) ReachLimit();
  engine::Transform& self = GetTransform();
  // The body is moved by velocity and can drift sideways. Resetting x and y each frame keeps the
  // hand on the pivot's axis.
  self.SetLocalPosition({0, 0, self.LocalPosition().z});
  if (hitTransform && handTransform) {
    distance = engine::Vec3::Distance(hitTransform->GetTransform().Position(), handTransform->GetTransform().Position());
  }
  enemyDistance = enemyHipsRb && baseArmTransform
                      ? engine::Vec3::Distance(baseArmTransform->GetTransform().Position(), enemyHipsRb->GetTransform().Position())
                      : kNoRobotDistance;
}

void ArmControllerNew::ReachLimit() {
  // A shot that reached nothing is treated as a touch from here on: isTouchEnemy starts the return
  // in FixedUpdate, and clearing lateShoot stops that method from pushing the hand out again.
  isTouchEnemy = true;
  SetArmVelocity({});
  SetDamageColliders(false);
  lateShoot = false;
  engine::Transform& self = GetTransform();
  self.SetLocalPosition(self.LocalPosition() * kReturnKeep);
  // The return step runs only while isHold is false. CancelHold clears it, so a held mace that
  // misses can come home.
  if (Type() == HandType::Mace) CancelHold();
  if (side_.statusEachReturnStep) SetHandStatus(2);
}

void ArmControllerNew::MoveWithRay() {
  engine::Engine& e = GetEngine();
  engine::Camera* cam = engine::Camera::Main(e);
  if (!cam) return;
  const engine::Vec3 pointer = e.Service<engine::Input>().MousePosition();
  // Triggers are the player's own body and the hands' contact volumes: the pick looks past them.
  auto hit = e.Service<engine::PhysicsWorld>().Raycast(cam->ScreenPointToRay(pointer), engine::kInfiniteDistance,
                                                       ~(1 << layerIgnoreRaycast), engine::QueryTriggerInteraction::Ignore);
  if (!hit || !hit->object) return;
  // A robot piece takes precedence over a prop on the same object.
  if (auto* piece = hit->object->GetComponent<EnemyPieceNew>(); piece && !isMovePlayer) {
    RayCrashEnemy(*piece);
    return;
  }
  Barrow* prop = hit->object->GetComponent<Barrow>();
  if (!prop || isBusy || isMovePlayer) return;
  hitBarrow = prop;
  // A Temp prop is aimed at through the helper, which is moved to the exact point the ray hit;
  // other props are aimed at by their pivot point. Clearing the robot afterwards keeps the contact
  // test from striking the previous one.
  if (prop->barrowType == Barrow::Temp) {
    if (tempShootHelper) tempShootHelper->GetTransform().SetPosition(hit->point);
    RayCrashOtherObject(tempShootHelper.Get());
    hitEnemyInfoNew.Reset();
  } else {
    RayCrashOtherObject(prop->pivotPoint.Get());
  }
  // The pick's mask leaves this layer out, so later rays pass through the object. What changes
  // layer is the aim target, meaning the prop's pivot or the helper, and not necessarily the
  // object that the ray hit.
  if (hitTransform) hitTransform->SetLayer(layerIgnoreRaycast);
  if (prop->barrowType == Barrow::GoldDrone && hitBarrow) hitBarrow->GoldenDroneTrigger();
}

void ArmControllerNew::RayCrashEnemy(EnemyPieceNew& piece) {
  hitTransform = &piece.GetObject();
  // hitTransform is already set at this point, but isRayContactEnemy stays false for a robot out
  // of reach. The next held frame can therefore try another pick.
  if (!baseArmTransform ||
      engine::Vec3::Distance(piece.GetTransform().Position(), baseArmTransform->GetTransform().Position()) > kReachRobot) {
    return;
  }
  // The conditional selects which of the two flags is written. HandAtStartStatus clears the same
  // one when the hand is home.
  if (playerPoints) (side_.isLeft ? playerPoints->isLeftRotateActive : playerPoints->isRightRotateActive) = true;
  hitPieceIndex = piece.pieceProperty;
  TakeRobot(piece.GetEnemyInfoNew());
  isRayContactEnemy = true;
  if (side_.maceKeepsBoneChain && Type() == HandType::Mace) SetBoneChain(true);
}

// The robot, its hips body and the hips object are replaced together, so they do not describe two
// different robots. Null clears all three.
void ArmControllerNew::TakeRobot(EnemyInfoNew* robot) {
  hitEnemyInfoNew = robot;
  enemyHipsRb = robot ? robot->hipsRigidBody : engine::Ref<engine::Rigidbody>();
  enemyHipsTransform = enemyHipsRb ? &enemyHipsRb->GetObject() : nullptr;
}

void ArmControllerNew::RayCrashOtherObject(engine::Object* target) {
  hitTransform = target;
  if (!target || !baseArmTransform ||
      engine::Vec3::Distance(target->GetTransform().Position(), baseArmTransform->GetTransform().Position()) > kReachProp) {
    return;
  }
  if (engine::Transform* pivot = Tr(armPivot)) LookAtTarget(*pivot, target);
  const HandType type = Type();
  // Hands fire at a prop in different ways. The laser and a dragon that is not holding act at once
  // and run the prop's reaction here, the mace sets lateShoot for the next physics step, and the
  // others wait for the release or the automatic launch.
  if ((type == HandType::Dragon && !isHold) || type == HandType::Laser) {
    // A range hand fires at the prop from where it stands, and the prop reacts at once.
    if (type == HandType::Laser) {
      if (engine::Transform* parent = Tr(handParent)) parent->LookAt(target->GetTransform().Position());
      if (laserDragHelper) laserDragHelper->GetTransform().SetPosition(target->GetTransform().Position());
      if (laserParticleController) laserParticleController->LaserShootActive(target);
      PlaySounds(27);
    } else {
      FireBall(target, nullptr, 0);
    }
    if (hitBarrow) hitBarrow->HitObject(side_.isLeft);
  } else if (type == HandType::Mace) {
    GetEngine().Tweens().Kill("MaceScaleId");
    lateShoot = true;
  }
  // Marks the target as a prop. This keeps the hold timer from running and stops ExecuteMouseUp
  // from firing a ranged hand a second time at the release.
  isOtherObject = true;
  isRayContactEnemy = true;
  SetDamageColliders(true);
}

// --- The launch, every physics step ------------------------------------------------------------

void ArmControllerNew::HandGoTime() {
  // The callers test this flag first, so the launch sound, the aim and the hand's status happen
  // once per shot although the pushing code runs on every step.
  isHandGoTime = true;
  shotOut_ = true;
  if (handCollider) handCollider->SetEnabled(true);
  PlaySounds(42);
  LaunchExtras();
  engine::Transform* pivot = Tr(armPivot);
  if (!pivot) return;
  switch (Type()) {
    case HandType::Magnet:
      // The magnet and the dragon aim at the hips when they are known; the other hands aim at the
      // very part that was picked.
      LookAtTarget(*pivot, enemyHipsTransform ? enemyHipsTransform.Get() : hitTransform.Get());
      if (auto* blend = variableTransform ? variableTransform->GetComponent<BlendController>() : nullptr) {
        blend->UpdateBlendShapes();
      }
      break;
    case HandType::Mace:
      LookAtTarget(*pivot, hitTransform.Get());
      break;
    case HandType::Dragon: {
      LookAtTarget(*pivot, enemyHipsTransform ? enemyHipsTransform.Get() : hitTransform.Get());
      engine::Vec3 euler = pivot->EulerAngles();
      // Removes the pitch, so the dragon turns toward the robot but stays level.
      euler.x = 0;
      pivot->SetEulerAngles(euler);
      break;
    }
    case HandType::Bomb:
      LookAtTarget(*pivot, hitTransform.Get());
      SetHandStatus(1);
      if (variableTransform) {
        // Child 1 is hidden when the bomb hand leaves. HandAtStartStatus shows it again 0.1
        // seconds after the hand is home.
        if (engine::Transform* bomb = variableTransform->GetTransform().GetChild(1)) bomb->GetObject().SetActive(false);
      }
      break;
    default:
      LookAtTarget(*pivot, hitTransform.Get());
      SetHandStatus(1);
      break;
  }
}

void ArmControllerNew::FixedUpdate() {
  if (!RunGame()) return;
  engine::Engine& e = GetEngine();
  const float dt = Time().fixedDeltaTime;
  engine::Transform& self = GetTransform();
  if (isHold && !isAlreadyTrigger && !isStabileHand) HoldFlight(dt);
  // lateShoot stays set until a strike, the reach limit or a walk clears it, so the hand is aimed
  // again and pushed on each step and follows a target that moves.
  if (lateShoot) {
    if (!isHandGoTime) HandGoTime();
    if (engine::Transform* pivot = Tr(armPivot)) LookAtTarget(*pivot, hitTransform.Get());
    enemyDistance = enemyHipsRb && baseArmTransform
                        ? engine::Vec3::Distance(baseArmTransform->GetTransform().Position(), enemyHipsRb->GetTransform().Position())
                        : kNoRobotDistance;
    // The step length is a factor of the speed itself. At steps of 0.02 seconds the velocity is
    // 0.02 times kLaunchFactor, and at 0.01 seconds it is half of that, so changing the physics
    // rate changes how fast hands fly.
    SetArmVelocity(self.Forward() * (dt * kLaunchFactor));
  }
  // The distance as of this step: several steps may run in one frame.
  if (hitTransform && handTransform) {
    distance = engine::Vec3::Distance(hitTransform->GetTransform().Position(), handTransform->GetTransform().Position());
  }
  // The contact test strikes only for a shot under way, and only a target that belongs to the
  // current robot: the target and robot stay set after a shot, so a robot walking into the
  // hand at rest would otherwise be struck every few steps, and a shot at a prop's pivot or a
  // look marker would strike the last robot hit.
  if (!isTriggerFar && ShotUnderWay() && hitTransform && distance < Traits().contactDistance && hitEnemyInfoNew &&
      !hitEnemyInfoNew->isDead && TargetBelongsToRobot()) {
    // TriggerEnemy sets isTriggerFar, which closes this test until HandAtStartStatus clears it.
    TriggerEnemy(hitTransform.Get(), hitEnemyInfoNew.Get(), nullptr);
  }
  const bool held = e.Service<engine::Input>().GetMouseButton(0);
  // After the release, a hand that is still out keeps its pivot turned toward the target. During a
  // press or a hold the aim belongs to other code.
  if (hitEnemyInfoNew && !isBusy && !isHold && ArmZ() > kTrackingZ && !isMovePlayer && !isHitDead && !held) {
    if (engine::Transform* pivot = Tr(armPivot)) LookAtTarget(*pivot, hitTransform.Get());
  }
  if (isTouchEnemy) {
    if (!isHold) {
      SetArmVelocity({});
      // Each step keeps a fixed share of the remaining distance, so the hand slows as it nears
      // home and does not land exactly on zero. That is why arrival is tested against kRestZ.
      self.SetLocalPosition(self.LocalPosition() * kReturnKeep);
      if (side_.statusEachReturnStep) SetHandStatus(2);
    }
    // This test stands outside the isHold block, so a hand that rests at home while holding also
    // gets the home reset. HandAtStartStatus leaves isBusy and the pivot's rotation alone for the
    // laser.
    if (ArmZ() <= kRestZ) HandAtStartStatus();
  }
  if (isHold) Drag();
  if (isRayContactEnemy && timer <= holdWaitTime && !isHold && MyTurn() && !isRangeShoot) ScheduleAutoLaunch();
}

void ArmControllerNew::ScheduleAutoLaunch() {
  enemyDistance = enemyHipsRb && baseArmTransform
                      ? engine::Vec3::Distance(baseArmTransform->GetTransform().Position(), enemyHipsRb->GetTransform().Position())
                      : kNoRobotDistance;
  // A new call is queued on each physics step while the press is still short, so several can be
  // pending at once. Repeats do no harm because each one only sets a flag.
  GetEngine()
      .Tweens()
      .DelayedCall(this, kAutoLaunchDelay,
                   [this] {
                     const bool held = GetEngine().Service<engine::Input>().GetMouseButton(0);
                     // The state is read when the call fires, not when it was queued: a finger
                     // lifted in between, a lost turn or a hand already on its way cancels the
                     // launch.
                     if (isRayContactEnemy && held && MyTurn() && ArmZ() <= kRestZ && Type() != HandType::Mace) {
                       lateShoot = true;
                     }
                   })
      .SetUpdate(engine::UpdateType::Fixed);
}

// --- The strike ---------------------------------------------------------------------------------

void ArmControllerNew::TriggerEnemy(engine::Object* hitEnemyPiece, EnemyInfoNew* robot, EnemyPieceNew* /*piece*/) {
  isTouchEnemy = true;
  SetArmVelocity({});
  isTriggerFar = true;
  lateShoot = false;
  // Allows one strike per flight. The lines above it still run on a repeated call, so the hand
  // stops in any case. HandAtStartStatus opens it again.
  if (isAlreadyTrigger) return;
  isAlreadyTrigger = true;
  const HandType type = Type();
  if (!robot) {
    // A prop reports the strike from its own reaction; the prop has already reacted (a ranged
    // hand's pick ran it directly), so nothing here may make it react again.
    isTouchEnemy = true;
    return;
  }
  TakeRobot(robot);
  robotWasHit_ = true;
  // Uses the struck part's place, then the hips, then the arm itself, so there is a point even if
  // references are gone. The shift below moves it along z: a part at z 10 gives 9.7.
  engine::Vec3 hitPoint = hitEnemyPiece ? hitEnemyPiece->GetTransform().Position()
                          : enemyHipsRb ? enemyHipsRb->GetTransform().Position()
                                        : GetTransform().Position();
  hitPoint.z -= 0.3f;
  // Read before any strike code runs, because the strike changes the health and the particle test
  // needs the earlier value.
  const float healthBefore = robot->healtValue;

  // These flags decide the branch further down. A laser whose traits allow grabbing grabs while
  // isHold is set, and the same laser without a hold is a ranged tap.
  const bool grabs = isHold && Traits().grabs;
  const bool maceKill = isHold && type == HandType::Mace;
  const bool bombPlant = isHold && type == HandType::Bomb;
  const bool rangeTap = !grabs && (type == HandType::Laser || type == HandType::Dragon);
  if (VibrationController* haptics = VibrationController::instance(GetEngine())) {
    haptics->Vibrate(engine::HapticPreset::LightImpact);
  }
  if (!rangeTap && !bombPlant) {
    // The hit particle: at the hit point for the hands that mark it so, at the hips for the
    // holds that show it there, else where its template is.
    const bool atHips = grabs && (type == HandType::Laser || type == HandType::Magnet || type == HandType::Dragon);
    const bool atPoint = (type == HandType::Regular || type == HandType::Regular2 || type == HandType::Blit ||
                          type == HandType::Mace || type == HandType::Bomb) &&
                         !maceKill;
    // With the hips at (0, 1, 5) this gives (0, 2, 6). It falls back to the hit point when the
    // hips are unknown.
    engine::Vec3 hipsPoint = enemyHipsRb ? enemyHipsRb->GetTransform().Position() + engine::Vec3{0, 1, 1} : hitPoint;
    SpawnParticle(activeHitParticle.Get(), atHips ? &hipsPoint : atPoint ? &hitPoint : nullptr);
    if (type == HandType::Bomb) {
      ObjectManagerNew* om = Registry();
      if (om && om->hitParticleList.size() > 2) SpawnParticle(om->hitParticleList[2].Get(), nullptr);
    }
    // Shows a second particle when a hit of 40 would leave less than 17: a health of 56 leaves 16
    // and qualifies, while 57 leaves 17 and does not.
    if (side_.extraHitParticle && healthBefore - 40 < 17) SpawnParticle(activeHitParticle.Get(), &hitPoint);
  }

  // The order of the branches is part of the rule. Grabbing comes first, so a laser or dragon
  // reaches its ranged branch only when it did not grab.
  if (grabs) {
    Grab(*robot, hitEnemyPiece, hitPoint);
  } else if (maceKill) {
    MaceKill(*robot);
  } else if (bombPlant) {
    PlantBomb(*robot, hitEnemyPiece);
  } else if (type == HandType::Laser) {
    BeamShot(*robot, hitEnemyPiece);
  } else if (type == HandType::Dragon) {
    FireBall(hitEnemyPiece ? hitEnemyPiece : enemyHipsTransform.Get(), robot, hitPieceIndex);
  } else {
    TapStrike(*robot, hitEnemyPiece, hitPoint);
  }

  engine::TweenManager& tweens = GetEngine().Tweens();
  // The recoil is stopped before the pivot is sent to zero; otherwise its remaining steps would
  // pull the pivot away again.
  tweens.Kill(kHandReload);
  if (engine::Transform* pivot = Tr(armPivot)) tweens.LocalMoveZ(*pivot, 0, 0.1f);
  if (hitEnemyPiece && hitEnemyInfoNew) CutThrough(*hitEnemyInfoNew, hitEnemyPiece);
}

void ArmControllerNew::TapStrike(EnemyInfoNew& robot, engine::Object* part, engine::Vec3 hitPoint) {
  const HandType type = Type();
  const bool spark = type == HandType::Regular || type == HandType::Regular2 || type == HandType::Blit ||
                     type == HandType::Magnet || type == HandType::Mace;
  if (spark) SpawnParticle(electricalParticle.Get(), &hitPoint);
  // Damage or a cut may destroy the robot. This reference is tested before each further use, while
  // the plain C++ reference would not show that the object is gone.
  engine::Ref<EnemyInfoNew> alive = &robot;
  // Regular2 cuts before it damages, and the other hands damage first. Whichever call comes second
  // is skipped if the first one removed the robot.
  if (type == HandType::Regular2) {
    robot.CutEnemy(hitPieceIndex, side_.isLeft);
    if (alive) isHitDead = robot.DamageClick(handDamage, part);
  } else {
    isHitDead = robot.DamageClick(handDamage, part);
    if (alive) robot.CutEnemy(hitPieceIndex, side_.isLeft);
  }
  if (alive) TapExtras(robot, part, hitPoint);
  PlaySounds(Traits().strikeSound);
}

void ArmControllerNew::CutThrough(EnemyInfoNew& robot, engine::Object* part) {
  const int t = handType;
  // The comparison relies on the numeric order of HandType: types after Drill leave the struck
  // part in place, and so does the magnet.
  if (t > static_cast<int>(HandType::Drill) || t == static_cast<int>(HandType::Magnet)) return;
  const EnemyPieceNew* piece = part->GetComponent<EnemyPieceNew>();
  const int pieceIndex = piece ? piece->pieceProperty : hitPieceIndex;
  auto* capsule = part->GetComponent<engine::CapsuleCollider>();
  if (pieceIndex == kHipsPiece || robot.headHitCount == 1 || !capsule) return;
  const bool bossOrBonus = robot.isBoos || (playerPoints && playerPoints->isBonusLevel);
  // An ordinary robot on an ordinary level loses the part's collider on any hit that gets this
  // far. A boss, or any robot on a bonus level, loses it only with cutPermission. The part also
  // changes layer, so later picks look through it.
  if (!bossOrBonus || robot.cutPermission) {
    capsule->SetEnabled(false);
    part->SetLayer(layerIgnoreRaycast);
  }
}

void ArmControllerNew::Grab(EnemyInfoNew& robot, engine::Object* part, engine::Vec3 hitPoint) {
  const HandType type = Type();
  engine::Ref<EnemyInfoNew> alive = &robot;
  if (type == HandType::Drill && enemyHipsTransform) {
    // The hips spin ten turns while the drill bores.
    engine::Transform& hips = enemyHipsTransform->GetTransform();
    const engine::Vec3 euler = hips.EulerAngles();
    // A full turn ends at the orientation it started from, so the FastBeyond360 mode is needed for
    // the tween to turn at all. Ten loops of 0.7 seconds last 7 seconds, unless ExecuteMouseUp
    // kills the EnemyRotate id earlier.
    GetEngine()
        .Tweens()
        .Rotate(hips, euler - engine::Vec3{0, 0, 360}, 0.7f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(10, engine::LoopType::Restart)
        .SetId("EnemyRotate");
  }
  if (type == HandType::Regular || type == HandType::Regular2 || type == HandType::Blit) {
    SpawnParticle(electricalParticle.Get(), &hitPoint);
  }
  // Blocks new picks while the robot is in the hand; the release clears it.
  isBusy = true;
  if (enemyHipsRb) enemyHipsRb->constraints = enemyHipsRb->constraints | engine::RigidbodyConstraints::FreezeRotation;
  // The dragon keeps its robot on its feet: it carries it instead of pulling a limp body.
  if (type != HandType::Dragon) robot.HoldEnemyDown();
  // Fixes the arm's body in place for the hold, and from here SetArmVelocity has no effect.
  // ExecuteMouseUp makes the body dynamic again.
  if (armRigidbody) armRigidbody->isKinematic = true;
  SetHandStatus(1);
  if (!alive) return;
  engine::Object* hand = handCollider ? &handCollider->GetObject() : handTransform.Get();
  if (type == HandType::Dragon) {
    robot.HoldDamageDragonActive(hand, side_.isLeft, Traits().holdDamagePerSecond);
  } else {
    robot.HoldDamageActive(hand, side_.isLeft, Traits().holdDamagePerSecond);
  }
  if (!alive) return;
  robot.isGrab = true;
  // A laser's robot hangs on the drag helper's body, because the hand itself stays behind; other
  // hands use their own body.
  engine::Rigidbody* anchor = type == HandType::Laser ? On<engine::Rigidbody>(laserDragHelper) : handRb.Get();
  if (type != HandType::Magnet && type != HandType::Dragon && enemyHipsRb) {
    // A joint that already has a connected body is left alone, so a grab does not take over an
    // existing link.
    if (auto* joint = enemyHipsRb->GetObject().GetComponent<engine::ConfigurableJoint>(); joint && !joint->connectedBody) {
      joint->connectedBody = anchor;
    }
  }
  if (type == HandType::Laser && laserParticleController && enemyHipsTransform) {
    laserParticleController->LaserHoldActive(enemyHipsTransform.Get());
  }
  if (type == HandType::Dragon && handTransform) {
    // The dragon carries its robot instead of pulling it.
    robot.GetTransform().SetParent(&handTransform->GetTransform(), true);
    // The offset is in the hand's frame, so it has to be set after the parent has changed.
    robot.GetTransform().SetLocalPosition(side_.dragonCarry);
  }
  if (Traits().locks) {
    engine::Ref<engine::Rigidbody> hips = enemyHipsRb;
    engine::Ref<engine::Rigidbody> to = anchor;
    // The hips, the anchor and the robot are captured as they are now, since the members may name
    // another robot by the time the call fires. The lock is made only if the finger is still down
    // and the hold lasts, so a short hold is not fixed to the hand.
    GetEngine().Tweens().DelayedCall(this, kLockDelay, [this, hips, to, alive] {
      if (!GetEngine().Service<engine::Input>().GetMouseButton(0) || !isHold || !hips) return;
      auto* joint = hips->GetObject().AddComponent<engine::FixedJoint>();
      joint->connectedBody = to;
      SetRagdollLocked(alive.Get());
    });
  }
  if (alive) GrabExtras(robot, part, hitPoint);
  PlaySounds(Traits().grabSound);
}

// --- Hold -------------------------------------------------------------------------------------

void ArmControllerNew::HoldRule() {
  EnemyInfoNew* robot = hitEnemyInfoNew.Get();
  if (!robot) return;
  // Bosses and bonus levels do not allow an ordinary hold, so there isHold stays false unless the
  // laser's side setting below sets it.
  const bool allowed = !(playerPoints && playerPoints->isBonusLevel) && !robot->isBoos;
  if (allowed) {
    robot->HoldDisableNextShoot();
    isHold = true;
  }
  if (Type() == HandType::Laser) {
    // The laser strikes from here without a flight. The order of these two lines counts: where
    // holding is not allowed, the strike still sees isHold as false and becomes a beam shot, and
    // the flag is set only afterwards.
    if (hitTransform) TriggerEnemy(hitTransform.Get(), robot, nullptr);
    if (side_.laserHoldsWhereNotAllowed) isHold = true;
  }
}

void ArmControllerNew::HoldFlight(float dt) {
  engine::Engine& e = GetEngine();
  // The pending flag keeps the following physics steps from queuing the same delayed call again
  // before the chain is switched on.
  if (boneChain && !boneChain->Enabled() && !boneChainPending_ && !boneChainList.empty()) {
    const float hipsFar = enemyHipsRb && baseArmTransform ? engine::Vec3::Distance(enemyHipsRb->GetTransform().Position(),
                                                                                   baseArmTransform->GetTransform().Position())
                                                          : 0.0f;
    const int count = static_cast<int>(boneChainList.size());
    // Chooses the marker where the chain begins, by the robot's distance. Hips 9 units away give
    // marker 10, 5 units give 25, and 2 or less give the fifth from the end. The clamp covers
    // short chains: with 20 markers, 25 becomes 19.
    const int wanted = hipsFar > 8 ? 10 : hipsFar > 2 ? 25 : count - 5;
    const auto& root = boneChainList[static_cast<size_t>(std::clamp(wanted, 0, count - 1))];
    boneChain->SetRoot(root ? &root->GetTransform() : nullptr);
    boneChainPending_ = true;
    e.Tweens().DelayedCall(this, side_.boneChainOnDelay, [this] {
      boneChainPending_ = false;
      if (isDragable) SetBoneChain(true);
    });
  }
  if (!isHandGoTime) HandGoTime();
  if (Type() == HandType::Mace) {
    // The mace is held back until the press has lasted more than 0.9 seconds; then it flies and
    // its scale tween is stopped at the size it has reached.
    if (timer > 0.9f) {
      SetArmVelocity(GetTransform().Forward() * (dt * kLaunchFactor));
      e.Tweens().Kill("MaceScaleId");
    }
  } else {
    SetArmVelocity(GetTransform().Forward() * (dt * kLaunchFactor));
  }
  if (damageCollider && damageCollider->Enabled()) SetDamageColliders(false);
}

void ArmControllerNew::DragObject() {
  engine::Camera* cam = myCam ? myCam.Get() : engine::Camera::Main(GetEngine());
  engine::Transform* pivot = Tr(armPivot);
  if (!cam || !pivot) return;
  engine::Vec3 screen = GetEngine().Service<engine::Input>().MousePosition();
  // For a perspective camera this is the depth at which the finger is read. At depth 0 every
  // screen position would fall on the camera's own point and the steering would have no input.
  screen.z = cam->orthographic ? 0.0f : 10.0f;
  // The drag camera rides with the player: the finger is read in the camera's own frame, so
  // the steering does not drift as the player walks along the road.
  const engine::Vec3 w = cam->GetTransform().InverseTransformPoint(cam->ScreenToWorldPoint(screen));
  // Keeps the angle positive around the middle: x of 0.5 gives 6 degrees and x of -0.5 gives 354.
  angleY = 12 * w.x + (w.x <= 0 ? 360.0f : 0.0f);
  // One formula over the whole screen (continuous across the vertical middle line).
  angleX = -20 * w.y - 12;
  if (!isHold || !isAlreadyTrigger) return;
  // A finger at y of -1 gives 8 degrees and is limited to 5; at y of 2 it gives -52 and is limited
  // to -40.
  angleX = ClampF(angleX, -40, 5);
  const float roll = pivot->LocalEulerAngles().z;
  // Each call covers a fifth of the remaining turn, so about a third is left after five physics
  // steps. The roll is taken from the current rotation and stays unchanged.
  pivot->SetLocalRotation(engine::Quat::Slerp(pivot->LocalRotation(), engine::Quat::Euler(angleX, angleY, roll), 0.2f));
}

engine::Vec3 ArmControllerNew::ClampedPull(engine::Vec3 offset) {
  // Each axis is limited by itself: (1, 0.1, -3) becomes (0.2, 0.1, -0.1). A distant robot is thus
  // pulled at a capped speed that falls off when it is close, and the direction may differ from
  // the straight line.
  return {ClampF(offset.x, -0.2f, 0.2f), ClampF(offset.y, -0.2f, 0.2f), ClampF(offset.z, -0.1f, 0.1f)};
}

engine::Vec3 ArmControllerNew::MagnetPlace(engine::Vec3 handPoint, engine::Vec3 forward, engine::Vec3 up, int i) {
  // Robots 0 and 2 sit half a unit ahead and 0.3 above, robot 1 sits 0.3 below, and robot 3 goes a
  // full unit ahead in the middle. Further even and odd indices share the upper and lower places.
  if (i == 3) return handPoint + forward * 1.0f;
  return handPoint + forward * 0.5f + up * (i % 2 == 0 ? 0.3f : -0.3f);
}

void ArmControllerNew::Drag() {
  const bool held = GetEngine().Service<engine::Input>().GetMouseButton(0);
  const HandType type = Type();
  if (isAlreadyTrigger && held && isDragable && type != HandType::Laser) {
    DragObject();
    if (!handTransform) return;
    const engine::Transform& hand = handTransform->GetTransform();
    handPos = hand.Position() + hand.Forward() * 0.5f;
    if (!enemyHipsRb) return;
    direction = ClampedPull(handPos - enemyHipsRb->GetTransform().Position());
    // The dragon's robot is parented to the hand and already moves with it, so no velocity is
    // written.
    if (type != HandType::Dragon) enemyHipsRb->SetVelocity(direction * dragVelocityValue);
    const engine::Vec3 forward = GetTransform().Forward(), up = GetTransform().Up();
    for (size_t i = 0; i < magnetEnemyHipsList.size(); ++i) {
      engine::Rigidbody* follower = magnetEnemyHipsList[i].Get();
      if (!follower) continue;
      newDirection = MagnetPlace(handPos, forward, up, static_cast<int>(i)) - follower->GetTransform().Position();
      // Unlike the main robot's pull, this offset is not clamped, so a follower far from its place
      // moves faster.
      follower->SetVelocity(newDirection * dragMagnetVelocityValue);
    }
  } else if (type == HandType::Laser && held && isDragable) {
    DragObject();
    if (!laserDragHelper || !enemyHipsRb) return;
    const engine::Transform& point = laserDragHelper->GetTransform();
    handPos = point.Position() + point.Forward() * 0.5f;
    direction = ClampedPull(handPos - enemyHipsRb->GetTransform().Position());
    enemyHipsRb->SetVelocity(direction * dragVelocityValue);
    if (variableTransform) variableTransform->GetTransform().LookAt(enemyHipsRb->GetTransform().Position());
  }
}

void ArmControllerNew::HoldRelease() {
  EnemyInfoNew* robot = hitEnemyInfoNew.Get();
  if (enemyHipsRb) {
    if (auto* joint = enemyHipsRb->GetObject().GetComponent<engine::FixedJoint>()) GetEngine().Destroy(joint);
  }
  SetRagdollReleased(robot);
  engine::Ref<EnemyInfoNew> alive = robot;
  // The dragon keeps the flag because ReleaseCleanUp runs later and LetCarriedRobotGo uses it to
  // decide whether there is a robot to drop.
  if (robot && Type() != HandType::Dragon) robot->isGrab = false;
  if (robot) robot->HoldDamageDisableControl(side_.isLeft);
  ZefkoPrefabGorvane* hub = GetEngine().FindObjectOfType<ZefkoPrefabGorvane>(true);
  // The event is still sent when the count is 3 and no longer at 4. The count is only read here.
  if (hub && hub->gameData && hub->gameData->holdingUsedCount <= 3) {
    UIManagerGorvane* ui = managerJX && managerJX->_gameUIManager ? managerJX->_gameUIManager.Get()
                                                                  : GetEngine().FindObjectOfType<UIManagerGorvane>(true);
    if (ui) ui->SendHoldingEvent();
  }
  if (alive) alive->HoldDisableNextShoot();
  if (Type() == HandType::Blit) {
    GetEngine().Tweens().Kill("ElectricalParticleId");
    if (holdElectricalParticle) {
      engine::Transform& spark = holdElectricalParticle->GetTransform();
      // Killing the tween leaves the spark at whatever size it had, so its scale and that of its
      // children is set back by hand.
      spark.SetLocalScale({1, 1, 1});
      for (int i = 0; i < spark.ChildCount(); ++i) spark.GetChild(i)->SetLocalScale({1, 1, 1});
    }
    // This reads the length of the press, so it has to run before ExecuteMouseUp sets the timer to
    // zero.
    if (timer > kBlitStunPress && playerPoints) playerPoints->ElectricalStun();
  }
  // A mace that has grown beyond its normal size is thrown at the release. Its scale tween is
  // stopped first, so it flies at the size it has.
  if (Type() == HandType::Mace && variableTransform && variableTransform->GetTransform().LocalScale().x > 1) {
    GetEngine().Tweens().Kill("MaceScaleId");
    if (!isHandGoTime) HandGoTime();
    SetArmVelocity(GetTransform().Forward() * (Time().fixedDeltaTime * kLaunchFactor));
  }
}

void ArmControllerNew::ReleaseCleanUp() {
  const HandType type = Type();
  if (type == HandType::Magnet) magnetEnemyHipsList.clear();
  if (type == HandType::Laser && laserParticleController) laserParticleController->LaserHoldStop();
  if (type == HandType::Dragon) LetCarriedRobotGo();
  ReleaseExtras();
}

void ArmControllerNew::LetCarriedRobotGo() {
  EnemyInfoNew* robot = hitEnemyInfoNew.Get();
  // The robot may have lost its grab flag to its own release step before this one ran; a
  // robot still riding in the hand is let go whatever the flag says.
  const bool carried = robot && handTransform && robot->GetTransform().IsChildOf(handTransform->GetTransform());
  if (robot && (robot->isGrab || carried)) {
    robot->HoldEnemyDown();
    robot->isGrab = false;
    if (carried) robot->GetTransform().SetParent(nullptr, true);
  }
}

void ArmControllerNew::ExecuteMouseUp() {
  isNewShootPermission = false;
  isHandGoTime = false;
  // The same limit that started the hold in Update tells a hold from a tap here. Both branches
  // read the contact flags and the timer, so those are reset only after them.
  if (timer > holdWaitTime) {
    HoldRelease();
  } else {
    // A prop pick has already been fired at; only a robot pick fires at the release.
    if (isRayContactEnemy && isRangeShoot && hitTransform && !isOtherObject) {
      // A ranged hand does not fly, so its strike on a robot is made directly at the release.
      TriggerEnemy(hitTransform.Get(), hitEnemyInfoNew.Get(), nullptr);
    }
    const HandType type = Type();
    // Only a hand still near home may be launched by a tap; FixedUpdate does the pushing on its
    // next step.
    if (ArmZ() < kTapLaunchZ && type != HandType::Laser && type != HandType::Dragon && isRayContactEnemy) lateShoot = true;
    isClick = true;
  }
  const bool wasMace = Type() == HandType::Mace;
  isBusy = isMouseDown = isRayContactEnemy = isOtherObject = false;
  engine::TweenManager& tweens = GetEngine().Tweens();
  tweens.Kill(kHandReload);
  if (engine::Transform* pivot = Tr(armPivot)) tweens.LocalMoveZ(*pivot, 0, 0.1f);
  direction = {};
  // Undoes the hold's kinematic state, without which the next launch velocity would be ignored.
  if (armRigidbody) armRigidbody->isKinematic = false;
  timer = 0;
  isHold = false;
  ReleaseCleanUp();
  if (!(side_.maceKeepsBoneChain && wasMace)) SetBoneChain(false);
  if (Type() == HandType::Bomb) {
    SetHandStatusLater(3, 0.1f);
  } else {
    SetHandStatus(2);
  }
  if (Type() == HandType::Laser && hitEnemyInfoNew) {
    // HandAtStartStatus skips these two steps for the laser, so the release has to free the hips
    // itself.
    LetHipsJointGo();
    FreeHips();
  }
  if (Type() == HandType::Drill) tweens.Kill("EnemyRotate");
}

void ArmControllerNew::CancelHold() {
  isOtherObject = false;
  isNewShootPermission = false;
  SetBoneChain(false);
  // Lets FixedUpdate bring the hand back. isHold is cleared further down, which that return also
  // needs.
  isTouchEnemy = true;
  engine::TweenManager& tweens = GetEngine().Tweens();
  if (variableTransform) {
    tweens.LocalRotateQuaternion(variableTransform->GetTransform(), engine::Quat::Euler(variableStartRot), 0.3f);
  }
  isRayContactEnemy = isHold = isBusy = isHandGoTime = false;
  DestroyHipsFixedJoint();
  // A cancelled dragon hold (its robot died in the hand) drops what it carries.
  if (Type() == HandType::Dragon) LetCarriedRobotGo();
  if (Type() == HandType::Bomb) {
    SetHandStatusLater(3, 0.1f);
  } else {
    SetHandStatus(2);
  }
  if (Type() == HandType::Laser) {
    if (laserParticleController) laserParticleController->LaserHoldStop();
    LaserTurnBack();
  }
}

void ArmControllerNew::ChangeMagnetParticleScale() {
  ObjectManagerNew* om = Registry();
  if (!om) return;
  const engine::Ref<engine::Object>& particle = side_.isLeft ? om->leftMagnetParticleHit : om->rightMagnetParticleHit;
  if (!particle) return;
  // With no robots on the magnet the scale is 0.7, with one it is 1.2 and with three it is 2.2.
  const float scale = 0.7f + 0.5f * static_cast<float>(magnetEnemyHipsList.size());
  GetEngine().Tweens().Scale(particle->GetTransform(), scale, 0.5f);
}

// --- Home and the path's events -----------------------------------------------------------------

void ArmControllerNew::HandAtStartStatus() {
  const HandType type = Type();
  if (type != HandType::Laser) LetHipsJointGo();
  if (playerPoints) (side_.isLeft ? playerPoints->isLeftRotateActive : playerPoints->isRightRotateActive) = false;
  // This reset makes the next shot possible: a pick needs isRayContactEnemy off, and a strike
  // needs isTriggerFar and isAlreadyTrigger off.
  isNewShootPermission = isTouchEnemy = isTriggerFar = isAlreadyTrigger = isOtherObject = isRayContactEnemy = false;
  isHandGoTime = shotOut_ = false;
  SetArmVelocity({});
  if (handCollider) handCollider->SetEnabled(true);
  engine::TweenManager& tweens = GetEngine().Tweens();
  if (engine::Transform* pivot = Tr(armPivot)) {
    if (isMovePlayer) {
      tweens.LocalMoveZ(*pivot, 0, 0.1f);
    } else {
      // The pivot dips to -0.3, swings to 0.15 and settles at 0, over 0.4 seconds in all. While
      // the player walks it is only brought to 0.
      engine::Sequence recoil = tweens.CreateSequence(this);
      recoil.Append(tweens.LocalMoveZ(*pivot, -0.3f, 0.15f))
          .Append(tweens.LocalMoveZ(*pivot, 0.15f, 0.15f))
          .Append(tweens.LocalMoveZ(*pivot, 0, 0.1f));
      recoil.SetId(kHandReload);
    }
  }
  SetHandStatus(2);
  if (type == HandType::Bomb) {
    tweens.DelayedCall(this, 0.1f, [this] {
      if (variableTransform) {
        if (engine::Transform* bomb = variableTransform->GetTransform().GetChild(1)) bomb->GetObject().SetActive(true);
      }
      SetHandStatus(3);
    });
  }
  if (type != HandType::Laser) {
    isBusy = false;
    if (engine::Transform* pivot = Tr(armPivot)) tweens.LocalRotateQuaternion(*pivot, engine::Quat::Identity(), 0.1f);
  }
  SetDamageColliders(true);
  // Limits the clean-up below to shots that struck a robot; after a miss or a prop there are no
  // hips to free. The flag is cleared first, so the clean-up runs once per strike.
  if (robotWasHit_) {
    robotWasHit_ = false;
    if (type != HandType::Laser) FreeHips();
    if (type == HandType::Magnet) magnetEnemyHipsList.clear();
    if (type == HandType::Mace && variableTransform) tweens.Scale(variableTransform->GetTransform(), 0.9f, 0.1f);
    if (type == HandType::Dragon) {
      if (EnemyInfoNew* robot = hitEnemyInfoNew.Get()) robot->HoldDamageDragonDisable();
    }
    HomeExtras();
  }
}

void ArmControllerNew::MoveStarted() {
  // Cancels a launch in progress, and isMovePlayer then blocks picks until MoveFinished. The pose
  // is reset 0.2 seconds later.
  lateShoot = false;
  isMovePlayer = true;
  engine::TweenManager& tweens = GetEngine().Tweens();
  tweens.Kill(kHandReload);
  tweens.DelayedCall(this, 0.2f, [this] {
    SetBoneChain(false);
    if (Type() == HandType::Bomb) {
      SetHandStatusLater(3, 0.2f);
    } else {
      SetHandStatus(2);
    }
    engine::TweenManager& tw = GetEngine().Tweens();
    if (engine::Transform* pivot = Tr(armPivot)) {
      tw.LocalMoveZ(*pivot, 0, 0.1f);
      pivot->SetLocalRotation(engine::Quat::Identity());
    }
    if (engine::Transform* parent = Tr(handParent)) parent->SetLocalRotation(engine::Quat::Identity());
  });
}

void ArmControllerNew::MoveFinished() {
  // Points the aim at the move helper, so that the next re-aiming does not turn the arm toward a
  // target left behind on the road.
  hitTransform = moveHelperTransform;
  isMovePlayer = false;
}

}  // namespace game
