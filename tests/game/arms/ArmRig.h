/*
 * Builds the whole arm scene in the fixture's constructor, then gives tests short calls to place
 * robots, feed the finger, step frames and read results. A press is fed to the input service and
 * taken up by the arm controllers as the engine steps; when a flying hand's trigger meets a
 * robot's hips, TouchReporter passes the touch to that arm's TriggerEnemy. The order of
 * construction matters: ObjectManagerNew and the player base come first, then the arms that hang
 * on them, then one frame, then the set-ups. The level is not started here, so a test that needs
 * play calls StartLevel itself.
 */
#pragma once
// A small arm rig built in code: the registry, the player base with its turn keeper, two arms
// (pivot, arm body, hand, ten hand models, damage objects, a bone chain), a main camera at
// the origin looking along +z, and robot stand-ins made of the current robot components.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BoneChain.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/GameTypes.h"
#include "game/arms/ArmOrderController.h"
#include "game/arms/BaseArmController.h"
#include "game/arms/BoneChainMarker.h"
#include "game/arms/ChangeHandObject.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/arms/LeftHandControllerNew.h"
#include "game/arms/RightArmControllerNew.h"
#include "game/arms/RightHandControllerNew.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/VibrationController.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/Barrow.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyPieceNew.h"

namespace armtest {

constexpr float kFrame = 1.0f / 60.0f;

/// A robot's body part reports the hand that touches it, as the robots do.
class TouchReporter : public engine::Component {
  ENGINE_COMPONENT(TouchReporter)
 public:
  // Both are null until MakeRobot fills them in, and a touch by an arm that is null here is
  // dropped.
  game::ArmControllerNew* right = nullptr;
  game::ArmControllerNew* left = nullptr;
  void OnTriggerEnter(engine::Collider& other) override {
    auto* piece = GetComponent<game::EnemyPieceNew>();
    if (!piece) return;
    // The hand controller on the touching object tells which arm it belongs to. Colliders without
    // one, such as the damage objects, give null and are ignored.
    game::ArmControllerNew* arm = other.GetObject().GetComponent<game::RightHandControllerNew>() ? right
                                  : other.GetObject().GetComponent<game::LeftHandControllerNew>() ? left
                                                                                                  : nullptr;
    // The touch counts only while the arm has isClick set; without that test a hand that merely
    // overlaps the robot would report a strike.
    if (arm && arm->isClick) arm->TriggerEnemy(&GetObject(), piece->GetEnemyInfoNew(), piece);
  }
};

// Plain pointers to objects that live in the engine, filled by MakeRobot. A copy refers to the
// same robot, and holding one does not keep the robot alive.
struct Robot {
  engine::Object* root = nullptr;
  game::EnemyInfoNew* info = nullptr;
  engine::Object* hips = nullptr;
  engine::Rigidbody* hipsRb = nullptr;
  engine::ConfigurableJoint* hipsJoint = nullptr;
  engine::RagdollPuppet* puppet = nullptr;
  engine::Object* arm = nullptr;  ///< a limb part with its own capsule
};

class ArmRig : public ::testing::Test {
 protected:
  ArmRig() {
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    e.Log().SetCapture(true);
    game::RegisterGameTypes(e);
    engine::Object* hubObject = e.CreateObject("GameManager");
    hub = hubObject->AddComponent<game::GameManager>();
    hubObject->AddComponent<game::VibrationController>();
    engine::Object* recordHolder = e.CreateObject("Hub");
    record = recordHolder->AddComponent<game::ZefkoPrefabGorvane>();
    record->gameData = std::make_shared<game::GameDatasGorvane>();
    // One entry for each of the ten hand models that MakeArm builds.
    record->gameData->machineHandData.resize(10);

    engine::Object* cam = e.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    // One unit up, level with the arm pivots, so a robot placed at {0, 1, 6} stands straight ahead
    // in the middle of the view.
    cam->GetTransform().SetPosition({0, 1, 0});
    camera = cam->AddComponent<engine::Camera>();

    om = e.CreateObject("ObjectManager")->AddComponent<game::ObjectManagerNew>();
    base = e.CreateObject("PlayerBase");
    om->playerBase = base;
    order = base->AddComponent<game::ArmOrderController>();
    baseArm = base->AddComponent<game::BaseArmController>();
    base->AddComponent<game::ChangeHandObject>();
    engine::Object* ortho = e.CreateObject("OrthoCamera", &base->GetTransform());
    auto* orthoCam = ortho->AddComponent<engine::Camera>();
    orthoCam->orthographic = true;
    orthoCam->SetEnabled(false);
    om->orthoCamera = ortho;
    om->moveHelperTransform = e.CreateObject("MoveHelper", &base->GetTransform());
    om->rightTempShootHelper = e.CreateObject("RightTemp");
    om->leftTempShootHelper = e.CreateObject("LeftTemp");
    engine::Object* texts = e.CreateObject("HitTexts", &base->GetTransform());
    for (int i = 0; i < 7; ++i) e.CreateObject("Text" + std::to_string(i), &texts->GetTransform())->SetActive(false);
    om->hitTextController = texts;
    for (int i = 0; i < 10; ++i) {
      engine::Object* fx = e.CreateObject("HitFx" + std::to_string(i));
      om->hitParticleList.push_back(fx);
    }
    om->electricalParticle = e.CreateObject("SparkFx");
    om->blitzElectricalParticle = e.CreateObject("BlitzFx");
    // The arms come after om and base are set, since MakeArm hangs each arm below base and enters
    // its parts in om.
    right = MakeArm<game::RightArmControllerNew>(false);
    left = MakeArm<game::LeftArmControllerNew>(true);
    // The arms' start steps run before the first update; the set-ups take their hands 0.2 s in.
    e.Step(kFrame);
    right->SetUpRightArm();
    left->SetUpLeftArm();
    // Runs 0.1 s past the moment the hands are taken, so a test starts with both arms ready.
    e.StepSeconds(0.3f, kFrame);
  }

  // Builds one arm below the player base, enters its parts in om and returns its controller.
  // isLeft chooses the names, the side, the hand controller and the om fields, and nothing ties it
  // to the template argument, so the caller must pass a matching pair.
  template <class Arm>
  Arm* MakeArm(bool isLeft) {
    const std::string S = isLeft ? "Left" : "Right";
    engine::Object* pivot = e.CreateObject(S + "ArmPivot", &base->GetTransform());
    pivot->GetTransform().SetLocalPosition({isLeft ? -0.6f : 0.6f, 1, 0});
    engine::Object* armObject = e.CreateObject(S + "Arm", &pivot->GetTransform());
    auto* body = armObject->AddComponent<engine::Rigidbody>();
    // Without gravity and with its rotation frozen, the arm keeps its height and heading in
    // flight; a sag or a spin would carry the hand off its target.
    body->useGravity = false;
    body->constraints = engine::RigidbodyConstraints::FreezeRotation;
    engine::Object* grand = e.CreateObject(S + "HandGrandParent", &armObject->GetTransform());
    grand->GetTransform().SetLocalPosition({0, 0, 1});
    engine::Object* hand = e.CreateObject(S + "Hand", &grand->GetTransform());
    // Keeps the player's own hand from stopping a ray that is meant for the robot behind it. The
    // damage objects below get the same layer.
    hand->SetLayer(engine::kLayerIgnoreRaycast);
    auto* capsule = hand->AddComponent<engine::CapsuleCollider>();
    // As a trigger the hand passes into the robot without pushing it, and the contact arrives as
    // the OnTriggerEnter that TouchReporter waits for.
    capsule->isTrigger = true;
    capsule->radius = 0.25f;
    auto* handBody = hand->AddComponent<engine::Rigidbody>();
    // A kinematic body follows the arm it hangs under instead of being simulated, yet joints can
    // still connect to it, as a grab does with the hips.
    handBody->isKinematic = true;
    handBody->useGravity = false;
    if (isLeft) {
      hand->AddComponent<game::LeftHandControllerNew>();
    } else {
      hand->AddComponent<game::RightHandControllerNew>();
    }
    engine::Object* handParent = e.CreateObject(S + "HandParent", &grand->GetTransform());
    for (int i = 0; i < 10; ++i) {
      engine::Object* model = e.CreateObject("Hand" + std::to_string(i), &handParent->GetTransform());
      model->AddComponent<engine::Animator>();
      engine::Object* mesh = e.CreateObject("Mesh", &model->GetTransform());
      // The four materials are made anew for each model, so a change to one model's material does
      // not show on another.
      mesh->AddComponent<engine::SkinnedMeshRenderer>()->SetMaterials(
          {std::make_shared<engine::Material>("own0"), std::make_shared<engine::Material>("own1"),
           std::make_shared<engine::Material>("own2"), std::make_shared<engine::Material>("own3")});
      engine::Object* second = e.CreateObject("Second", &model->GetTransform());
      second->AddComponent<engine::SkinnedMeshRenderer>();
      e.CreateObject("Detail", &model->GetTransform());
      e.CreateObject("Point", &model->GetTransform());
      e.CreateObject("Gold1", &model->GetTransform())->SetActive(false);
      e.CreateObject("Gold2", &model->GetTransform())->SetActive(false);
      model->SetActive(false);
    }
    engine::Object* damage = e.CreateObject(S + "DamageObject", &armObject->GetTransform());
    damage->SetLayer(engine::kLayerIgnoreRaycast);
    damage->AddComponent<engine::BoxCollider>()->isTrigger = true;
    engine::Object* edge = e.CreateObject("Edge", &damage->GetTransform());
    edge->SetLayer(engine::kLayerIgnoreRaycast);
    edge->AddComponent<engine::CapsuleCollider>()->isTrigger = true;
    engine::Object* chain = e.CreateObject(S + "BoneChain", &armObject->GetTransform());
    chain->AddComponent<engine::BoneChain>()->SetEnabled(false);
    // Moves down with each bone, so every bone is the child of the one before: a chain 30 deep,
    // not 30 siblings.
    engine::Transform* at = &chain->GetTransform();
    for (int i = 0; i < 30; ++i) {
      engine::Object* bone = e.CreateObject("Bone" + std::to_string(i), at);
      bone->AddComponent<game::BoneChainMarker>();
      at = &bone->GetTransform();
    }
    if (isLeft) {
      om->leftArmPivot = pivot, om->leftArm = armObject, om->leftHand = hand, om->leftHandParent = handParent;
      om->leftDamageObject = damage, om->leftBoneChain = chain, om->leftHandGrandParent = grand;
    } else {
      om->rightArmPivot = pivot, om->rightArm = armObject, om->rightHand = hand, om->rightHandParent = handParent;
      om->rightDamageObject = damage, om->rightBoneChain = chain, om->rightHandGrandParent = grand;
    }
    // The controller is added last, when the arm's parts exist and om already points to them.
    return armObject->AddComponent<Arm>();
  }

  /// A robot stand-in whose hips (a capsule body part) stand at `at`.
  Robot MakeRobot(engine::Vec3 at, float health = 100, bool boss = false) {
    Robot r;
    r.root = e.CreateObject("Robot");
    engine::Object* character = e.CreateObject("Character", &r.root->GetTransform());
    r.info = character->AddComponent<game::EnemyInfoNew>();
    r.info->healtValue = health;
    r.info->isBoos = boss;
    engine::Object* ragdoll = e.CreateObject("Ragdoll", &r.root->GetTransform());
    r.puppet = ragdoll->AddComponent<engine::RagdollPuppet>();
    r.hips = e.CreateObject("mixamorig:Hips", &ragdoll->GetTransform());
    r.hips->GetTransform().SetPosition(at);
    r.hipsRb = r.hips->AddComponent<engine::Rigidbody>();
    // Without gravity and kinematic, the robot stays exactly where it was placed until a test aims
    // at it. A test that measures how the hips are pulled has to clear isKinematic first.
    r.hipsRb->useGravity = false;
    r.hipsRb->isKinematic = true;
    auto* capsule = r.hips->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.35f;
    capsule->height = 1.6f;
    r.hipsJoint = r.hips->AddComponent<engine::ConfigurableJoint>();
    auto* piece = r.hips->AddComponent<game::EnemyPieceNew>();
    piece->pieceProperty = 9;
    piece->enemyInfoNew = r.info;
    auto* reporter = r.hips->AddComponent<TouchReporter>();
    // The reporter needs both arms, which the constructor has already made.
    reporter->right = right;
    reporter->left = left;
    r.arm = e.CreateObject("LeftArm", &ragdoll->GetTransform());
    // For a robot at {0, 1, 6} the limb sits at {0.8, 1.3, 6}. The offset of 0.8 is more than both
    // radii together (0.35 + 0.15), so a press can aim at one part without meeting the other. The
    // limb has a collider and a piece but no TouchReporter, so a hand that touches it reports
    // nothing.
    r.arm->GetTransform().SetPosition(at + engine::Vec3{0.8f, 0.3f, 0});
    r.arm->AddComponent<engine::CapsuleCollider>()->radius = 0.15f;
    auto* armPiece = r.arm->AddComponent<game::EnemyPieceNew>();
    armPiece->pieceProperty = 4;
    armPiece->enemyInfoNew = r.info;
    // The info sits under Character and the body under Ragdoll, so the two are linked by hand
    // here.
    r.info->hipsRigidBody = r.hipsRb;
    r.info->robotRagdollController = r.puppet;
    return r;
  }

  // Gives the point to press for a place in the world. The depth is dropped, so the place must lie
  // in front of the camera for the result to mean anything.
  engine::Vec2 ScreenOf(engine::Vec3 world) const {
    const engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Press, Release and MoveTo only feed an event and advance no time; a test has to step before it
  // can see the effect.
  void Press(engine::Vec2 at) { e.Service<engine::Input>().Feed(engine::InputEvent::Press(at)); }
  void Release() { e.Service<engine::Input>().Feed(engine::InputEvent::Release()); }
  void MoveTo(engine::Vec2 at) { e.Service<engine::Input>().Feed(engine::InputEvent::Move(at)); }
  void Frames(int n) { e.StepFrames(n, kFrame); }
  /// A press on `at` and its release `framesDown` frames later.
  void Tap(engine::Vec2 at, int framesDown = 2) {
    // With the default of 2 the finger is down for about 0.033 s, far too short for a hold; a
    // large framesDown turns the tap into one. The last frame lets the release be handled before
    // the call returns.
    Press(at);
    Frames(framesDown);
    Release();
    Frames(1);
  }
  void StartLevel() { hub->IsGameStarted = true; }
  // Counts exact name matches, whether active or not. Objects queued for destruction are left out,
  // since they can still be in the list until the engine removes them.
  int CountObjects(const std::string& name) const {
    int n = 0;
    for (const auto& o : e.Objects()) n += (o->Name() == name && !o->DestroyQueued()) ? 1 : 0;
    return n;
  }
  // Covers the whole record, so a test that asks about one action compares the count before and
  // after it.
  int HapticCount() { return static_cast<int>(e.Service<engine::Haptics>().Record().size()); }
  /// Steps frames until `done` or `maxFrames`; true when done.
  template <class F>
  bool StepUntil(F done, int maxFrames = 300) {
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step, so that frame counts too. The default of 300 frames is 5 s.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      e.Step(kFrame);
    }
    return done();
  }
  float Z(const game::ArmControllerNew* arm) const { return arm->ArmZ(); }

  engine::Engine e;
  // These point to objects inside e and are set in the constructor; the fixture deletes none of
  // them itself.
  game::GameManager* hub = nullptr;
  game::ZefkoPrefabGorvane* record = nullptr;
  engine::Camera* camera = nullptr;
  game::ObjectManagerNew* om = nullptr;
  engine::Object* base = nullptr;
  game::ArmOrderController* order = nullptr;
  game::BaseArmController* baseArm = nullptr;
  game::RightArmControllerNew* right = nullptr;
  game::LeftArmControllerNew* left = nullptr;
};

}  // namespace armtest
