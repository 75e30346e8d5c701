// The older arm and input components scenes may still carry: the sideways runner's band and
// easing, the stacked arm's chain, the iron-collecting hand, the drag box and the trailing
// damage object.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/PointerPicking.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/GameTypes.h"
#include "game/arms/ArmOldController.h"
#include "game/arms/DamageObjectController.h"
#include "game/arms/IronPiece.h"
#include "game/arms/LeftHandCollider.h"
#include "game/arms/MouseDrag.h"
#include "game/arms/PlayerMovementController.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/robots/RobotMarkers.h"
#include "game/robots/EnemyPieceNew.h"

namespace {

// Builds a small engine scene for a test, drives it with input events, hub flags or direct calls,
// steps it in fixed frames and reads back poses, velocities and flags. The base fixture makes the
// hub, the main camera and both registries, and the derived fixtures then add the component under
// test and step once so that it has started before the test body runs. Input that is fed takes
// effect in the following Step, so a Feed is paired with one. The hub's IsGameStarted and
// IsGameFinish open and close the run, the finger's push and the link chain, which is why many
// tests set them first.
constexpr float kFrame = 1.0f / 60.0f;

// The tolerance holds for each axis on its own, not for the distance between the points. A failure
// is reported from inside this helper, so `what` has to tell which check it came from.
void ExpectNear(engine::Vec3 got, engine::Vec3 want, float tol, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

/// An engine with the hub, a main camera at the origin looking along +z, and both registries.
class OldArmTest : public ::testing::Test {
 protected:
  // Log capture stays on while stderr is silenced, because some tests look for a warning through
  // Log().Contains.
  OldArmTest() {
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    e.Log().SetCapture(true);
    game::RegisterGameTypes(e);
    hub = e.CreateObject("GameManager")->AddComponent<game::GameManager>();
    engine::Object* cam = e.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<engine::Camera>();
    engine::Object* managers = e.CreateObject("ObjectManager");
    oldRegistry = managers->AddComponent<game::ObjectManager>();
    registry = managers->AddComponent<game::ObjectManagerNew>();
  }
  // Turns a world point into the pixel position that input events carry and drops the depth. It
  // suits points in front of the camera, such as those at z = 6 used below.
  engine::Vec2 ScreenOf(engine::Vec3 world) const {
    const engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  engine::Input& In() { return e.Service<engine::Input>(); }

  engine::Engine e;
  game::GameManager* hub = nullptr;
  engine::Camera* camera = nullptr;
  game::ObjectManager* oldRegistry = nullptr;
  game::ObjectManagerNew* registry = nullptr;
};

// --- PlayerMovementController -----------------------------------------------------------------

class PlayerMovementTest : public OldArmTest {
 protected:
  // The orthographic camera is registered before the mover is added and first stepped. It is
  // disabled, yet its conversion from screen to world still works, so it can measure the finger
  // without being the scene's view.
  PlayerMovementTest() {
    engine::Object* ortho = e.CreateObject("OrthoCamera");
    ortho->GetTransform().SetPosition({0, 0, -10});
    orthoCam = ortho->AddComponent<engine::Camera>();
    orthoCam->orthographic = true;
    orthoCam->SetEnabled(false);
    oldRegistry->orthoCamera = orthoCam;
    player = e.CreateObject("Player");
    body = player->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    mover = player->AddComponent<game::PlayerMovementController>();
    e.Step(kFrame);
  }
  // The camera is not rotated, so for an orthographic view the x found does not depend on depth,
  // and passing z = 0 is enough.
  float WorldX(engine::Vec2 screen) const { return orthoCam->ScreenToWorldPoint({screen.x, screen.y, 0}).x; }

  engine::Camera* orthoCam = nullptr;
  engine::Object* player = nullptr;
  engine::Rigidbody* body = nullptr;
  game::PlayerMovementController* mover = nullptr;
};

// The level has not started here, so no run or finger push mixes with the clamp. With the default
// band of -5 to 5, -9 comes back as -5 and 12 as 5, while 1.5 and the two ends themselves are left
// as they are.
TEST_F(PlayerMovementTest, XStaysInsideTheBandWhateverMovesTheBody) {
  struct Case {
    float x, want;
  };
  const std::vector<Case> cases = {{-9, -5}, {-5, -5}, {1.5f, 1.5f}, {5, 5}, {12, 5}};
  for (const Case& c : cases) {
    player->GetTransform().SetPosition({c.x, 2, 3});
    e.Step(kFrame);
    EXPECT_FLOAT_EQ(player->GetTransform().Position().x, c.want) << "from x " << c.x;
    EXPECT_NEAR(player->GetTransform().Position().y, 2, 1e-3f) << "y is not touched";
  }
  // A band authored the wrong way round still holds the body between its ends.
  mover->clampX = {3, -3};
  // Between the ends 3 and -3, a body at -7 is brought to the nearer one, -3.
  player->GetTransform().SetPosition({-7, 0, 0});
  e.Step(kFrame);
  EXPECT_FLOAT_EQ(player->GetTransform().Position().x, -3);
}

// The expected values count one easing per Step(0.02f), so these steps differ from kFrame on
// purpose: a changed step length would change how many easings happen.
TEST_F(PlayerMovementTest, VelocityEasesTowardTheRunAndStopsWhenTheLevelIsNotRunning) {
  body->SetVelocity({0, 1, 0});
  e.Step(0.02f);
  EXPECT_NEAR(body->Velocity().z, 0, 1e-4f) << "not started: no run";
  EXPECT_NEAR(body->Velocity().y, 1, 1e-4f) << "the fall speed is kept";

  hub->IsGameStarted = true;
  // The velocity is set again so that the easing starts from z = 0, where wantZ starts too.
  body->SetVelocity({0, 1, 0});
  float wantZ = 0;
  for (int step = 1; step <= 3; ++step) {
    e.Step(0.02f);
    // Each step closes a tenth of the gap to the run speed of 5: 0.5 after the first step, 0.95
    // after the second and 1.355 after the third.
    wantZ += (5 - wantZ) * 0.1f;
    EXPECT_NEAR(body->Velocity().z, wantZ, 1e-3f) << "10 % of the way per step, step " << step;
    EXPECT_NEAR(body->Velocity().y, 1, 1e-3f);
  }

  // IsGameStarted is still true, so the finish flag wins over it. The forward speed drops from
  // about 1.355 to 0 in a single step, where easing by a tenth would have left about 1.22.
  hub->IsGameFinish = true;
  e.Step(0.02f);
  ExpectNear(body->Velocity(), {0, 1, 0}, 1e-4f, "a finished level halts the run but not the fall");
}

// The push is five times the world distance from the remembered point to the finger, and the point
// moves only after the push has been worked out. If the finger travelled 1 world unit, the offsets
// would read 5, then 4.5, then 4.05.
TEST_F(PlayerMovementTest, TheFingerPushesSidewaysWithARememberedPointThatCatchesUp) {
  hub->IsGameStarted = true;
  const engine::Vec2 from{200, 400}, to{300, 400};
  In().Feed(engine::InputEvent::Press(from));
  e.Step(kFrame);
  In().Feed(engine::InputEvent::Move(to));
  e.Step(kFrame);
  const float moved = WorldX(to) - WorldX(from);
  // If both screen points mapped to nearly the same x, the checks below would hold for an offset
  // of 0 and prove nothing.
  ASSERT_GT(moved, 0.1f);
  EXPECT_NEAR(mover->offset.x, moved * 5, 1e-3f);
  // The remembered point moved 10 % toward the finger, so a still finger pushes less.
  e.Step(kFrame);
  EXPECT_NEAR(mover->offset.x, moved * 0.9f * 5, 1e-3f);
  e.Step(kFrame);
  EXPECT_NEAR(mover->offset.x, moved * 0.81f * 5, 1e-3f);

  In().Feed(engine::InputEvent::Release());
  e.Step(kFrame);
  EXPECT_FLOAT_EQ(mover->offset.x, 0) << "a release stops the push";

  // Before the level starts the finger does nothing.
  hub->IsGameStarted = false;
  // A new press is needed because the release above ended the earlier touch; this way the level
  // flag is what keeps the offset at 0.
  In().Feed(engine::InputEvent::Press(from));
  e.Step(kFrame);
  In().Feed(engine::InputEvent::Move(to));
  e.Step(kFrame);
  EXPECT_FLOAT_EQ(mover->offset.x, 0);
}

// Uses the base fixture, which leaves the registry's orthoCamera unset. The level is started so
// that the zero offset comes from the absent camera and not from the level gate.
TEST_F(OldArmTest, ARunnerWithoutTheOrthographicCameraIgnoresTheFingerAndSaysSo) {
  auto* mover = e.CreateObject("Player")->AddComponent<game::PlayerMovementController>();
  hub->IsGameStarted = true;
  e.Step(kFrame);
  In().Feed(engine::InputEvent::Press({100, 100}));
  e.Step(kFrame);
  In().Feed(engine::InputEvent::Move({300, 100}));
  e.Step(kFrame);
  EXPECT_FLOAT_EQ(mover->offset.x, 0);
  EXPECT_TRUE(e.Log().Contains("orthoCamera", engine::LogLevel::Warning));
}

// --- ArmOldController -------------------------------------------------------------------------

class ArmOldTest : public OldArmTest {
 protected:
  // The links are created in stack order under the root before the arm is added, since the arm
  // gathers them as its children. Their x and z values all differ, so a copied pose shows which
  // link it came from.
  ArmOldTest() {
    engine::Object* root = e.CreateObject("OldArm");
    const std::vector<engine::Vec3> at = {{1, 0, 4}, {0, 0.5f, 0}, {-1, 1, -1}, {-2, 1.5f, -2}};
    for (size_t i = 0; i < at.size(); ++i) {
      engine::Object* link = e.CreateObject("Link" + std::to_string(i), &root->GetTransform());
      link->GetTransform().SetLocalPosition(at[i]);
      links.push_back(link);
    }
    arm = root->AddComponent<game::ArmOldController>();
    e.Step(kFrame);
  }
  engine::Vec3 Local(int i) const { return links[static_cast<size_t>(i)]->GetTransform().LocalPosition(); }

  game::ArmOldController* arm = nullptr;
  std::vector<engine::Object*> links;
};

// In each frame a link takes x from the link before it and z less 0.01, which is how link 1 gets 4
// - 0.01 = 3.99. The values read are those from the start of the frame: link 3 first gets link 2's
// old x of -1. If new values were passed on within one frame, the whole stack would jump to x = 1
// at once.
TEST_F(ArmOldTest, TheStackTrailsItsFirstLinkOneLinkPerFrame) {
  EXPECT_EQ(arm->children.size(), 4u);
  ExpectNear(arm->firstLocalPosition, {1, 0, 4}, 1e-6f, "first link's pose taken at start");
  ExpectNear(Local(1), {0, 0.5f, 0}, 1e-6f, "the level has not started: nothing moves");

  hub->IsGameStarted = true;
  e.Step(kFrame);
  // Each link took what the link before it had at the start of the frame; y stays its own.
  ExpectNear(Local(0), {1, 0, 4}, 1e-6f, "the head");
  ExpectNear(Local(1), {1, 0.5f, 3.99f}, 1e-5f, "link 1");
  ExpectNear(Local(2), {0, 1, -0.01f}, 1e-5f, "link 2");
  ExpectNear(Local(3), {-1, 1.5f, -1.01f}, 1e-5f, "link 3");
  e.StepFrames(2, kFrame);
  // The head's pose has passed through three links by now, losing 0.01 at each, so z is 4 - 0.03 =
  // 3.97.
  ExpectNear(Local(3), {1, 1.5f, 3.97f}, 1e-5f, "after three frames the tail has caught up");

  hub->IsGameFinish = true;
  // The head is moved after the finish so that a chain still running would show: link 1 would go
  // to x = -3 and z = -0.01.
  links[0]->GetTransform().SetLocalPosition({-3, 0, 0});
  e.Step(kFrame);
  ExpectNear(Local(1), {1, 0.5f, 3.99f}, 1e-5f, "a finished level freezes the stack");
}

// The two parts differ only in their marker component and in which side they stand on. The finger
// is pressed on the newer part and slides to the older one without a release, so this also shows
// that the pick is made while the finger is held and not just on the press.
TEST_F(ArmOldTest, AHeldFingerPicksOnlyTheOlderRobotsBodyParts) {
  hub->IsGameStarted = true;
  engine::Object* newer = e.CreateObject("NewerPart");
  newer->GetTransform().SetPosition({-1.5f, 0, 6});
  newer->AddComponent<engine::BoxCollider>();
  newer->AddComponent<game::EnemyPieceNew>();
  engine::Object* older = e.CreateObject("OlderPart");
  older->GetTransform().SetPosition({1.5f, 0, 6});
  older->AddComponent<engine::BoxCollider>();
  older->AddComponent<game::EnemyPiece>();
  e.Step(kFrame);

  In().Feed(engine::InputEvent::Press(ScreenOf({-1.5f, 0, 6})));
  e.Step(kFrame);
  EXPECT_FALSE(arm->targetPiece) << "the newer robots are not this arm's";
  In().Feed(engine::InputEvent::Move(ScreenOf({1.5f, 0, 6})));
  e.Step(kFrame);
  EXPECT_EQ(arm->targetPiece.Get(), older);
  EXPECT_TRUE(arm->isShoot);
}

// The place is taken as soon as the component is added, before any step. When the first arm goes,
// the second is not promoted: Instance gives null until a newly added arm claims the empty place.
TEST_F(OldArmTest, TheFirstOldArmKeepsThePlaceUntilItIsGone) {
  auto* first = e.CreateObject("A")->AddComponent<game::ArmOldController>();
  auto* second = e.CreateObject("B")->AddComponent<game::ArmOldController>();
  EXPECT_EQ(game::ArmOldController::Instance(e), first);
  e.Destroy(&first->GetObject());
  e.Step(kFrame);
  EXPECT_EQ(game::ArmOldController::Instance(e), nullptr) << "no dangling instance";
  auto* third = e.CreateObject("C")->AddComponent<game::ArmOldController>();
  EXPECT_EQ(game::ArmOldController::Instance(e), third);
  (void)second;
}

// --- LeftHandCollider -------------------------------------------------------------------------

class LeftHandTest : public OldArmTest {
 protected:
  // The registry's armature is set before the hand is added, because the hand takes its own
  // reference from there. Palm is child 0 of the hand, so the first load becomes child 1 and the
  // second child 2; the child counts in the tests rest on that.
  LeftHandTest() {
    oldRegistry->leftArmArmature = e.CreateObject("LeftArmature");
    handObject = e.CreateObject("LeftHand");
    handObject->GetTransform().SetPosition({0, 1, 2});
    e.CreateObject("Palm", &handObject->GetTransform());
    hand = handObject->AddComponent<game::LeftHandCollider>();
    e.Step(kFrame);
  }
  // Plain pointers into one load: the hand is given pieceBox and is expected to carry off root,
  // the parent of the piece. The engine owns the objects, so none of these may be used once the
  // load is destroyed.
  struct Load {
    engine::Object* root = nullptr;
    engine::Object* piece = nullptr;
    engine::BoxCollider* pieceBox = nullptr;
    engine::BoxCollider* plateBox = nullptr;
  };
  /// A load at `at`: an iron piece and a plain plate with box colliders, both off centre.
  Load MakeLoad(const std::string& name, engine::Vec3 at) {
    Load l;
    l.root = e.CreateObject(name);
    l.root->GetTransform().SetPosition(at);
    l.piece = e.CreateObject("Iron", &l.root->GetTransform());
    l.piece->GetTransform().SetLocalPosition({0.5f, 0, 0});
    l.pieceBox = l.piece->AddComponent<engine::BoxCollider>();
    l.piece->AddComponent<game::IronPiece>();
    engine::Object* plate = e.CreateObject("Plate", &l.root->GetTransform());
    plate->GetTransform().SetLocalPosition({0, -0.5f, 0.25f});
    l.plateBox = plate->AddComponent<engine::BoxCollider>();
    return l;
  }

  engine::Object* handObject = nullptr;
  game::LeftHandCollider* hand = nullptr;
};

// OnTriggerEnter is called directly, so no physical contact is needed. Reparenting and switching
// the colliders off happen within the call, while the slide to the origin and the trimming of
// children need time and are checked after stepping.
TEST_F(LeftHandTest, TakesTheLoadSettlesItAndKeepsTwoChildren) {
  EXPECT_EQ(hand->leftArmArmature.Get(), oldRegistry->leftArmArmature.Get());
  Load a = MakeLoad("LoadA", {3, 0, 5});
  e.Step(kFrame);
  hand->OnTriggerEnter(*a.pieceBox);
  EXPECT_EQ(a.root->GetTransform().Parent(), &handObject->GetTransform());
  EXPECT_FALSE(a.pieceBox->Enabled());
  EXPECT_FALSE(a.plateBox->Enabled()) << "every box collider of the load goes off";
  e.StepSeconds(0.35f, kFrame);
  ExpectNear(a.root->GetTransform().LocalPosition(), {}, 1e-4f, "the load sits at the hand's origin");
  ExpectNear(a.piece->GetTransform().LocalPosition(), {}, 1e-4f, "and its parts at the load's");
  ExpectNear(a.piece->GetTransform().Position(), {0, 1, 2}, 1e-4f, "in the hand");
  e.StepSeconds(0.3f, kFrame);
  EXPECT_EQ(handObject->GetTransform().ChildCount(), 2) << "two children are kept";

  Load b = MakeLoad("LoadB", {-3, 0, 5});
  // A Ref turns false once its object is destroyed, whereas the raw pointer in Load would dangle.
  // These let the test ask which load survived.
  const engine::Ref<engine::Object> aHeld = a.root, bHeld = b.root;
  e.Step(kFrame);
  hand->OnTriggerEnter(*b.pieceBox);
  EXPECT_EQ(handObject->GetTransform().ChildCount(), 3);
  e.StepSeconds(0.4f, kFrame);
  EXPECT_EQ(handObject->GetTransform().ChildCount(), 3) << "not before half a second";
  // Together with the 0.4 s before, this makes 0.55 s since the second load was taken, just past
  // the half second. The third child goes, so the newest load is lost and the earlier one stays.
  e.StepSeconds(0.15f, kFrame);
  EXPECT_EQ(handObject->GetTransform().ChildCount(), 2);
  EXPECT_FALSE(bHeld) << "child 2 went";
  EXPECT_TRUE(aHeld);
}

// Colliders that are still enabled show that a refusal comes before anything is switched off. The
// rider's parent is also the hand's parent, so hanging it on the hand would make each an ancestor
// of the other.
TEST_F(LeftHandTest, LeavesWhatItCannotTakeAlone) {
  // A collider without the iron marker.
  Load plain = MakeLoad("Plain", {3, 0, 5});
  e.Step(kFrame);
  hand->OnTriggerEnter(*plain.plateBox);
  EXPECT_EQ(plain.root->GetTransform().Parent(), nullptr);
  EXPECT_TRUE(plain.plateBox->Enabled());

  // An iron piece with no parent to carry.
  engine::Object* loose = e.CreateObject("Loose");
  auto* looseBox = loose->AddComponent<engine::BoxCollider>();
  loose->AddComponent<game::IronPiece>();
  // An iron piece whose parent holds the hand itself: taking it would fold the hierarchy.
  engine::Object* holder = e.CreateObject("Holder");
  handObject->GetTransform().SetParent(&holder->GetTransform());
  engine::Object* rider = e.CreateObject("Rider", &holder->GetTransform());
  auto* riderBox = rider->AddComponent<engine::BoxCollider>();
  rider->AddComponent<game::IronPiece>();
  e.Step(kFrame);
  hand->OnTriggerEnter(*looseBox);
  hand->OnTriggerEnter(*riderBox);
  EXPECT_TRUE(looseBox->Enabled());
  EXPECT_TRUE(riderBox->Enabled());
  EXPECT_EQ(handObject->GetTransform().Parent(), &holder->GetTransform());
  EXPECT_EQ(holder->GetTransform().Parent(), nullptr);
  EXPECT_TRUE(e.Log().Contains("no parent", engine::LogLevel::Warning));
}

// --- MouseDrag --------------------------------------------------------------------------------

class MouseDragTest : public OldArmTest {
 protected:
  // Picking is installed before the handle is made. DragTo presses at the handle's centre, which
  // lies inside the sphere collider of radius 0.3, so the press lands on it.
  MouseDragTest() {
    engine::InstallPointerPicking(e);
    target = e.CreateObject("Handle");
    target->GetTransform().SetPosition({0, 2, 6});
    target->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    drag = target->AddComponent<game::MouseDrag>();
    e.Step(kFrame);
  }
  /// Presses on the handle, drags to the screen point of `world`, and lets go.
  void DragTo(engine::Vec3 world) {
    In().Feed(engine::InputEvent::Press(ScreenOf(target->GetTransform().Position())));
    e.Step(kFrame);
    In().Feed(engine::InputEvent::Move(ScreenOf(world)));
    e.Step(kFrame);
    // No new input arrives in this frame: the pointer is held still, and the position that the
    // tests read must last through it and the release.
    e.Step(kFrame);
    In().Feed(engine::InputEvent::Release());
    e.Step(kFrame);
  }

  engine::Object* target = nullptr;
  game::MouseDrag* drag = nullptr;
};

// The box runs from -1.38 to 0.92 in x and from 1.3 to 3 in y, and z stays at 6. The axes are
// limited separately, so a drag toward (5, -5) ends in the corner (0.92, 1.3).
TEST_F(MouseDragTest, TheDraggedObjectFollowsTheMouseInsideItsBox) {
  struct Case {
    engine::Vec3 to, want;
  };
  const std::vector<Case> cases = {
      {{0.5f, 2.5f, 6}, {0.5f, 2.5f, 6}},
      {{4, 2, 6}, {0.92f, 2, 6}},
      {{-4, 2, 6}, {-1.38f, 2, 6}},
      {{0, 6, 6}, {0, 3, 6}},
      {{0, -2, 6}, {0, 1.3f, 6}},
      {{5, -5, 6}, {0.92f, 1.3f, 6}},
  };
  for (const Case& c : cases) {
    target->GetTransform().SetPosition({0, 2, 6});
    e.Step(kFrame);
    DragTo(c.to);
    ExpectNear(target->GetTransform().Position(), c.want, 1e-3f,
               "drag toward (" + std::to_string(c.to.x) + ", " + std::to_string(c.to.y) + ")");
  }
  // The last drag has already been released, so the selection outlives the drag.
  EXPECT_EQ(game::MouseDrag::SelectedObject(e), target) << "the dragged object is the selected one";
}

// The mode is shared and lasts from case to case, so the order matters: E turns dragging off and W
// brings it back. The last two cases press W as well, so that only their own flag can hold the
// handle still.
TEST_F(MouseDragTest, TurningModeAndSwitchedOffHandlesStayPut) {
  struct Case {
    const char* what;
    engine::Key key;
    bool deactivated, snapped, moves;
  };
  const std::vector<Case> cases = {
      {"turning mode", engine::Key::E, false, false, false},
      {"moving mode again", engine::Key::W, false, false, true},
      {"deactivated", engine::Key::W, true, false, false},
      {"snapped", engine::Key::W, false, true, false},
  };
  for (const Case& c : cases) {
    target->GetTransform().SetPosition({0, 2, 6});
    drag->deactivated = c.deactivated;
    drag->snapped = c.snapped;
    In().Feed(engine::InputEvent::KeyPress(c.key));
    e.Step(kFrame);
    In().Feed(engine::InputEvent::KeyRelease(c.key));
    e.Step(kFrame);
    DragTo({0.5f, 2.5f, 6});
    // The target lies inside the box, so a handle that moves reaches x = 0.5 and one that stays
    // put is still at 0.
    const bool moved = std::abs(target->GetTransform().Position().x - 0.5f) < 1e-3f;
    EXPECT_EQ(moved, c.moves) << c.what;
  }
  EXPECT_FALSE(game::MouseDrag::SharedMode(e).rotate);
}

// --- DamageObjectController -------------------------------------------------------------------

TEST_F(OldArmTest, TheDamageObjectIsPulledAheadOfTheHandAndTurnsWithThePivot) {
  // A turn of 90 degrees about y makes the pivot face +x, which a follower that ignored the pivot
  // and kept facing +z would not match.
  engine::Object* pivot = e.CreateObject("LeftArmPivot");
  pivot->GetTransform().SetRotation(engine::Quat::Euler({0, 90, 0}));
  engine::Object* handObject = e.CreateObject("LeftHand");
  handObject->GetTransform().SetPosition({1, 2, 3});
  registry->leftArmPivot = pivot;
  registry->leftHand = handObject;
  registry->leftArm = e.CreateObject("LeftArm");
  registry->rightHand = e.CreateObject("RightHand");
  registry->rightArmPivot = e.CreateObject("RightArmPivot");

  engine::Object* damage = e.CreateObject("LeftDamageObject");
  auto* body = damage->AddComponent<engine::Rigidbody>();
  // Gravity would add to the y velocity that is compared at the end.
  body->useGravity = false;
  auto* follower = damage->AddComponent<game::DamageObjectController>();
  // The side is chosen before the first step, since by the end of that step the hand has been
  // looked up from the registry.
  follower->isLeft = true;
  e.Step(kFrame);
  ASSERT_EQ(follower->hand.Get(), handObject) << "the left side's hand";

  // After a step the object faces the pivot's way; the next step pulls it toward the point
  // 1.4 ahead of it from the hand.
  e.Step(0.02f);
  ExpectNear(damage->GetTransform().Forward(), pivot->GetTransform().Forward(), 1e-4f, "turned with the pivot");
  // Starting from the origin makes the gap equal to the target point, (1, 2, 3) + (1.4, 0, 0) =
  // (2.4, 2, 3). Times 0.02 × 2000 = 40, that gives a velocity of (96, 80, 120).
  damage->GetTransform().SetPosition({0, 0, 0});
  e.Step(0.02f);
  const engine::Vec3 gap = engine::Vec3{1, 2, 3} + pivot->GetTransform().Forward() * 1.4f;
  ExpectNear(body->Velocity(), gap * (0.02f * 2000), 1e-2f, "velocity = step × 2000 × gap");
}

}  // namespace
