/*
 * Runs one level prop whose kind, read through Type(), decides how it answers a strike: breaking,
 * shaking apart, opening, blowing up or flying to the key counter. Trigger contacts and a held
 * robot smashed into a barrel both end in HitObject, which reports to the arm, deals with the
 * door, chests, hostage and key, then leaves the rest to React. Start puts most lookups off by two
 * seconds, so code that can run earlier fetches missing references again. One-shot flags keep
 * repeated strikes from replaying an effect, and later stages run as delayed calls and tweens.
 */
#include "game/levels/Barrow.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/content/Resources.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/arms/ArmControllerNew.h"
#include "game/arms/LeftHandControllerNew.h"
#include "game/arms/RightHandControllerNew.h"
#include "game/core/GameManager.h"
#include "game/core/HandEnums.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/MoveAndRotate.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/VibrationController.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/CameraMovement.h"
#include "game/levels/GoldenDroneProp.h"
#include "engine/physics/BoxCollider.h"
#include "game/levels/DoorTrigger.h"
#include "game/levels/HostageLevel.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/levels/PointControl.h"
#include "game/meta/MarketController.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyPieceNew.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

namespace {

using engine::Vec3;

// Seconds between Start and the set-up callback; until then startKeyCount and a box's kinematic
// state are whatever they were before.
constexpr float kSetUpDelay = 2.0f;
// The comparison in GloveHit is strict: an ArmZ of 0.3 counts as drawn back, 0.5 does not.
constexpr float kGloveDrawnBackZ = 0.5f;

// The id is the index into the table, so 0 gives "Regular" and 10 gives "None"; a negative id or
// one above 10 gives "Unknown" instead of reading outside the array.
const char* HandName(int id) {
  static constexpr std::array<const char*, 11> kNames{"Regular", "Regular2", "Blit", "Laser", "Magnet", "Mace",
                                                      "Drill",   "Bomb",     "Dragon", "Hook", "None"};
  return id >= 0 && id < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(id)] : "Unknown";
}

/// Sets a flag for the length of a scope.
struct ScopedFlag {
  explicit ScopedFlag(bool& f) : flag(f) { flag = true; }
  // Clears the flag instead of restoring its earlier value, so two nested scopes on one flag would
  // clear it too soon. HitObject avoids that by testing the flag before it makes the scope.
  ~ScopedFlag() { flag = false; }
  // A copy would clear the flag at its own end while the first scope was still running.
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;
  bool& flag;
};

}  // namespace

// isDoorOpen is run-time state as well as a field: a door that starts with it true skips the whole
// opening branch in HitObject.
void Barrow::Fields(engine::FieldVisitor& v) {
  v.Field("barrowType", barrowType);
  v.Field("enemyInfoNew", enemyInfoNew);
  v.Field("meshRenderersNotBroken", meshRenderersNotBroken);
  v.Field("brokenPiecesHolder", brokenPiecesHolder);
  v.Field("barrelExplosionParticle", barrelExplosionParticle);
  v.Field("handEffectExplosionParticle", handEffectExplosionParticle);
  v.Field("leftDoor", leftDoor);
  v.Field("rightDoor", rightDoor);
  v.Field("buttonAnimator", buttonAnimator);
  v.Field("buttonRenderer", buttonRenderer);
  v.Field("materialGreen", materialGreen);
  v.Field("materialRed", materialRed);
  v.Field("doorOpenParticle", doorOpenParticle);
  v.Field("pivotPoint", pivotPoint);
  v.Field("platformObjects", platformObjects);
  v.Field("bluePrintHandType", bluePrintHandType);
  v.Field("bluePrintParent", bluePrintParent);
  v.Field("boltParent", boltParent);
  v.Field("chestText", chestText);
  v.Field("isDoorOpen", isDoorOpen);
  v.Field("punchCount", punchCount);
}

// --- Set-up -------------------------------------------------------------------------------------

void Barrow::Start() {
  engine::Engine& e = GetEngine();
  managerJX = ManagerJX::Instance(e);
  const BarrowType type = Type();
  // The button starts red and turns green in HitObject when the door is struck.
  if (type == BarrowType::Door && buttonRenderer && materialRed) buttonRenderer->SetMaterial(materialRed);
  if (type == BarrowType::ChestForBluePrint || type == BarrowType::ChestForFinish) {
    anim = GetComponent<engine::Animator>();
    if (!anim) anim = GetObject().GetComponentInChildren<engine::Animator>(true);
  }
  e.Tweens().DelayedCall(this, kSetUpDelay, [this] {
    TakeRunTimeReferences();
    if (Type() == BarrowType::Key) {
      // Baseline for CollectKey, which refuses the key once the record's count has gone one above
      // it.
      if (const GameDatasGorvane* record = Record()) startKeyCount = record->keyCount;
    }
    if (Type() == BarrowType::Box) {
      const GameDatasGorvane* record = Record();
      // The push test reads the right arm's hand: the hands that cannot break a box push it.
      if (record && record->rightHandId >= 0 && record->rightHandId <= 4) MakePushable();
    }
  });
}

// Called by the delayed set-up, and again by CollectKey when the key has no target yet. The
// manager is looked up only while it is null; the path and the registry are looked up afresh on
// each call.
void Barrow::TakeRunTimeReferences() {
  engine::Engine& e = GetEngine();
  if (!managerJX) managerJX = ManagerJX::Instance(e);
  playerPoints = PlayerPoints::Instance(e);
  objectManagerNew = ObjectManagerNew::Instance(e);
  TakeArms();
  if (objectManagerNew) boltCollectPoint = objectManagerNew->boltCollectPoint;
  // The main camera's third child is the point a collected key flies to. If it is missing the
  // member keeps its old value, and a key without a target lands at once in Update.
  if (engine::Camera* cam = engine::Camera::Main(e)) {
    if (engine::Transform* child = cam->GetTransform().GetChild(2)) keyMoveTransform = &child->GetObject();
  }
}

// An arm absent from the registry leaves its pointer as it was, so callers must still test for
// null afterwards.
void Barrow::TakeArms() {
  if (!objectManagerNew) objectManagerNew = ObjectManagerNew::Instance(GetEngine());
  if (!objectManagerNew) return;
  if (objectManagerNew->rightArm) rightArmControllerNew = objectManagerNew->rightArm->GetComponent<ArmControllerNew>();
  if (objectManagerNew->leftArm) leftArmControllerNew = objectManagerNew->leftArm->GetComponent<ArmControllerNew>();
}

// The record is borrowed from the hub's gameData and may be null. Users here ask for it again each
// time instead of storing the pointer. The manager's hub is preferred; the object search is the
// fallback.
GameDatasGorvane* Barrow::Record() const {
  ZefkoPrefabGorvane* hub = managerJX && managerJX->_zefkoPrefab ? managerJX->_zefkoPrefab.Get()
                                                                 : GetEngine().FindObjectOfType<ZefkoPrefabGorvane>(true);
  return hub ? hub->gameData.get() : nullptr;
}

// Finds its player the same way as Record finds the hub, and stays silent when there is none.
void Barrow::PlaySound(int id) {
  MakeNoiseGorvane* noise = managerJX && managerJX->_makeNoise ? managerJX->_makeNoise.Get()
                                                               : GetEngine().FindObjectOfType<MakeNoiseGorvane>(true);
  if (noise) noise->PlaySFX(id);
}

void Barrow::LightHaptic() {
  if (VibrationController* haptics = VibrationController::instance(GetEngine())) {
    haptics->Vibrate(engine::HapticPreset::LightImpact);
  }
}

// --- Contacts -----------------------------------------------------------------------------------

void Barrow::OnTriggerEnter(engine::Collider& other) {
  engine::Object& o = other.GetObject();
  if (o.GetComponent<LeftHandControllerNew>()) {
    HitObject(true);
  } else if (o.GetComponent<RightHandControllerNew>()) {
    HitObject(false);
  } else if (DoorTrigger* door = o.GetComponent<DoorTrigger>()) {
    // The object is no hand itself, so its flag says which arm gets the strike.
    HitObject(door->isLeftTrigger);
  }
  // Anything else (a bullet, a loose robot part) is not a strike.
}

void Barrow::OnCollisionEnter(const engine::Collision& c) {
  if (Type() != BarrowType::Barrel || !c.object) return;
  const EnemyPieceNew* piece = c.object->GetComponent<EnemyPieceNew>();
  EnemyInfoNew* robot = piece ? piece->GetEnemyInfoNew() : nullptr;
  // Only a robot that is being held counts; a loose piece touching the barrel does nothing.
  if (!robot || !robot->isGrab) return;
  if (!rightArmControllerNew) TakeArms();
  // The busy right arm is holding the robot that was smashed into the barrel.
  const bool rightBusy = rightArmControllerNew && rightArmControllerNew->isBusy;
  // If the right arm cannot be found, rightBusy stays false and the strike goes to the left arm.
  HitObject(!rightBusy);
}

// --- The strike ---------------------------------------------------------------------------------

void Barrow::HitObject(bool isLeftArm) {
  // The arm's own strike report may lead back here; one strike makes one reaction.
  if (isHitRunning_) return;
  // Must be raised before TriggerEnemy below, the call that can lead back into this method. The
  // scope lowers it again on the way out.
  ScopedFlag running(isHitRunning_);
  engine::Engine& e = GetEngine();
  // A strike can land before the delayed set-up has run, so both arms are taken here if either is
  // missing.
  if (!rightArmControllerNew || !leftArmControllerNew) TakeArms();
  ArmControllerNew* arm = isLeftArm ? leftArmControllerNew.Get() : rightArmControllerNew.Get();
  if (arm) arm->TriggerEnemy(&GetObject(), nullptr, nullptr);

  const BarrowType type = Type();
  if (type == BarrowType::Door && !isDoorOpen) {
    // Set first, so the opening, its sound and the player's advance happen for one strike only;
    // later strikes still go through the arm report.
    isDoorOpen = true;
    if (buttonRenderer && materialGreen) buttonRenderer->SetMaterial(materialGreen);
    OpenDoor();
    PlaySound(22);
    if (!playerPoints) playerPoints = PlayerPoints::Instance(e);
    if (playerPoints) {
      playerPoints->OpenDoor();
    } else {
      Log().Warning("Barrow: a door opened without a path; the player stays");
    }
  }
  // Box and Temp stay strikable. A box hit by a hand that leaves it whole must still answer the
  // next one, while other kinds lose their first collider after a strike.
  if (type != BarrowType::Box && type != BarrowType::Temp) {
    if (engine::Collider* first = GetComponent<engine::Collider>()) first->SetEnabled(false);
  }
  if (type == BarrowType::ChestForBluePrint || type == BarrowType::ChestForFinish) ChestTrigger();
  if (type == BarrowType::Hostage) SaveHostage();
  if (type == BarrowType::Key) CollectKey();
  React(isLeftArm);
}

void Barrow::React(bool isLeftArm) {
  engine::Engine& e = GetEngine();
  switch (Type()) {
    case BarrowType::Barrel:
      // Keeps the bomb, the particle and the sound to one time; Break has a flag of its own as
      // well.
      if (isReactionDone_) return;
      isReactionDone_ = true;
      if (!playerPoints) playerPoints = PlayerPoints::Instance(e);
      if (playerPoints) playerPoints->BarrelBomb(GetTransform().Position());
      Break();
      if (barrelExplosionParticle) barrelExplosionParticle->SetActive(true);
      PlaySound(20);
      return;
    case BarrowType::Box:
      BoxReaction(isLeftArm);
      return;
    case BarrowType::ScaffoldPlatform: {
      if (isReactionDone_) return;
      isReactionDone_ = true;
      // The callback holds its own copy of the reference, so the robot chosen is the one set at
      // the moment of the strike, even if enemyInfoNew changes within the 0.4 s.
      engine::Ref<EnemyInfoNew> robot = enemyInfoNew;
      e.Tweens().DelayedCall(this, 0.4f, [robot] {
        // The robot may have died or gone since the platform was struck.
        if (robot && !robot->isDead && robot->GetObject().ActiveInHierarchy()) robot->EnemyMakeDead();
      });
      PlatformShake();
      return;
    }
    // These three shake without touching a robot and need no flag here, because ShakeParts acts
    // once by itself.
    case BarrowType::DrumTower:
    case BarrowType::DockPlatform:
    case BarrowType::CaskPlatform:
      PlatformShake();
      return;
    case BarrowType::GoldDrone:
      // A strike switched the collider off; the drone asks again.
      if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
      GoldenDroneTrigger();
      return;
    case BarrowType::GoldDroneMachine:
      if (auto* drone = GetComponent<GoldenDroneProp>()) drone->GoldDroneMachineTrigger();
      return;
    case BarrowType::Shield:
      ShieldOff();
      return;
    case BarrowType::Dynamite:
      DynamiteBlast();
      return;
    case BarrowType::BoxHands:
      GloveHit(isLeftArm);
      return;
    case BarrowType::Hammer:
    case BarrowType::Trap:
      if (engine::Renderer* mesh = GetComponent<engine::Renderer>(); mesh && materialGreen) mesh->SetMaterial(materialGreen);
      SwingParentChild(Type() == BarrowType::Hammer ? Vec3{0, 0, 175} : Vec3{0, -175, 0});
      PlaySound(20);
      return;
    default:
      // Temp, Key, the chests, the hostage and the door: nothing more.
      return;
  }
}

void Barrow::BoxReaction(bool isLeftArm) {
  // Break would refuse a second time anyway, but this test also stops the sound and particle,
  // which matters because a box keeps its collider.
  if (isBroken_) return;
  const GameDatasGorvane* record = Record();
  if (!record) return;
  // The hand of the arm that struck decides.
  const int id = isLeftArm ? record->leftHandId : record->rightHandId;
  // With hand 7 on the left arm and 3 on the right, a left strike breaks the box with the
  // explosion particle and sound 20, while a right strike leaves it whole.
  switch (id) {
    case 0: case 1: case 5: case 6: case 9:
      PlaySound(21);
      Break();
      break;
    case 7: case 8:
      Break();
      if (handEffectExplosionParticle) handEffectExplosionParticle->SetActive(true);
      PlaySound(20);
      break;
    default:
      break;  // Blit, Laser, Magnet (and any stray id) leave it whole
  }
}

void Barrow::ShieldOff() {
  if (isReactionDone_) return;
  isReactionDone_ = true;
  engine::Transform& self = GetTransform();
  if (engine::Transform* part = self.GetChild(1)) {
    part->GetObject().SetActive(true);
    // Once detached, the part no longer follows this prop or shares its active state.
    part->SetParent(nullptr, true);
  }
  // Equal parts forward and to the left: with unit axes the force is about 14.1 long.
  const Vec3 force = self.Forward() * 10.0f - self.Right() * 10.0f;
  for (engine::Rigidbody* body : GetObject().GetComponentsInChildren<engine::Rigidbody>(true)) body->AddForce(force);
  // Only the renderer goes off; the object stays active.
  if (engine::Renderer* mesh = GetComponent<engine::Renderer>()) mesh->SetEnabled(false);
  if (EnemyInfoNew* robot = enemyInfoNew.Get()) {
    if (robot->enemyAnimator) robot->enemyAnimator->SetInteger("EnemyStatus", 1002);
    if (robot->robotRagdollController) robot->robotRagdollController->mode = engine::RagdollPuppet::Mode::Active;
  }
  PlaySound(43);
  LightHaptic();
}

void Barrow::DynamiteBlast() {
  if (isReactionDone_) return;
  isReactionDone_ = true;
  engine::Engine& e = GetEngine();
  if (!objectManagerNew) objectManagerNew = ObjectManagerNew::Instance(e);
  const auto* list = objectManagerNew ? &objectManagerNew->hitParticleList : nullptr;
  // The size is tested before index 7 is read, so a short list or an empty slot ends in the
  // warning and the blast goes on.
  if (list && list->size() > 7 && (*list)[7]) {
    if (engine::Object* fx = e.Service<engine::Resources>().Instantiate((*list)[7].Get(), &GetTransform())) {
      fx->GetTransform().SetPosition(GetTransform().Position());
      fx->SetActive(true);
    }
  } else {
    Log().Warning("Barrow: no hit particle 7 in the registry; the dynamite blows without it");
  }
  if (EnemyInfoNew* robot = enemyInfoNew.Get()) {
    // EnemyDead may remove the robot, so the push below goes through this reference, tested again
    // after the call, and not through the raw pointer.
    engine::Ref<EnemyInfoNew> alive = robot;
    if (!robot->isDead) robot->EnemyDead();
    if (alive && alive->hipsRigidBody) {
      engine::Rigidbody& hips = *alive->hipsRigidBody;
      // The hips' current velocity is added to the upward force as plain numbers: a robot falling
      // at 5 gets 9995 upwards, one at rest 10000.
      hips.AddForce(hips.Velocity() + Vec3::Up() * 10000.0f);
    }
  }
  // Only child 0 is hidden. The prop must stay active, because the blast effect was made as its
  // child and would vanish with it.
  if (engine::Transform* stick = GetTransform().GetChild(0)) stick->GetObject().SetActive(false);
  PlaySound(20);
  LightHaptic();
}

void Barrow::GloveHit(bool isLeftArm) {
  engine::Engine& e = GetEngine();
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(true);
  if (!objectManagerNew) objectManagerNew = ObjectManagerNew::Instance(e);
  if (objectManagerNew && objectManagerNew->deathParticle) {
    // Made without a parent, unlike the dynamite's effect, because this object is switched off at
    // the end of the method and would hide a child.
    if (engine::Object* fx = e.Service<engine::Resources>().Instantiate(objectManagerNew->deathParticle.Get())) {
      fx->GetTransform().SetPosition(GetTransform().Position());
      fx->SetActive(true);
    }
  }
  const ArmControllerNew* arm = isLeftArm ? leftArmControllerNew.Get() : rightArmControllerNew.Get();
  // Only a glove that lands while the arm is drawn back hurts the player. With no arm known, the
  // glove just bursts.
  if (arm && arm->ArmZ() < kGloveDrawnBackZ) {
    ++punchCount;
    GameManager* hub = GameManager::Instance(e);
    // The level fails once, and only while it runs (a glove landing after a win fails nothing).
    if (punchCount >= 3 && hub && hub->RunGame()) {
      hub->CallVemmoLevelFailed();
      hub->GameFail.Invoke();
    }
    LightHaptic();
    if (objectManagerNew && objectManagerNew->damageImage) {
      // Copied as a reference so the callback can check, half a second later, that the image still
      // exists.
      engine::Ref<engine::Object> image = objectManagerNew->damageImage;
      image->SetActive(true);
      e.Tweens().DelayedCall(this, 0.5f, [image] {
        if (image) image->SetActive(false);
      });
    }
  }
  // The glove is spent after one landing, whether or not it hurt the player.
  GetObject().SetActive(false);
}

// Turns child 0 of the parent, which may be a sibling or this prop itself, so reordering the
// parent's children changes what swings.
void Barrow::SwingParentChild(Vec3 toLocalEuler) {
  engine::Transform* parent = GetTransform().Parent();
  engine::Transform* swing = parent ? parent->GetChild(0) : nullptr;
  if (!swing) {
    Log().Warning("Barrow: '" + GetObject().Name() + "' has nothing to swing at child 0 of its parent");
    return;
  }
  GetEngine().Tweens().LocalRotate(*swing, toLocalEuler, 0.5f).SetEase(engine::Ease::Linear);
}

// --- Breaking and shaking -----------------------------------------------------------------------

void Barrow::FadeAndDestroy(engine::Object& part, float delay) {
  engine::Ref<engine::Object> ref = &part;
  engine::TweenManager& tweens = GetEngine().Tweens();
  // Two stages: wait for the delay, then shrink to nothing over 2 s and destroy. A delay of 2
  // removes the part after about 4 s. The reference is tested at both stages because the part may
  // be gone by then.
  tweens.DelayedCall(this, delay, [this, ref] {
    if (!ref) return;
    GetEngine().Tweens().Scale(ref->GetTransform(), 0.0f, 2.0f).OnComplete([this, ref] {
      if (ref) GetEngine().Destroy(ref.Get());
    });
  });
}

void Barrow::Break() {
  // The flag is shared with BoxReaction. It goes up even when there is no holder, in which case
  // the prop merely loses its renderers.
  if (isBroken_) return;
  isBroken_ = true;
  for (const auto& r : meshRenderersNotBroken) {
    if (r) r->SetEnabled(false);
  }
  if (!brokenPiecesHolder) return;
  // The holder is switched on before its bodies are pushed, so the pieces are live when the force
  // arrives.
  brokenPiecesHolder->SetActive(true);
  const Vec3 at = GetTransform().Position();
  for (engine::Rigidbody* body : brokenPiecesHolder->GetComponentsInChildren<engine::Rigidbody>(true)) {
    // Must come before the force, since a kinematic body does not react to forces.
    body->isKinematic = false;
    body->useGravity = true;
    body->AddExplosionForce(60, at, 30, 1);
    FadeAndDestroy(body->GetObject(), 2.0f);
  }
}

void Barrow::ShakeParts(float upwardsModifier) {
  // Both shake variants share this flag, so whichever runs first is the only one to act.
  if (isShaken_) return;
  isShaken_ = true;
  PlaySound(24);
  const Vec3 at = GetTransform().Position();
  for (const auto& part : platformObjects) {
    if (!part) continue;
    if (auto* body = part->GetComponent<engine::Rigidbody>()) {
      body->isKinematic = false;
      body->useGravity = true;
      body->AddExplosionForce(2, at, 3, upwardsModifier);
    }
    // A part without a rigid body gets no push but still shrinks and goes: 3 s of waiting plus 2 s
    // of shrinking.
    FadeAndDestroy(*part, 3.0f);
  }
}

// The two variants differ only in the upwards modifier of the blast.
void Barrow::PlatformShake() { ShakeParts(1); }
void Barrow::PlatformShakeDock() { ShakeParts(-0.5f); }

void Barrow::MakePushable() {
  // The loose pieces stay switched off while the box is pushed about; Break switches their holder
  // on again.
  if (brokenPiecesHolder) brokenPiecesHolder->SetActive(false);
  if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = false;
}

void Barrow::HammerHelperStart() {
  // The same colour change a strike gives a hammer or trap, without the swing and the sound.
  if (engine::Renderer* mesh = GetComponent<engine::Renderer>(); mesh && materialGreen) mesh->SetMaterial(materialGreen);
}

// --- Door and hostage ---------------------------------------------------------------------------

void Barrow::OpenDoor() {
  if (buttonAnimator) buttonAnimator->SetEnabled(false);
  if (doorOpenParticle) doorOpenParticle->SetActive(false);
  // The leaves start to turn half a second after the strike, while HitObject notifies the player's
  // path straight away, so the path hears of the door before it has moved.
  GetEngine().Tweens().DelayedCall(this, 0.5f, [this] {
    PlaySound(23);
    engine::TweenManager& tweens = GetEngine().Tweens();
    if (leftDoor) tweens.LocalRotate(leftDoor->GetTransform(), {0, 90, 0}, 1.0f);
    if (rightDoor) tweens.LocalRotate(rightDoor->GetTransform(), {0, -90, 0}, 1.0f);
  });
}

void Barrow::SaveHostage() {
  // She is freed once: a second strike must not burst the cage again.
  if (isReactionDone_) return;
  // Raised before the cage is looked up, so a prop without one warns a single time.
  isReactionDone_ = true;
  if (HostageLevel* cage = GetComponent<HostageLevel>()) {
    cage->SaveGirl();
  } else {
    Log().Warning("Barrow: a hostage prop without its cage");
  }
}

// --- Key ----------------------------------------------------------------------------------------

void Barrow::CollectKey() {
  Log().Info("Barrow: CollectKey");
  const GameDatasGorvane* record = Record();
  // With a starting count of 1, the key is accepted while the record says 1 and refused once it
  // says 2. A missing record does not block the pick-up.
  if (isKeyCollected || (record && record->keyCount >= startKeyCount + 1)) return;
  isKeyCollected = true;
  PlaySound(34);
  isKeyMoveActive = true;
  // The key may be struck before the delayed set-up has found its target.
  if (!keyMoveTransform) TakeRunTimeReferences();
  UIManagerGorvane* ui = managerJX && managerJX->_gameUIManager ? managerJX->_gameUIManager.Get()
                                                                : GetEngine().FindObjectOfType<UIManagerGorvane>(true);
  if (ui) ui->ShowKeyUI();
  engine::Transform& self = GetTransform();
  // Shrinks to 30 % of its present size in 0.7 s, while Update carries it towards the counter.
  GetEngine().Tweens().Scale(self, self.LocalScale() * 0.3f, 0.7f);
  // From here Update sets the key's position every frame, so the MoveAndRotate components are
  // stopped.
  for (MoveAndRotate* bob : GetObject().GetComponentsInChildren<MoveAndRotate>(true)) bob->SetEnabled(false);
}

void Barrow::Update() {
  if (!isKeyMoveActive) return;
  if (!keyMoveTransform) {
    Log().Warning("Barrow: the key has no counter to fly to (main camera child 2); it lands at once");
    KeyArrived();
    return;
  }
  engine::Transform& self = GetTransform();
  // Read again each frame, because the target hangs on the camera and moves with it.
  const Vec3 target = keyMoveTransform->GetTransform().Position();
  const Vec3 now = self.Position();
  const float step = kKeySpeed * Time().deltaTime;
  const float left = Vec3::Distance(now, target);
  // Moves by a fixed length and never overshoots: with 2 units left and a step of 0.5 it covers a
  // quarter of the way. When the step reaches the target it snaps there, which also keeps a
  // distance of zero out of the division.
  self.SetPosition(left <= step ? target : now + (target - now) * (step / left));
  keyDistance = Vec3::Distance(self.Position(), target);
  if (keyDistance < 0.01f) KeyArrived();
}

void Barrow::KeyArrived() {
  // Cleared first so that Update stops steering the key.
  isKeyMoveActive = false;
  keyDistance = 0;
  GameDatasGorvane* record = Record();
  // Marks the key as collected for this level; keyCount itself is not raised here. It is set
  // before RefreshKeyIcons is called.
  if (record) record->collectedKeyInGame = true;
  UIManagerGorvane* ui = managerJX && managerJX->_gameUIManager ? managerJX->_gameUIManager.Get()
                                                                : GetEngine().FindObjectOfType<UIManagerGorvane>(true);
  if (ui) ui->RefreshKeyIcons();
  GetObject().SetActive(false);
  GetEngine().Tweens().DelayedCall(this, 2.0f, [this] { GetEngine().Destroy(&GetObject()); });
  if (!ui || !record) return;
  // The icon of the key just won, held to the third: a count of 0 gives index 0, 2 gives 2, and 5
  // also gives 2. A negative result turns into a huge size_t and fails the size test below.
  const size_t icon = static_cast<size_t>(std::min(record->keyCount + 1, 3) - 1);
  if (icon < ui->keyIcons.size() && ui->keyIcons[icon]) {
    engine::Transform& t = ui->keyIcons[icon]->GetTransform();
    engine::TweenManager& tweens = GetEngine().Tweens();
    // Created for the UI and not for this key, which is already switched off and is destroyed two
    // seconds later.
    engine::Sequence pulse = tweens.CreateSequence(ui);
    pulse.Append(tweens.Scale(t, 1.3f, 0.2f)).Append(tweens.Scale(t, 1.0f, 0.2f));
  }
}

// --- Chests -------------------------------------------------------------------------------------

void Barrow::ChestTrigger() {
  // Reached from a strike and also from ChestAnimation; the contents appear half a second after
  // the animator is triggered.
  if (anim) anim->SetTrigger("ChestTrigger");
  GetEngine().Tweens().DelayedCall(this, 0.5f, [this] {
    engine::Transform* inside = pivotPoint ? pivotPoint->GetTransform().GetChild(0) : nullptr;
    if (inside) inside->GetObject().SetActive(true);
  });
}

void Barrow::ChestAnimation(bool turnToLastPoint) {
  engine::Engine& e = GetEngine();
  engine::TweenManager& tweens = e.Tweens();
  if (anim) anim->SetEnabled(true);
  engine::Camera* cam = engine::Camera::Main(e);
  engine::Sequence show = tweens.CreateSequence(this);
  if (cam) {
    engine::Transform& c = cam->GetTransform();
    // An active constraint would keep placing the camera and fight the tweens below.
    if (auto* constraint = cam->GetComponent<engine::ParentConstraint>()) constraint->constraintActive = false;
    Vec3 euler = c.EulerAngles() + Vec3{3, 0, 0};
    if (turnToLastPoint) {
      if (!playerPoints) playerPoints = PlayerPoints::Instance(e);
      const PointControl* last = playerPoints && !playerPoints->playerPointList.empty()
                                     ? playerPoints->playerPointList.back().Get()
                                     : nullptr;
      // Takes the view of the path's last point; without a path the camera keeps its present
      // angles. The other mode only tilts it by 3 degrees.
      euler = last ? last->GetTransform().EulerAngles() : c.EulerAngles();
    }
    // One unit along the view, and one unit up in the y tween: a camera at (0, 2, 0) looking along
    // +z ends at (0, 3, 1).
    const Vec3 to = c.Position() + c.Forward();
    // The joined tweens run together, so this part lasts as long as the longest, the 0.5 s rise.
    // The chest's own steps start after it.
    show.Append(tweens.Rotate(c, euler, 0.3f).SetEase(engine::Ease::Linear))
        .Join(tweens.MoveX(c, to.x, 0.3f).SetEase(engine::Ease::Linear))
        .Join(tweens.MoveZ(c, to.z, 0.3f).SetEase(engine::Ease::Linear))
        .Join(tweens.MoveY(c, to.y + 1, 0.5f).SetEase(engine::Ease::Linear));
  }
  engine::Transform& self = GetTransform();
  // Scale and height are captured before anything moves, so the later steps return to exactly
  // these values.
  const Vec3 scale = self.LocalScale();
  const float y = self.Position().y;
  // A full extra turn ends on the starting angle, so it needs FastBeyond360; a shortest-path
  // rotation would show nothing.
  const Vec3 spin = self.EulerAngles() + Vec3{0, 360, 0};
  auto shake = [this](float amount) {
    if (CameraMovement* camera = CameraMovement::Instance(GetEngine())) camera->CameraShake(amount);
  };
  // The steps before ChestTrigger last 0.2 + 0.2 + 0.5 + 0.4 + 0.2 + 0.2 = 1.7 s. lidOpens below
  // repeats that sum by hand, so a changed duration must be changed in both places.
  show.Append(tweens.Scale(self, scale * 1.2f, 0.2f))
      .Append(tweens.Scale(self, scale, 0.2f))
      .Append(tweens.MoveY(self, y + 1, 0.5f))
      .Append(tweens.Rotate(self, spin, 0.4f, engine::RotateMode::FastBeyond360).SetEase(engine::Ease::Linear))
      .Append(tweens.MoveY(self, y, 0.2f))
      .AppendCallback([shake] { shake(0.2f); })
      .Append(tweens.MoveY(self, y + 0.2f, 0.2f))
      .AppendCallback([this] { ChestTrigger(); })
      .Append(tweens.MoveY(self, y, 0.1f))
      .AppendCallback([shake] { shake(0.05f); });
  if (!turnToLastPoint && chestText) {
    // The blueprint's caption comes up 1.5 s after the lid opens.
    const float lidOpens = (cam ? 0.5f : 0.0f) + 0.4f + 0.5f + 0.4f + 0.2f + 0.2f;
    engine::Ref<engine::Object> text = chestText;
    // With a camera the caption starts at 2.2 + 1.5 = 3.7 s, without one at 3.2 s.
    tweens.DelayedCall(this, lidOpens + 1.5f, [text] {
      if (!text) return;
      if (auto* a = text->GetComponent<engine::Animator>()) a->SetEnabled(true);
    });
  }
}

void Barrow::BoltChestOpening() {
  Log().Info("Barrow: BoltChestOpening");
  engine::TweenManager& tweens = GetEngine().Tweens();
  tweens.DelayedCall(this, 0.2f, [this] {
    ChestAnimation(true);
    GetEngine().Tweens().DelayedCall(this, 1.0f, [this] { PlaySound(41); });
  });
  // With a camera the lid is triggered at 0.2 + 2.2 = 2.4 s, so the bolts appear just after it.
  // This delay is independent of the sequence and must follow if its timing changes.
  tweens.DelayedCall(this, 2.5f, [this] {
    if (boltParent) {
      boltParent->SetActive(true);
    } else {
      Log().Warning("Barrow: the bolt chest has no bolts to show");
    }
  });
}

void Barrow::BluePrintChestOpening() {
  engine::Engine& e = GetEngine();
  Log().Info(std::string("BluePrintChestOpening ") + HandName(bluePrintHandType));
  engine::TweenManager& tweens = e.Tweens();
  tweens.DelayedCall(this, 0.2f, [this] {
    ChestAnimation(false);
    GetEngine().Tweens().DelayedCall(this, 1.0f, [this] { PlaySound(40); });
  });
  if (!objectManagerNew) objectManagerNew = ObjectManagerNew::Instance(e);
  // The blueprint's face: a hand outside the designer's list shows the model's own.
  engine::Transform* sheet = bluePrintParent ? bluePrintParent->GetTransform().GetChild(0) : nullptr;
  engine::Renderer* skin = sheet ? sheet->GetObject().GetComponent<engine::Renderer>() : nullptr;
  const auto* textures = objectManagerNew ? &objectManagerNew->bluePrintList : nullptr;
  // The hand id, the texture list and the second material slot are all checked before indexing; if
  // one fails, the sheet keeps its face and the opening goes on.
  if (skin && textures && bluePrintHandType >= 0 && static_cast<size_t>(bluePrintHandType) < textures->size() &&
      skin->SharedMaterials().size() > 1 && skin->SharedMaterials()[1]) {
    // The texture is written into a shared material, so other renderers using that material show
    // it too.
    skin->SharedMaterials()[1]->SetMainTexture((*textures)[static_cast<size_t>(bluePrintHandType)]);
  } else {
    Log().Warning("Barrow: no blueprint face for hand " + std::to_string(bluePrintHandType));
  }
  // Counted from the call: the sheet grows at 2.0 s, its animator starts at 2.3 s and the market
  // opens at 3.8 s. The nested calls make each stage wait for the one before.
  tweens.DelayedCall(this, 2.0f, [this] {
    if (!bluePrintParent) return;
    engine::TweenManager& tw = GetEngine().Tweens();
    engine::Transform& sheetParent = bluePrintParent->GetTransform();
    tw.Scale(sheetParent, 1.0f, 0.4f).SetEase(engine::Ease::Linear);
    // Without a show point the sheet grows where it is.
    if (objectManagerNew && objectManagerNew->bluePrintShowTransform) {
      tw.Move(sheetParent, objectManagerNew->bluePrintShowTransform->GetTransform().Position(), 0.4f)
          .SetEase(engine::Ease::InOutQuart);
    }
    // Starts 0.1 s before the grow and move tweens have finished.
    tw.DelayedCall(this, 0.3f, [this] {
      if (!bluePrintParent) return;
      if (auto* a = bluePrintParent->GetComponent<engine::Animator>()) a->SetEnabled(true);
      GetEngine().Tweens().DelayedCall(this, 1.5f, [this] {
        if (MarketController* market = GetEngine().FindObjectOfType<MarketController>(true)) {
          market->OpenMarket();
        } else {
          Log().Warning("Barrow: no market to show the blueprint in");
        }
      });
    });
  });
}

// --- Golden drones (their offer lives elsewhere) -------------------------------------------------

void Barrow::GoldenDroneTrigger() {
  // The prop component must sit on this same object; children are not searched.
  if (auto* drone = GetComponent<GoldenDroneProp>()) {
    drone->GoldenDroneTrigger();
  } else {
    Log().Error("Barrow: the golden drone " + GetObject().Name() + " has no GoldenDroneProp");
  }
}
void Barrow::GoldenDroneMachineClickOutSide() {
  // Passes the outside click on to the same component, and only logs an error when it is absent.
  if (auto* drone = GetComponent<GoldenDroneProp>()) {
    drone->GoldenDroneMachineClickOutSide();
  } else {
    Log().Error("Barrow: the machine drone " + GetObject().Name() + " has no GoldenDroneProp");
  }
}

}  // namespace game
