// A robot's reactions to cuts, knock-downs, blasts and stuns, and bosses that fall out of the
// world, on robots made from the shipped templates inside the authored level scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/arms/ArmControllerNew.h"
#include "game/core/HandEnums.h"
#include "tests/game/robots/RobotTestRig.h"

namespace robots_test {
namespace {

using engine::Object;
using engine::Vec3;
using game::EnemyInfoNew;

// Indices into enemyMeshList; enemySkinnedList uses the same ones for the matching skins. An upper
// limb sits one above its lower part, as in 0 and 1 or 4 and 5.
constexpr int kLeftLeg = 0, kLeftLegUp = 1, kLeftArm = 4, kLeftArmUp = 5, kHead = 6, kRightArmUp = 8, kHips = 9;

// The helpers read the outcome from the scene itself, from parents, bodies and velocities, so the
// tests do not depend on the robot's own flags for what came off or how hard it was pushed.
class EnemyReactionsTest : public RobotRig {
 protected:
  // A piece is off only when it has both a body and no parent. A piece riding a hook has neither
  // of these yet and does not count. The index is not checked here, so it must lie inside the
  // list.
  static bool Cut(const EnemyInfoNew* r, int piece) {
    Object* mesh = r->enemyMeshList[static_cast<size_t>(piece)].Get();
    return mesh && mesh->GetComponent<engine::Rigidbody>() != nullptr && mesh->GetTransform().Parent() == nullptr;
  }
  static int CutCount(const EnemyInfoNew* r) {
    int n = 0;
    for (size_t i = 0; i < r->enemyMeshList.size(); ++i) n += Cut(r, static_cast<int>(i)) ? 1 : 0;
    return n;
  }
  /// The summed momentum of every body of the robot's ragdoll twin.
  static Vec3 Momentum(const EnemyInfoNew* r, float* mass = nullptr) {
    Vec3 p;
    float m = 0;
    for (auto* b : r->robotPuppet->GetComponentsInChildren<engine::Rigidbody>(true)) {
      // Bodies outside the physics world or moved by the pose do not answer to forces, so their
      // velocity and mass would distort the sum.
      if (!b->InWorld() || b->isKinematic) continue;
      p += b->Velocity() * b->mass;
      m += b->mass;
    }
    if (mass) *mass = m;
    return p;
  }
};

// A strike on a helmet also uses up the one strike a bare head can take: headHitCount is 1 after
// it, and the next strike cuts the head. An upper piece takes its lower one along, but a lower
// piece goes alone.
TEST_F(EnemyReactionsTest, CutRulesDecideWhichPiecesComeOff) {
  struct Row {
    const char* name;
    std::vector<int> strikes;
    bool helmet;
    // In ascending order, because the list found below is built by counting up and the two are
    // compared element by element.
    std::vector<int> cut;  // pieces off at the end
    bool helmetOff;
    int headHitCount;
  };
  const std::vector<Row> rows = {
      {"a helmet takes the first head strike", {kHead}, true, {}, true, 1},
      {"a bare head takes one strike before it goes", {kHead}, false, {}, false, 1},
      {"the second head strike cuts it", {kHead, kHead}, false, {kHead}, false, 1},
      {"helmet, then the head", {kHead, kHead}, true, {kHead}, true, 1},
      {"an upper arm takes the lower with it", {kLeftArmUp}, false, {kLeftArm, kLeftArmUp}, false, 0},
      {"an upper leg takes the lower with it", {kLeftLegUp}, false, {kLeftLeg, kLeftLegUp}, false, 0},
      {"a lower arm goes alone", {kLeftArm}, false, {kLeftArm}, false, 0},
      {"a cut piece is not cut again", {kLeftArm, kLeftArm, kLeftArmUp}, false, {kLeftArm, kLeftArmUp}, false, 0},
      {"the hips never come off", {kHips}, false, {}, false, 0},
      {"out of range is nothing", {-1, 42}, false, {}, false, 0},
  };
  std::vector<EnemyInfoNew*> robots;
  Boot([&] {
    for (size_t i = 0; i < rows.size(); ++i) robots.push_back(Make("Robots/RobotNormal_Orange", static_cast<int>(i), 1000));
  });
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    EnemyInfoNew* r = robots[i];
    ASSERT_EQ(r->enemyMeshList.size(), 10u);
    // Set by hand on every robot, so the row decides about the helmet and not the template.
    r->hasHelmet = row.helmet;
    r->helmetId = 0;
    engine::Transform* helmet = nullptr;
    if (row.helmet) {
      // Helmet 0 is the first child beside the head. It has to be looked up before the strikes,
      // since losing it takes it away from this parent.
      helmet = r->enemyMeshList[kHead]->GetTransform().Parent()->GetChild(0);
      ASSERT_NE(helmet, nullptr);
      helmet->GetObject().SetActive(true);
    }
    for (int piece : row.strikes) r->CutEnemy(piece, true);
    std::vector<int> cut;
    for (int p = 0; p < 10; ++p) {
      if (Cut(r, p)) cut.push_back(p);
    }
    EXPECT_EQ(cut, row.cut);
    // The skinned part has to be hidden together with the cut, or the limb would be seen both on
    // the robot and on the ground.
    for (int p : row.cut) EXPECT_FALSE(r->enemySkinnedList[static_cast<size_t>(p)]->ActiveSelf()) << "skin of " << p;
    EXPECT_EQ(r->headHitCount, row.headHitCount);
    if (helmet) {
      // After it comes off, the helmet must also have a body that is not kinematic and an enabled
      // collider, so that it falls and lands.
      EXPECT_EQ(helmet->Parent() == nullptr, row.helmetOff);
      auto* body = helmet->GetObject().GetComponent<engine::Rigidbody>();
      ASSERT_NE(body, nullptr);
      EXPECT_FALSE(body->isKinematic);
      auto* c = helmet->GetObject().GetComponent<engine::Collider>();
      ASSERT_NE(c, nullptr);
      EXPECT_TRUE(c->Enabled());
    }
  }
}

// The second argument of CutEnemy tells which of the player's arms struck, not which limb is hit:
// the same left arm piece is cut with true and with false, and only true pushes it.
TEST_F(EnemyReactionsTest, LeftArmCutsArePushedRightArmCutsDropAndHookCutsRideTheHook) {
  EnemyInfoNew *left = nullptr, *right = nullptr, *hooked = nullptr;
  Boot([&] {
    left = Make("Robots/RobotNormal_Orange", 0, 1000);
    right = Make("Robots/RobotNormal_Orange", 2, 1000);
    hooked = Make("Robots/RobotNormal_Orange", 4, 1000);
  });
  left->CutEnemy(kLeftArm, true);
  right->CutEnemy(kLeftArm, false);
  // Short enough for the push to dominate: gravity alone changes the vertical speed by only about
  // 0.5 in this time.
  Run(0.05f);
  const Vec3 pushed = left->enemyMeshList[kLeftArm]->GetComponent<engine::Rigidbody>()->Velocity();
  const Vec3 dropped = right->enemyMeshList[kLeftArm]->GetComponent<engine::Rigidbody>()->Velocity();
  EXPECT_GT(pushed.y, 0.5f) << "pushed up";
  EXPECT_GT(pushed.z, 1.0f) << "and away";
  EXPECT_LT(dropped.y, 0.0f) << "falls";
  EXPECT_NEAR(dropped.z, 0.0f, 0.2f);

  // The right arm carries a hook whose point is child 3 of its hand model.
  game::ArmControllerNew* arm = hooked->rightArmControllerNew.Get();
  ASSERT_NE(arm, nullptr);
  Object* hand = e->CreateObject("HookHand");
  // Four children are needed for index 3 to exist.
  for (int i = 0; i < 4; ++i) e->CreateObject("HandChild" + std::to_string(i), &hand->GetTransform());
  Object* point = &hand->GetTransform().GetChild(3)->GetObject();
  // Far from the robot, so a piece found here can only have been moved to the hook.
  point->GetTransform().SetPosition({30, 5, 30});
  arm->variableTransform = hand;
  // The hand model and its type must be in place before the cut, which reads them to choose
  // between dropping the piece and hanging it on the hook.
  arm->handType = static_cast<int>(game::HandEnums::Hook);
  hooked->CutEnemy(kRightArmUp, false);
  Object* piece = hooked->enemyMeshList[kRightArmUp].Get();
  EXPECT_EQ(piece->GetTransform().Parent(), &point->GetTransform());
  EXPECT_LT(Vec3::Distance(piece->GetTransform().Position(), {30, 5, 30}), 1e-3f);
  EXPECT_EQ(piece->GetComponent<engine::Rigidbody>(), nullptr) << "rides the hook, no body yet";
  EXPECT_TRUE(hooked->isRightHook);
  // The piece lets go of the hook within this time and only then gets a body of its own.
  Run(0.25f);
  EXPECT_EQ(piece->GetTransform().Parent(), nullptr) << "dropped from the hook";
  EXPECT_NE(piece->GetComponent<engine::Rigidbody>(), nullptr);
}

// Both robots go limp in the same way, but one is marked as grabbed during the wait. The other
// must rise where its hips lie and not where it first stood.
TEST_F(EnemyReactionsTest, AKnockedDownRobotStandsUpUnderItsHipsTwoSecondsLater) {
  EnemyInfoNew *down = nullptr, *grabbed = nullptr;
  Boot([&] {
    down = Make("Robots/RobotNormal_Orange", 0, 1000);
    grabbed = Make("Robots/RobotNormal_Orange", 3, 1000);
  });
  for (EnemyInfoNew* r : {down, grabbed}) r->HoldEnemyDown();
  // Limp, it lies down: the frame step sees the hips just above the ground and starts the wait.
  for (int i = 0; i < 120 && !(down->isEnemyDown && grabbed->isEnemyDown); ++i) Run(1.0f / 60);
  ASSERT_TRUE(down->isEnemyDown);
  ASSERT_TRUE(grabbed->isEnemyDown);
  // Set only after the wait has begun, so the grab must also stop a stand-up that is already on
  // its way.
  grabbed->isGrab = true;
  const double t0 = e->GetTime().time;
  while (down->robotRagdollController->state == engine::RagdollPuppet::State::Dead && e->GetTime().time - t0 < 3) e->Step(kFrame);
  ASSERT_FALSE(down->isDead);
  EXPECT_EQ(down->robotRagdollController->state, engine::RagdollPuppet::State::Alive);
  EXPECT_NEAR(e->GetTime().time - t0, 2.0, 0.05) << "two seconds after it went down";
  const Vec3 hips = down->hipsRigidBody->GetTransform().Position();
  const Vec3 at = down->GetTransform().Position();
  EXPECT_NEAR(at.x, hips.x, 0.05f);
  EXPECT_NEAR(at.z, hips.z, 0.05f);
  // Only x and z follow the hips. The height goes back to the starting value, since the hips of a
  // lying robot say nothing about where its feet belong.
  EXPECT_FLOAT_EQ(at.y, down->startPosValueY);
  // The armature and the skinned parts are back in their order.
  engine::Transform& character = down->GetTransform();
  // The armature comes first and the skinned parts follow in list order, so part i is child i + 1
  // and there are no other children.
  ASSERT_EQ(character.ChildCount(), static_cast<int>(1 + down->enemySkinnedList.size()));
  EXPECT_EQ(character.GetChild(0), &down->robotNewArmature->GetTransform());
  for (size_t i = 0; i < down->enemySkinnedList.size(); ++i) {
    EXPECT_EQ(character.GetChild(static_cast<int>(i) + 1), &down->enemySkinnedList[i]->GetTransform()) << i;
  }
  EXPECT_TRUE(down->enemyAnimator->Enabled()) << "animated again";
  EXPECT_EQ(grabbed->robotRagdollController->state, engine::RagdollPuppet::State::Dead) << "a grabbed robot stays limp";
}

// The push is measured as a jump in the ragdoll's total momentum. For direction (3, 0, 4), the
// unit vector (0.6, 0, 0.8) times 13000 plus 8000 upward, on both hips and spine, makes a force of
// (15600, 16000, 20800). Over 0.02 s that is (312, 320, 416).
TEST_F(EnemyReactionsTest, BlastsThrowTheHipsAndSpineAlongTheirVectorsAndKill) {
  struct Row {
    const char* name;
    bool hammer;
    Vec3 direction;
    float deathAt;
  };
  const std::vector<Row> rows = {
      {"barrel from the side", false, {3, 0, 4}, 0.3f},
      {"barrel with no direction", false, {0, 0, 0}, 0.3f},
      {"hammer", true, {}, 0.1f},
  };
  std::vector<EnemyInfoNew*> robots;
  Boot([&] {
    for (size_t i = 0; i < rows.size(); ++i) robots.push_back(Make("Robots/RobotNormal_Orange", static_cast<int>(i) * 3, 100));
  });
  KeepTheLevelOut();
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    EnemyInfoNew* r = robots[i];
    ASSERT_NE(r->hipsRigidBody, nullptr);
    ASSERT_NE(r->spineRigidBody, nullptr);
    const double t0 = e->GetTime().time;
    if (row.hammer) {
      r->HammerDamage();
    } else {
      r->BarrelBombActive(row.direction);
    }
    EXPECT_EQ(r->robotRagdollController->state, engine::RagdollPuppet::State::Dead);
    // The push lands in one physics step: find the step with the largest change of momentum.
    float mass = 0;
    // The mass is taken once here and used after the loop to add back what gravity removed.
    Vec3 last = Momentum(r, &mass);
    Vec3 jump;
    Vec3 expected;
    bool died = false;
    // Half a second covers the latest expected death, at 0.3 s, with room to spare.
    while (e->GetTime().time - t0 < 0.5) {
      // Read before the step, because the hammer's force follows the axes the bodies have when it
      // is applied, and the step turns them.
      Vec3 hipsRight = r->hipsRigidBody->GetTransform().Right(), hipsFwd = r->hipsRigidBody->GetTransform().Forward();
      Vec3 spineRight = r->spineRigidBody->GetTransform().Right(), spineFwd = r->spineRigidBody->GetTransform().Forward();
      const bool aliveBefore = !r->isDead;  // the death has a push of its own; leave it out
      e->Step(kFrame);
      const Vec3 now = Momentum(r);
      if (aliveBefore && (now - last).Magnitude() > jump.Magnitude()) {
        jump = now - last;
        // Stored together with the jump, so the expected force uses the axes of the very step in
        // which the push landed. The hammer's upward part counts once, its sideways and backward
        // parts for both bodies.
        expected = row.hammer ? (Vec3::Up() * 4000.0f - (hipsRight + spineRight) * 4000.0f - (hipsFwd + spineFwd) * 6000.0f)
                              : (row.direction.Normalized() * 13000.0f + Vec3::Up() * 8000.0f) * 2.0f;
      }
      last = now;
      if (r->isDead && !died) {
        died = true;
        EXPECT_NEAR(e->GetTime().time - t0, row.deathAt, 0.04);
      }
    }
    // The time of death is checked only inside the loop, so without this a robot that never died
    // would pass.
    EXPECT_TRUE(died);
    // One 0.02 s step of force. Level: nothing else acts. Upward: the weight and the ground's
    // support (which lets go as the body lifts) blur it, so only the bulk of it is asked for.
    const Vec3 want = expected * 0.02f;
    const Vec3 got = jump + Vec3::Up() * (9.81f * mass * 0.02f);
    // The margin is a tenth of the whole impulse plus 1. For the barrel from the side the impulse
    // is about 611, which allows about 62 either way.
    EXPECT_NEAR(got.x, want.x, std::abs(want.Magnitude()) * 0.1f + 1);
    EXPECT_NEAR(got.z, want.z, std::abs(want.Magnitude()) * 0.1f + 1);
    EXPECT_GT(got.y, want.y * 0.6f);
  }
}

// The stun runs in stages: status 999 at once, 99 between 0.55 s and 0.65 s, and by 1.05 s the
// layer weight is back to 0 and the robot may move again.
TEST_F(EnemyReactionsTest, AStunHoldsTheRobotForASecondUnlessItIsLimp) {
  EnemyInfoNew *stunned = nullptr, *limp = nullptr;
  Boot([&] {
    stunned = Make("Robots/RobotNormal_Orange", 0, 1000);
    limp = Make("Robots/RobotNormal_Orange", 3, 1000);
  });
  limp->HoldEnemyDown();
  // A value the stun does not use, so any write to the limp robot's status would show.
  limp->enemyAnimator->SetInteger("EnemyStatus", 5);
  // Has to be true beforehand, or neither the stop nor the later return of movement could be seen.
  stunned->enemyMove->isReadyForMove = true;
  stunned->ElectricalStun();
  limp->ElectricalStun();
  engine::Animator& a = *stunned->enemyAnimator;
  EXPECT_EQ(a.GetInteger("EnemyStatus"), 999);
  EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 1.0f);
  EXPECT_FALSE(stunned->enemyMove->isReadyForMove);
  Run(0.55f);
  EXPECT_EQ(a.GetInteger("EnemyStatus"), 999);
  Run(0.1f);
  EXPECT_EQ(a.GetInteger("EnemyStatus"), 99);
  EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 1.0f);
  EXPECT_FALSE(stunned->enemyMove->isReadyForMove);
  Run(0.4f);
  EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.0f);
  EXPECT_TRUE(stunned->enemyMove->isReadyForMove);
  EXPECT_EQ(limp->enemyAnimator->GetInteger("EnemyStatus"), 5) << "a limp robot is not stunned";
  EXPECT_FLOAT_EQ(limp->enemyAnimator->GetLayerWeight(1), 0.0f);
}

// Bosses survive a small drop, but not a fall this deep. The two kinds report differently: an
// ordinary boss sets off the boss report and adds no kill, the golden boss adds a kill and sets
// off no report.
TEST_F(EnemyReactionsTest, ABossThatFallsOutOfTheWorldDiesOnceAndItsLevelCanEnd) {
  struct Row {
    const char* path;
    bool golden;
  };
  for (const Row& row : {Row{"Robots/Boss_Type0_Yellow", false}, Row{"Robots/GoldenBoss", true}}) {
    SCOPED_TRACE(row.path);
    EnemyInfoNew* boss = nullptr;
    Boot([&] { boss = Make(row.path, 0); });
    Object* bossMark = e->CreateObject("BossMark");
    bossMark->SetActive(false);
    game::ObjectManagerNew::Instance(*e)->bossParticle = bossMark;
    KeepTheLevelOut();
    const int kills = Kills();
    // Out of the world: the whole robot is carried far below.
    engine::Transform* root = boss->GetTransform().Parent();
    ASSERT_NE(root, nullptr);
    root->SetPosition(root->Position() + Vec3{0, -1200, 0});
    Run(0.3f);
    EXPECT_TRUE(boss->isDead);
    int marks = 0;
    // Watches for two seconds in steps of 1/30 s, well past the half second a boss report takes.
    // Switching the mark off each time it is seen makes a second report count as a second mark.
    for (int i = 0; i < 60; ++i) {
      Run(1.0f / 30);
      if (bossMark->ActiveSelf()) {
        ++marks;
        bossMark->SetActive(false);
      }
    }
    EXPECT_EQ(marks, row.golden ? 0 : 1) << "one boss death reported";
    EXPECT_EQ(Kills(), kills + (row.golden ? 1 : 0)) << "the golden boss counts toward its wave";
  }
}

}  // namespace
}  // namespace robots_test
