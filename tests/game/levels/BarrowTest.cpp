// The level props on the arm rig: each type's reaction to a strike and to a second strike,
// the ways a strike arrives (hand, door trigger, held robot into a barrel, ranged pick), the
// contacts that must do nothing, the glove's count, the key's flight and the bolt chest.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/ParentConstraint.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/levels/Barrow.h"
#include "game/levels/DoorTrigger.h"
#include "game/levels/HammerHelper.h"
#include "game/levels/HostageLevel.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyMove.h"
#include "game/robots/RobotMarkers.h"
#include "game/screens/UIManagerGorvane.h"
#include "tests/game/arms/HandRig.h"

namespace {

using engine::Vec3;
using game::Barrow;
using game::BarrowType;

/// One prop built in code with the parts its type reacts with.
struct Prop {
  // These are plain pointers into objects the engine owns, so they do not turn null when a prop is
  // destroyed. A test that waits for destruction needs an engine::Ref instead, as the key test
  // does.
  engine::Object* object = nullptr;
  Barrow* barrow = nullptr;
  engine::BoxCollider* trigger = nullptr;
  engine::MeshRenderer* mesh = nullptr;
  engine::Object* pieces = nullptr;  ///< broken pieces holder with two bodies
  // MakeProp hands this one object to both particle fields of the barrow, so seeing it active
  // tells that a blast effect ran, not which of the two fields started it.
  engine::Object* particle = nullptr;
  engine::Object* leftDoor = nullptr;
  engine::Object* rightDoor = nullptr;
  engine::MeshRenderer* button = nullptr;
  // Starts kinematic. The platform types release it when struck, so a cleared isKinematic is the
  // sign that the platform fell.
  engine::Object* platformPart = nullptr;
  engine::Object* swing = nullptr;  ///< the hammer or trap that swings (parent's child 0)
  engine::Object* inside = nullptr; ///< a chest's content (pivot child 0)
};

// Adds a path, a key counter and a prop builder to the arm rig, which supplies the engine, camera,
// arms and level state. A typical test starts the level, builds a prop with MakeProp, calls
// HitObject with true for the left arm or false for the right, steps time, then reads the prop's
// parts and the sounds that were played.
class BarrowTest : public armtest::HandRig {
 protected:
  BarrowTest() {
    green = std::make_shared<engine::Material>("green");
    red = std::make_shared<engine::Material>("red");
    engine::Object* pathObject = e.CreateObject("Path");
    path = pathObject->AddComponent<game::PlayerPoints>();
    // The key test takes the camera's child 2 as the point the key flies to, so at least three
    // children have to exist before any key is collected.
    for (int i = 0; i < 3; ++i) e.CreateObject("CamChild" + std::to_string(i), &camera->GetTransform());
    camera->GetTransform().GetChild(2)->SetLocalPosition({0, 2, 3});
    engine::Object* uiObject = e.CreateObject("UI");
    uiObject->SetActive(false);  // a stand-in: only the key counter is read
    ui = uiObject->AddComponent<game::UIManagerGorvane>();
    ui->_zefkoPrefab = record;
    // Three icons match the cap in the key test: the pulsing icon is number min(keys held + 1, 3),
    // so index 2 is the highest one used.
    for (int i = 0; i < 3; ++i) {
      engine::Object* icon = e.CreateObject("KeyIcon" + std::to_string(i), &uiObject->GetTransform());
      ui->keyIcons.emplace_back(icon->AddComponent<engine::ui::Image>());
    }
    manager->_gameUIManager = ui;
  }

  // Builds the same set of parts for whichever type is asked for, so a test can also check that a
  // reaction left the other parts alone. Swing has to be created first, because it is found as the
  // parent's child 0, and the prop's own children must keep their order, because reactions reach
  // them by index.
  Prop MakeProp(BarrowType type, Vec3 at = {2, 1, 7}) {
    Prop p;
    engine::Object* parent = e.CreateObject("PropParent");
    p.swing = e.CreateObject("Swing", &parent->GetTransform());
    p.object = e.CreateObject("Prop", &parent->GetTransform());
    p.object->GetTransform().SetPosition(at);
    p.trigger = p.object->AddComponent<engine::BoxCollider>();
    p.trigger->isTrigger = true;
    p.trigger->size = {1, 1, 1};
    p.mesh = p.object->AddComponent<engine::MeshRenderer>();
    p.barrow = p.object->AddComponent<Barrow>();
    Barrow& b = *p.barrow;
    b.barrowType = static_cast<int>(type);
    b.meshRenderersNotBroken = {p.mesh};
    b.materialGreen = green;
    b.materialRed = red;
    // Children: 0 a stick (dynamite), 1 a loose plate (shield), 2 the pieces, then the rest.
    e.CreateObject("Stick", &p.object->GetTransform());
    engine::Object* plate = e.CreateObject("Plate", &p.object->GetTransform());
    // Hidden and attached at first, so that the shield test can see the plate being both switched
    // on and detached.
    plate->SetActive(false);
    plate->AddComponent<engine::Rigidbody>()->useGravity = false;
    p.pieces = e.CreateObject("Pieces", &p.object->GetTransform());
    for (int i = 0; i < 2; ++i) {
      auto* body = e.CreateObject("Piece", &p.pieces->GetTransform())->AddComponent<engine::Rigidbody>();
      // Held still until the prop breaks. The barrel test reads the cleared flag as proof that the
      // pieces were let loose, and with gravity off they do not simply drop.
      body->isKinematic = true;
      body->useGravity = false;
    }
    p.pieces->SetActive(false);
    b.brokenPiecesHolder = p.pieces;
    p.particle = e.CreateObject("Boom", &p.object->GetTransform());
    p.particle->SetActive(false);
    b.barrelExplosionParticle = p.particle;
    b.handEffectExplosionParticle = p.particle;
    engine::Object* pivot = e.CreateObject("Pivot", &p.object->GetTransform());
    p.inside = e.CreateObject("Inside", &pivot->GetTransform());
    p.inside->SetActive(false);
    b.pivotPoint = pivot;
    p.leftDoor = e.CreateObject("LeftDoor", &parent->GetTransform());
    p.rightDoor = e.CreateObject("RightDoor", &parent->GetTransform());
    b.leftDoor = p.leftDoor;
    b.rightDoor = p.rightDoor;
    p.button = e.CreateObject("Button", &p.object->GetTransform())->AddComponent<engine::MeshRenderer>();
    b.buttonRenderer = p.button;
    p.platformPart = e.CreateObject("Plank", &parent->GetTransform());
    auto* plank = p.platformPart->AddComponent<engine::Rigidbody>();
    plank->isKinematic = true;
    b.platformObjects = {p.platformPart};
    // The animator is switched off here because the bolt chest test checks the moment at which the
    // opening enables it.
    if (type == BarrowType::ChestForFinish || type == BarrowType::ChestForBluePrint) {
      p.object->AddComponent<engine::Animator>()->SetEnabled(false);
    }
    if (type == BarrowType::Hostage) {
      engine::Object* canvas = e.CreateObject("HelpBubble");
      p.object->AddComponent<game::HostageLevel>()->canvas = canvas;
    }
    // One frame lets the new components start before a test touches them. The door test, for
    // example, expects a red button straight after this call.
    Frames(1);
    return p;
  }

  /// A robot of the current wave, known to the path.
  armtest::Robot WaveRobot(Vec3 at) {
    // Puts the robot in wave 0 and on the path's list. Both matter to the barrel: it kills the
    // listed robots with enemyId 0 and spares a listed one with enemyId 3.
    armtest::Robot r = MakeRobot(at);
    auto* move = r.info->GetObject().AddComponent<game::EnemyMove>();
    move->enemyId = 0;
    path->enemyList.emplace_back(move);
    return r;
  }

  game::PlayerPoints* path = nullptr;
  game::UIManagerGorvane* ui = nullptr;

 public:
  // Public because the lambdas in ReactionTable read them through a BarrowTest reference. A test
  // body is a class derived from BarrowTest, and C++ does not let it reach protected members
  // through a reference to the base.
  std::shared_ptr<engine::Material> green, red;
};

// --- Each type's reaction -----------------------------------------------------------------------

TEST_F(BarrowTest, ReactionTable) {
  StartLevel();
  // One row per type. The loop strikes a fresh prop, compares the sounds and the collider one
  // frame later, and runs the row's own check after a further second, when the delayed parts of
  // the reaction have finished.
  struct Row {
    BarrowType type;
    std::set<int> sounds;  // played by the strike (within 0.1 s)
    bool colliderStays;    // the prop's first collider is still on
    std::function<void(BarrowTest&, Prop&)> after;  // what the strike did, 1 s later
  };
  // Angles are read back between 0 and 360, so a trap that swings to -175 about y is expected at
  // 360 - 175 = 185, while the hammer's 175 about z needs no conversion.
  const Row rows[] = {
      {BarrowType::Temp, {}, true, [](BarrowTest&, Prop& p) { EXPECT_TRUE(p.mesh->Enabled()); }},
      {BarrowType::DrumTower, {24}, false,
       [](BarrowTest&, Prop& p) { EXPECT_FALSE(p.platformPart->GetComponent<engine::Rigidbody>()->isKinematic); }},
      {BarrowType::DockPlatform, {24}, false,
       [](BarrowTest&, Prop& p) { EXPECT_FALSE(p.platformPart->GetComponent<engine::Rigidbody>()->isKinematic); }},
      {BarrowType::CaskPlatform, {24}, false,
       [](BarrowTest&, Prop& p) { EXPECT_FALSE(p.platformPart->GetComponent<engine::Rigidbody>()->isKinematic); }},
      {BarrowType::Hammer, {20}, false,
       [](BarrowTest& t, Prop& p) {
         EXPECT_EQ(p.mesh->SharedMaterial(), t.green);
         EXPECT_NEAR(p.swing->GetTransform().LocalEulerAngles().z, 175, 0.5f);
       }},
      {BarrowType::Trap, {20}, false,
       [](BarrowTest&, Prop& p) { EXPECT_NEAR(p.swing->GetTransform().LocalEulerAngles().y, 360 - 175, 0.5f); }},
      {BarrowType::ChestForFinish, {}, false,
       [](BarrowTest&, Prop& p) {
         EXPECT_TRUE(p.inside->ActiveSelf()) << "the content shows 0.5 s after the lid";
       }},
      {BarrowType::Hostage, {44}, false,
       [](BarrowTest&, Prop& p) { EXPECT_FALSE(p.object->GetComponent<game::HostageLevel>()->canvas->ActiveSelf()); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.type));
    Prop p = MakeProp(r.type);
    // Building a prop and the rows before it may have left sounds in the record; clearing here
    // makes the comparison below cover this strike alone.
    ClearSounds();
    p.barrow->HitObject(false);
    EXPECT_TRUE(right->isTouchEnemy) << "the striking arm heard of its strike";
    Frames(1);
    EXPECT_EQ(Played(), r.sounds);
    EXPECT_EQ(p.trigger->Enabled(), r.colliderStays);
    e.StepSeconds(1.0f, armtest::kFrame);
    r.after(*this, p);
    // A second strike: the one-time reactions do not run again.
    ClearSounds();
    p.barrow->HitObject(false);
    Frames(1);
    // Hammer and trap are left out, so this test says nothing about whether a second strike on
    // them is heard.
    if (r.type != BarrowType::Hammer && r.type != BarrowType::Trap) {
      EXPECT_TRUE(Played().empty()) << "nothing plays a second time";
    }
  }
}

// Follows one barrel through its life: the strike shows the blast and swaps the whole mesh for
// loose pieces, the robots of the current wave are dead by half a second later, a second strike
// does nothing, and the pieces are finally removed.
TEST_F(BarrowTest, ABarrelThrowsTheCurrentWaveOnceAndBreaks) {
  StartLevel();
  armtest::Robot a = WaveRobot({-1, 1, 8});
  armtest::Robot b = WaveRobot({1, 1, 9});
  armtest::Robot later = MakeRobot({0, 1, 10});
  auto* laterMove = later.info->GetObject().AddComponent<game::EnemyMove>();
  // This robot is on the path's list like the other two, so its enemyId is what has to keep it
  // alive.
  laterMove->enemyId = 3;  // a later wave
  path->enemyList.emplace_back(laterMove);
  Prop barrel = MakeProp(BarrowType::Barrel);
  ClearSounds();
  barrel.barrow->HitObject(true);
  Frames(1);
  EXPECT_TRUE(Played().count(20));
  EXPECT_TRUE(barrel.particle->ActiveSelf());
  EXPECT_FALSE(barrel.mesh->Enabled()) << "the whole barrel hides";
  EXPECT_TRUE(barrel.pieces->ActiveSelf());
  for (auto* body : barrel.pieces->GetComponentsInChildren<engine::Rigidbody>()) EXPECT_FALSE(body->isKinematic);
  e.StepSeconds(0.5f, armtest::kFrame);
  EXPECT_TRUE(a.info->isDead);
  EXPECT_TRUE(b.info->isDead);
  EXPECT_FALSE(later.info->isDead) << "only the current wave";

  // Struck again (its second, solid collider still takes a held robot): no second blast.
  armtest::Robot c = WaveRobot({0, 1, 8});
  ClearSounds();
  // The new robot joins wave 0 only after the first blast, so it would die if the barrel went off
  // again. Its survival and the silence together show that it does not.
  barrel.barrow->HitObject(false);
  e.StepSeconds(0.5f, armtest::kFrame);
  EXPECT_FALSE(c.info->isDead) << "a barrel blasts once";
  EXPECT_TRUE(Played().empty());
  e.StepSeconds(4.0f, armtest::kFrame);
  // By now about 5 s have passed since the first strike. The holder itself remains; it is its
  // children that have been destroyed.
  EXPECT_EQ(barrel.pieces->GetTransform().ChildCount(), 0) << "the pieces scale out and go";
}

// What a box does depends on the hand id of the arm that struck. Ids 0, 1, 5, 6 and 9 break it
// with sound 21, ids 7 and 8 break it with sound 20 and the particle, and the other ids in the
// table leave it whole and silent.
TEST_F(BarrowTest, TheBoxBreaksByTheHandOfTheArmThatStruck) {
  StartLevel();
  struct Row {
    int hand;
    bool breaks;
    int sound;  // 0: none
    bool particle;
  };
  const Row rows[] = {{0, true, 21, false},  {1, true, 21, false}, {5, true, 21, false}, {6, true, 21, false},
                      {9, true, 21, false},  {7, true, 20, true},  {8, true, 20, true},  {2, false, 0, false},
                      {3, false, 0, false},  {4, false, 0, false}, {11, false, 0, false}, {-1, false, 0, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.hand);
    // Each row runs once per arm, because the strike's flag has to select leftHandId or
    // rightHandId to match.
    for (bool leftStrikes : {true, false}) {
      SCOPED_TRACE(leftStrikes ? "left arm" : "right arm");
      // The other arm carries a hand that would do the opposite.
      record->gameData->leftHandId = leftStrikes ? r.hand : (r.breaks ? 2 : 0);
      // For hand 5 struck by the left arm, left holds 5 and right holds 2. If the box looked at
      // the right arm by mistake it would stay whole and the row would fail. For hand 3 the other
      // arm holds 0, which would break it.
      record->gameData->rightHandId = leftStrikes ? (r.breaks ? 2 : 0) : r.hand;
      Prop box = MakeProp(BarrowType::Box);
      ClearSounds();
      box.barrow->HitObject(leftStrikes);
      Frames(1);
      EXPECT_EQ(!box.mesh->Enabled(), r.breaks);
      EXPECT_EQ(box.pieces->ActiveSelf(), r.breaks);
      EXPECT_EQ(box.particle->ActiveSelf(), r.particle);
      EXPECT_EQ(Played(), r.sound ? std::set<int>{r.sound} : std::set<int>{});
      EXPECT_TRUE(box.trigger->Enabled()) << "a box keeps its collider";
    }
  }
}

// No strike is involved here: the box itself looks at rightHandId a while after it starts. Ids up
// to 4 free its body and hide its pieces; id 5 leaves both as they were. This limit is separate
// from the breaking table, where id 0 also breaks a box.
TEST_F(BarrowTest, TheBoxIsPushableWhenTheRightHandCannotBreakIt) {
  for (int hand : {0, 4, 5}) {
    SCOPED_TRACE(hand);
    record->gameData->rightHandId = hand;
    Prop box = MakeProp(BarrowType::Box);
    auto* body = box.object->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    // Switched on by hand, since MakeProp leaves the pieces off and the box hiding them could not
    // be noticed otherwise.
    box.pieces->SetActive(true);
    // The box makes its choice within this wait, not at its first frame, which is why a body added
    // after MakeProp is still taken into account.
    e.StepSeconds(2.1f, armtest::kFrame);
    EXPECT_EQ(!body->isKinematic, hand <= 4);
    EXPECT_EQ(box.pieces->ActiveSelf(), hand > 4);
  }
}

TEST_F(BarrowTest, ADoorOpensOnceAndTellsThePath) {
  StartLevel();
  Prop door = MakeProp(BarrowType::Door);
  // Read before any strike, so that the green seen later is known to come from the punch.
  EXPECT_EQ(door.button->SharedMaterial(), red) << "red until punched";
  ClearSounds();
  door.barrow->HitObject(false);
  Frames(1);
  EXPECT_TRUE(door.barrow->isDoorOpen);
  EXPECT_EQ(door.button->SharedMaterial(), green);
  EXPECT_EQ(Played(), std::set<int>{22});
  // The record still holds sound 22 from the punch, so the next check asks whether 23 is among the
  // sounds instead of comparing the whole set.
  e.StepSeconds(0.6f, armtest::kFrame);
  EXPECT_TRUE(Played().count(23)) << "the wings creak 0.5 s later";
  e.StepSeconds(1.0f, armtest::kFrame);
  // The wings turn by equal amounts in opposite directions: 90 on the left, and -90 on the right,
  // which reads back as 270.
  EXPECT_NEAR(door.leftDoor->GetTransform().LocalEulerAngles().y, 90, 0.5f);
  EXPECT_NEAR(door.rightDoor->GetTransform().LocalEulerAngles().y, 270, 0.5f);
  EXPECT_TRUE(e.Log().Contains("PlayerPoints: a door at the last point")) << "the path was told (it has no next point)";

  ClearSounds();
  // The other arm strikes this time, so the door's once-only rule is shown to belong to the door
  // and not to the arm. The 0.6 s wait outlasts the 0.5 s delay of the creak.
  door.barrow->HitObject(true);
  e.StepSeconds(0.6f, armtest::kFrame);
  EXPECT_TRUE(Played().empty()) << "a second strike plays and opens nothing";
}

TEST_F(BarrowTest, ScaffoldShieldAndDynamiteActOnceOnTheirRobot) {
  StartLevel();
  // Scaffold: the robot dies 0.4 s later; one destroyed before then is skipped.
  armtest::Robot onTop = MakeRobot({2, 3, 8});
  Prop scaffold = MakeProp(BarrowType::ScaffoldPlatform);
  // These three types act on the robot in enemyInfoNew, so it has to be set before the strike.
  scaffold.barrow->enemyInfoNew = onTop.info;
  scaffold.barrow->HitObject(false);
  // Alive at 0.3 s and dead at 0.5 s: the two steps bracket the 0.4 s delay without depending on
  // the exact frame.
  e.StepSeconds(0.3f, armtest::kFrame);
  EXPECT_FALSE(onTop.info->isDead);
  e.StepSeconds(0.2f, armtest::kFrame);
  EXPECT_TRUE(onTop.info->isDead);
  armtest::Robot gone = MakeRobot({2, 3, 8});
  Prop scaffold2 = MakeProp(BarrowType::ScaffoldPlatform);
  scaffold2.barrow->enemyInfoNew = gone.info;
  scaffold2.barrow->HitObject(false);
  // Destroyed while the delayed kill is still pending, so the scaffold has to find out that its
  // robot is gone when the time comes.
  e.Destroy(gone.root);
  e.StepSeconds(0.6f, armtest::kFrame);  // nothing to kill: no crash, no error
  EXPECT_FALSE(e.Log().Contains("error"));

  // Shield: the plate comes off once.
  armtest::Robot shielded = MakeRobot({-2, 1, 8});
  auto* animator = shielded.info->GetObject().AddComponent<engine::Animator>();
  shielded.info->enemyAnimator = animator;
  // Starts as Kinematic so that the change to Active, which lets the robot go limp, can be seen
  // after the strike.
  shielded.puppet->mode = engine::RagdollPuppet::Mode::Kinematic;
  Prop shield = MakeProp(BarrowType::Shield);
  shield.barrow->enemyInfoNew = shielded.info;
  // Fetched before the strike because the reaction detaches the plate; afterwards index 1 names a
  // different child.
  engine::Object* plate = &shield.object->GetTransform().GetChild(1)->GetObject();
  ClearSounds();
  shield.barrow->HitObject(true);
  Frames(1);
  EXPECT_TRUE(plate->ActiveSelf());
  EXPECT_EQ(plate->GetTransform().Parent(), nullptr) << "the plate falls off the robot";
  EXPECT_FALSE(shield.mesh->Enabled());
  EXPECT_EQ(animator->GetInteger("EnemyStatus"), 1002);
  EXPECT_EQ(shielded.puppet->mode, engine::RagdollPuppet::Mode::Active);
  EXPECT_EQ(Played(), std::set<int>{43});
  // With the plate gone, the pieces holder has moved from index 2 to index 1. A second detachment
  // would take it by mistake, so it must still have a parent after the next strike.
  engine::Object* next = &shield.object->GetTransform().GetChild(1)->GetObject();
  shield.barrow->HitObject(true);
  EXPECT_NE(next->GetTransform().Parent(), nullptr) << "the next child stays: a shield comes off once";

  // Dynamite: the robot dies and is thrown up once; the registry's list is read with care.
  armtest::Robot carrier = MakeRobot({-2, 1, 9});
  // A kinematic body would not gain speed from a push, and the throw is measured from the velocity
  // of the hips.
  carrier.hipsRb->isKinematic = false;
  Prop dynamite = MakeProp(BarrowType::Dynamite);
  dynamite.barrow->enemyInfoNew = carrier.info;
  ClearSounds();
  dynamite.barrow->HitObject(false);
  Frames(3);
  EXPECT_TRUE(carrier.info->isDead);
  EXPECT_FALSE(dynamite.object->GetTransform().GetChild(0)->GetObject().ActiveSelf());
  EXPECT_TRUE(Played().count(20));
  int blasts = 0;
  // Counts the copies of hit particle 7 that hang under this dynamite. Looking at the parent keeps
  // effects spawned elsewhere in the scene out of the count.
  for (const auto& o : e.Objects()) blasts += o->Name() == "HitFx7" && o->GetTransform().IsChildOf(dynamite.object->GetTransform());
  EXPECT_EQ(blasts, 1);
  Frames(10);  // the robot's own death settles
  // Taken as the reference for the second strike: with no new push the upward speed should not
  // grow, and the allowance of 1 covers small changes.
  const float up = carrier.hipsRb->Velocity().y;
  EXPECT_GT(up, 100) << "thrown upward";
  dynamite.barrow->HitObject(false);
  Frames(10);
  EXPECT_LE(carrier.hipsRb->Velocity().y, up + 1) << "no second throw";

  // Leaves indexes 0 to 2, so particle 7 is out of range. The strike has to log that and still
  // kill the robot. The list stays short from here on, which is why this case comes last.
  om->hitParticleList.resize(3);
  armtest::Robot other = MakeRobot({-2, 1, 10});
  Prop shortList = MakeProp(BarrowType::Dynamite);
  shortList.barrow->enemyInfoNew = other.info;
  shortList.barrow->HitObject(false);
  EXPECT_TRUE(other.info->isDead) << "a short particle list only loses the particle";
  EXPECT_TRUE(e.Log().Contains("no hit particle 7"));
}

// --- How strikes arrive, and what is not a strike ------------------------------------------------

TEST_F(BarrowTest, StrikesArriveByHandDoorTriggerOrAHeldRobotAndNothingElseCounts) {
  StartLevel();
  // Builds a fresh prop, lets the given function touch it, and returns whether it reacted and
  // which arm was credited: 0 none, 1 left, 2 right, 3 both. A door shows its reaction through
  // isDoorOpen and a barrel through its particle.
  auto strikesBy = [&](std::function<void(Prop&)> touch, BarrowType type = BarrowType::Door) {
    Prop p = MakeProp(type);
    // A credited arm keeps its flag set, so without this reset an earlier strike would be counted
    // for the present prop.
    right->isTouchEnemy = left->isTouchEnemy = false;
    touch(p);
    const int who = (left->isTouchEnemy ? 1 : 0) + (right->isTouchEnemy ? 2 : 0);
    return std::make_pair(p.barrow->isDoorOpen || !p.pieces->GetTransform().GetChild(0) || p.particle->ActiveSelf(), who);
  };
  // Hands.
  auto byLeft = strikesBy([&](Prop& p) { p.barrow->OnTriggerEnter(*left->handCollider); });
  EXPECT_EQ(byLeft, std::make_pair(true, 1));
  auto byRight = strikesBy([&](Prop& p) { p.barrow->OnTriggerEnter(*right->handCollider); });
  EXPECT_EQ(byRight, std::make_pair(true, 2));
  // Door triggers name their arm.
  for (bool isLeft : {true, false}) {
    // The trigger carries no hand of its own; isLeftTrigger alone decides whether the credit is 1
    // or 2.
    engine::Object* o = e.CreateObject("DoorTrigger");
    auto* c = o->AddComponent<engine::BoxCollider>();
    o->AddComponent<game::DoorTrigger>()->isLeftTrigger = isLeft;
    auto got = strikesBy([&](Prop& p) { p.barrow->OnTriggerEnter(*c); });
    EXPECT_EQ(got, std::make_pair(true, isLeft ? 1 : 2));
  }
  // A turret's bullet, a loose robot part and a plain object: nothing.
  engine::Object* bullet = e.CreateObject("Bullet");
  auto* bulletCollider = bullet->AddComponent<engine::SphereCollider>();
  bullet->AddComponent<game::BulletCollider>();
  armtest::Robot loose = MakeRobot({2, 1, 6});
  engine::Object* plain = e.CreateObject("Crate");
  auto* plainCollider = plain->AddComponent<engine::BoxCollider>();
  // Four types are tried because they react in different ways, and each has to ignore these
  // contacts through both the trigger and the collision callback.
  for (BarrowType type : {BarrowType::Door, BarrowType::Barrel, BarrowType::BoxHands, BarrowType::Key}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto nothing = strikesBy(
        [&](Prop& p) {
          p.barrow->OnTriggerEnter(*bulletCollider);
          p.barrow->OnTriggerEnter(*plainCollider);
          p.barrow->OnTriggerEnter(*loose.hips->GetComponent<engine::CapsuleCollider>());
          engine::Collision hit;
          hit.object = bullet;
          hit.collider = bulletCollider;
          p.barrow->OnCollisionEnter(hit);
          hit.object = loose.hips;  // not held
          hit.collider = loose.hips->GetComponent<engine::CapsuleCollider>();
          p.barrow->OnCollisionEnter(hit);
          // A glove or a key does not show up in the signs strikesBy reads. A struck glove
          // switches its object off and a collected key sets isKeyCollected, so those are checked
          // here as well.
          EXPECT_TRUE(p.object->ActiveSelf());
          EXPECT_TRUE(p.trigger->Enabled());
          EXPECT_FALSE(p.barrow->isKeyCollected);
        },
        type);
    EXPECT_EQ(nothing, std::make_pair(false, 0));
  }
  // A held robot smashed into a barrel: credited to the right arm while it is busy.
  for (bool rightBusy : {true, false}) {
    SCOPED_TRACE(rightBusy);
    armtest::Robot held = MakeRobot({2, 1, 6});
    // This flag is what separates the robot from the loose one above, whose hips made the same
    // kind of contact and had no effect.
    held.info->isGrab = true;
    right->isBusy = rightBusy;
    auto got = strikesBy(
        [&](Prop& p) {
          engine::Collision hit;
          hit.object = held.hips;
          hit.collider = held.hips->GetComponent<engine::CapsuleCollider>();
          p.barrow->OnCollisionEnter(hit);
        },
        BarrowType::Barrel);
    // With the right arm busy the credit is 2. Otherwise it falls to the left arm, giving 1, even
    // though nothing here marks the left arm as busy.
    EXPECT_EQ(got, std::make_pair(true, rightBusy ? 2 : 1));
    right->isBusy = false;
  }
}

TEST_F(BarrowTest, ARangedHandsPickMakesAPropReactOncePerStrike) {
  StartLevel();
  for (int hand : {static_cast<int>(game::HandType::Laser), static_cast<int>(game::HandType::Dragon)}) {
    SCOPED_TRACE(hand);
    EquipLeft(hand);
    // A new glove for each hand, because punchCount belongs to the glove: two strikes per hand
    // stay below the three that fail the level.
    Prop glove = MakeProp(BarrowType::BoxHands, {1.5f, 1, 6});
    glove.trigger->isTrigger = false;  // the ray looks past triggers
    for (int strike = 1; strike <= 2; ++strike) {
      order->orderIndex = 1;
      // A hit switches the glove off, so it is put back into a state the pick ray can find before
      // the next tap.
      glove.object->SetActive(true);
      glove.trigger->SetEnabled(true);
      glove.barrow->pivotPoint->SetLayer(0);
      Tap(ScreenOf({1.5f, 1, 6}));
      e.StepSeconds(0.5f, armtest::kFrame);
      // The expected count goes 1, then 2. A strike that registered on several frames of its half
      // second would overshoot.
      EXPECT_EQ(glove.barrow->punchCount, strike) << "one hit per strike on the drawn-back arm";
    }
    EXPECT_FALSE(hub->IsGameFinish) << "two strikes do not fail the level";
  }
}

// A hit counts when the striking arm's local z is below 0.5, and the count belongs to each glove.
// The glove disappears at a contact whether or not it counted, and the level can fail just once.
TEST_F(BarrowTest, TheGloveFailsTheLevelOnceAtItsThirdHitOnADrawnBackArmAndOnlyWhileItRuns) {
  struct Row {
    float armZ;
    bool counts;
  };
  int fails = 0;
  // The callback captures the local counter by reference, so setting fails back to 0 further down
  // restarts the same count.
  hub->GameFail.Add(nullptr, [&] { ++fails; });
  StartLevel();
  // The values sit on both sides of the limit: 0.49 counts, while 0.5 itself already does not.
  for (const Row& r : {Row{0.49f, true}, Row{0.5f, false}, Row{0.6f, false}}) {
    SCOPED_TRACE(r.armZ);
    Prop glove = MakeProp(BarrowType::BoxHands);
    // Four hits rather than three, so that one lands after the failing hit and would push fails to
    // 2 if failing could repeat.
    for (int hit = 1; hit <= 4; ++hit) {
      glove.object->SetActive(true);
      left->GetTransform().SetLocalPosition({0, 0, r.armZ});
      glove.barrow->HitObject(true);
      EXPECT_FALSE(glove.object->ActiveSelf()) << "the glove is switched off at each contact";
      EXPECT_EQ(glove.barrow->punchCount, r.counts ? hit : 0);
      if (r.counts && hit == 1) {
        EXPECT_TRUE(om->damageImage->ActiveSelf());
      }
    }
    // Drawn back to z = 0, below the limit. The late glove at the end relies on this, as its three
    // hits have to count for the test to mean anything.
    left->GetTransform().SetLocalPosition({});
    e.StepSeconds(0.6f, armtest::kFrame);
    EXPECT_FALSE(om->damageImage->ActiveSelf()) << "the red flash lasts 0.5 s";
  }
  EXPECT_EQ(fails, 1) << "the third and later hits fail the level once";
  EXPECT_TRUE(hub->IsGameFinish);

  // A glove that lands after the level ended fails nothing.
  fails = 0;
  // The count still climbs to 3 here, so it is the finished level, not a missing hit, that keeps
  // GameFail from firing.
  Prop late = MakeProp(BarrowType::BoxHands);
  for (int hit = 0; hit < 3; ++hit) {
    late.object->SetActive(true);
    late.barrow->HitObject(true);
  }
  EXPECT_EQ(late.barrow->punchCount, 3);
  EXPECT_EQ(fails, 0);
}

// --- Key and chest ------------------------------------------------------------------------------

TEST_F(BarrowTest, TheKeyFliesToTheCounterOnceAndPulsesItsIcon) {
  StartLevel();
  record->gameData->keyCount = 1;
  Prop key = MakeProp(BarrowType::Key, {0, 1, 8});
  // Added so that the test can see the key switch this movement off when collected; left on, it
  // would move the key during its flight.
  auto* bob = key.object->AddComponent<game::MoveAndRotate>();
  // The count is noted some time after the start, not in the first frame, so the wait has to come
  // before the strike.
  e.StepSeconds(2.1f, armtest::kFrame);  // the key notes the count it started with
  ASSERT_EQ(key.barrow->startKeyCount, 1);
  ClearSounds();
  const Vec3 scale = key.object->GetTransform().LocalScale();
  key.barrow->HitObject(false);
  Frames(1);
  EXPECT_TRUE(key.barrow->isKeyCollected);
  EXPECT_TRUE(key.barrow->isKeyMoveActive);
  EXPECT_EQ(Played(), std::set<int>{34});
  EXPECT_FALSE(bob->Enabled()) << "it stops bobbing";

  const Vec3 target = camera->GetTransform().GetChild(2)->Position();
  // Measured after the strike's first frame, so the next 0.2 s should shorten the distance by 10 *
  // 0.2 = 2 units.
  const float start = Vec3::Distance(key.object->GetTransform().Position(), target);
  e.StepSeconds(0.2f, armtest::kFrame);
  EXPECT_NEAR(key.barrow->keyDistance, start - 10 * 0.2f, 0.2f) << "10 units a second";
  // A repeated request during the flight must not start it over; the key still has to land once
  // and finish.
  key.barrow->CollectKey();  // the path's wave end may ask again
  ASSERT_TRUE(StepUntil([&] { return !key.barrow->isKeyMoveActive; }, 120));
  EXPECT_FLOAT_EQ(key.barrow->keyDistance, 0);
  EXPECT_TRUE(record->gameData->collectedKeyInGame);
  EXPECT_FALSE(key.object->ActiveSelf());
  e.StepSeconds(0.2f, armtest::kFrame);
  EXPECT_NEAR(key.object->GetTransform().LocalScale().x, scale.x * 0.3f, 1e-3f) << "shrunk on the way";
  // With one key held, min(1 + 1, 3) gives the second icon, which is index 1. The first icon must
  // keep its scale of 1.
  EXPECT_NEAR(ui->keyIcons[1]->GetTransform().LocalScale().x, 1.3f, 0.02f) << "icon min(1 + 1, 3) pulses";
  EXPECT_NEAR(ui->keyIcons[0]->GetTransform().LocalScale().x, 1, 1e-3f);
  // A Ref becomes false once its object is destroyed, whereas key.object would be left dangling
  // after the next step.
  engine::Ref<engine::Object> keyRef = key.object;
  e.StepSeconds(2.0f, armtest::kFrame);
  EXPECT_FALSE(keyRef) << "gone 2 s after it landed";

  // A level that already gained its key does not fly a second one; with two keys held the
  // third icon pulses.
  record->gameData->keyCount = 2;
  Prop second = MakeProp(BarrowType::Key, {0, 1, 8});
  // A start count of 1 against 2 keys held means one was gained in this level, so CollectKey
  // refuses to fly. The third prop starts at 2, equal to the count, and does fly. Both counts are
  // set by hand to avoid the wait used earlier.
  second.barrow->startKeyCount = 1;  // the count grew since it started
  second.barrow->CollectKey();
  EXPECT_FALSE(second.barrow->isKeyMoveActive);
  Prop third = MakeProp(BarrowType::Key, {0, 1, 8});
  third.barrow->startKeyCount = 2;
  third.barrow->CollectKey();
  ASSERT_TRUE(StepUntil([&] { return !third.barrow->isKeyMoveActive; }, 120));
  e.StepSeconds(0.2f, armtest::kFrame);
  EXPECT_NEAR(ui->keyIcons[2]->GetTransform().LocalScale().x, 1.3f, 0.02f);
}

// Walks through the opening by adding up steps, so changing one step shifts the later checks. The
// marks are 0.15, 0.25, 0.85, 1.3, 2.4, 2.55 and 3.05 s, placed just before or after the moment at
// which something should change.
TEST_F(BarrowTest, TheBoltChestOpensWithItsCameraMoveAndShowsItsBolts) {
  StartLevel();
  auto* constraint = camera->GetObject().AddComponent<engine::ParentConstraint>();
  // Active at first, as if the camera were following the player, so that the opening can be seen
  // to release it. Still active, the constraint could pull against the camera move.
  constraint->constraintActive = true;
  Prop chest = MakeProp(BarrowType::ChestForFinish, {0, 0, 8});
  engine::Object* bolts = e.CreateObject("Bolts", &chest.object->GetTransform());
  bolts->SetActive(false);
  chest.barrow->boltParent = bolts;
  auto* animator = chest.object->GetComponent<engine::Animator>();
  const Vec3 camStart = camera->GetTransform().Position();
  ClearSounds();
  chest.barrow->BoltChestOpening();
  e.StepSeconds(0.15f, armtest::kFrame);
  EXPECT_FALSE(animator->Enabled()) << "the animation starts 0.2 s in";
  e.StepSeconds(0.1f, armtest::kFrame);
  EXPECT_TRUE(animator->Enabled());
  EXPECT_FALSE(constraint->constraintActive) << "the camera leaves the player";
  e.StepSeconds(0.6f, armtest::kFrame);  // 0.85 s
  const Vec3 camNow = camera->GetTransform().Position();
  EXPECT_NEAR(camNow.y, camStart.y + 1, 0.05f) << "risen by 1";
  EXPECT_NEAR(camNow.z, camStart.z + 1, 0.05f) << "moved along its forward";
  EXPECT_GT(chest.object->GetTransform().LocalScale().x, 1.0f) << "the chest swells";
  e.StepSeconds(0.45f, armtest::kFrame);  // 1.3 s
  EXPECT_TRUE(Played().count(41));
  EXPECT_GT(chest.object->GetTransform().Position().y, 0.3f) << "it rises";
  e.StepSeconds(1.1f, armtest::kFrame);  // 2.4 s
  EXPECT_FALSE(bolts->ActiveSelf());
  e.StepSeconds(0.15f, armtest::kFrame);  // 2.55 s
  EXPECT_TRUE(bolts->ActiveSelf()) << "the bolts show 2.5 s in";
  EXPECT_NEAR(chest.object->GetTransform().Position().y, 0, 1e-3f) << "back down";
  EXPECT_NEAR(chest.object->GetTransform().LocalScale().x, 1, 1e-3f);
  // The bolts already show at this mark while the content does not, which keeps the two from being
  // mistaken for one event.
  EXPECT_FALSE(chest.inside->ActiveSelf());
  e.StepSeconds(0.5f, armtest::kFrame);  // 3.05 s
  EXPECT_TRUE(chest.inside->ActiveSelf()) << "the lid opened and its content shows 0.5 s later";
}

}  // namespace

namespace {

TEST_F(BarrowTest, ARobotInTheHammersZoneTurnsItsButtonGreen) {
  StartLevel();
  Prop hammer = MakeProp(BarrowType::Hammer);
  // The zone has to sit under the same parent as the hammer's prop, as a sibling and not as a
  // child of it.
  engine::Object* zone = e.CreateObject("Zone", hammer.object->GetTransform().Parent());
  auto* zoneCollider = zone->AddComponent<engine::BoxCollider>();
  zoneCollider->isTrigger = true;
  zone->AddComponent<game::HammerHelper>();
  armtest::Robot robot = MakeRobot({2, 1, 8});
  Frames(1);
  // Checked after a frame and before the contact, so the green that follows can only come from the
  // robot entering the zone and not from start-up.
  EXPECT_NE(hammer.mesh->SharedMaterial(), green);
  // The call is made on the robot's body part, with the zone as the other collider: this is the
  // side that passes the contact on to the hammer.
  robot.hips->GetComponent<game::EnemyPieceNew>()->OnTriggerEnter(*zoneCollider);
  EXPECT_EQ(hammer.mesh->SharedMaterial(), green) << "the cue that a strike now hits the robot";
}

}  // namespace

namespace {

TEST_F(BarrowTest, ABlueprintOutsideTheDesignersListKeepsTheSheetsOwnFace) {
  auto face = std::make_shared<engine::Texture>();
  // Two entries make 0 and 1 the valid indexes. Of the hands tried, 1 is inside the list, 5 and 10
  // lie past its end and -1 lies before it.
  om->bluePrintList = {face, face};
  for (int hand : {1, 5, 10, -1}) {
    SCOPED_TRACE(hand);
    Prop chest = MakeProp(BarrowType::ChestForBluePrint);
    engine::Object* sheetParent = e.CreateObject("Blueprint", &chest.object->GetTransform());
    engine::Object* sheet = e.CreateObject("Sheet", &sheetParent->GetTransform());
    auto* skin = sheet->AddComponent<engine::MeshRenderer>();
    // The face goes on the second material, index 1, so the sheet needs two; the first one is not
    // touched by this check.
    skin->SetMaterials({std::make_shared<engine::Material>("paper"), std::make_shared<engine::Material>("print")});
    chest.barrow->bluePrintParent = sheetParent;
    chest.barrow->bluePrintHandType = hand;
    chest.barrow->BluePrintChestOpening();
    // Both sides are truth values: hand 1 must carry the face, and the others must not. It is read
    // before any frame passes, so the face has to be set within the call itself.
    EXPECT_EQ(skin->SharedMaterials()[1]->GetMainTexture() == face, hand >= 0 && hand < 2);
    e.StepSeconds(4.0f, armtest::kFrame);  // the whole opening runs without the market
  }
  EXPECT_TRUE(e.Log().Contains("BluePrintChestOpening Mace"));
  EXPECT_TRUE(e.Log().Contains("no blueprint face for hand 10"));
}

}  // namespace
