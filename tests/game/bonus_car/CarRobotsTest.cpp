// The car robots and the barrels: damage, death and pay, running across the road, barrel
// areas and blasts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "game/bonus_car/BonusCarBulletCollider.h"
#include "game/core/ObjectManagerNew.h"
#include "game/robots/EnemyPieceNew.h"
#include "tests/game/bonus_car/CarRig.h"

namespace {

using namespace car_test;
using game::BonusCarEnemyInfoNew;
using game::BonusCarProps;

class CarRobots : public CarRig {
 public:
  /// A bullet's contact as the barrel hears it.
  engine::Collision BulletContact() {
    engine::Rigidbody* bullet = turret->bulletRigidbodyList[0].Get();
    engine::Collision c;
    c.object = &bullet->GetObject();
    c.rigidbody = bullet;
    c.collider = bullet->GetObject().GetComponent<engine::Collider>();
    return c;
  }
  int BarrelEvents() const { return barrelEvents_; }
  void CountBarrelEvents() {
    Hub()->BonusBarrelActive.Add(manager, [this] { ++barrelEvents_; });
  }
  static engine::SphereCollider* Area(BonusCarProps& b) {
    for (auto* s : b.GetObject().GetComponents<engine::SphereCollider>()) {
      if (s->isTrigger) return s;
    }
    return nullptr;
  }
  static game::EnemyPieceNew* Part(BonusCarEnemyInfoNew& r, const char* name) {
    for (auto* p : r.robotPuppet->GetComponentsInChildren<game::EnemyPieceNew>(true)) {
      if (p->GetObject().Name() == name) return p;
    }
    return nullptr;
  }
  int barrelEvents_ = 0;
};

TEST_F(CarRobots, DamageTableColoursFacesDeathAndPayOnce) {
  Boot();
  auto robots = Robots();
  ASSERT_GE(robots.size(), 9u);
  const auto& colours = game::ObjectManagerNew::Instance(*e)->healtBarColorList;
  ASSERT_GE(colours.size(), 3u);
  struct Row {
    std::vector<float> hits;
    float health;
    int colour;  // the bar's colour index after the hits
    bool dead;
  } rows[] = {
      {{20}, 80, 0, false},
      {{50}, 50, 1, false},
      {{70}, 30, 0, false},      // between 15 and 33 the colour stays: the full colour here
      {{50, 20}, 30, 1, false},  // ... and the middle colour here
      {{84}, 16, 0, false},
      {{85}, 15, 2, true},       // 15 or less dies
      {{70, 70}, -40, 2, true},  // two bullets kill a robot of 100
      {{70, 70, 70}, -40, 2, true},  // a dead robot takes no more damage
      {{500}, -400, 2, true},
  };
  int deaths = 0;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    BonusCarEnemyInfoNew* robot = robots[i];
    for (float h : r.hits) robot->DamageClick(h);
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(robot->HealtValue(), r.health);
    EXPECT_EQ(robot->IsDead(), r.dead);
    EXPECT_EQ(robot->healthFillImage->GetColor(), colours[static_cast<size_t>(r.colour)]);
    EXPECT_FLOAT_EQ(robot->healthFillImage->FillAmount(), std::max(0.0f, r.health / 100));
    deaths += r.dead ? 1 : 0;
  }
  EXPECT_EQ(Tally(), deaths * BonusCarEnemyInfoNew::kBolts);
  // Faces: struck at once, then hurt below 50 or calm again 0.7 s later.
  const auto& faces = game::ObjectManagerNew::Instance(*e)->faceTextureList;
  BonusCarEnemyInfoNew* once = robots[2];   // 30 left
  BonusCarEnemyInfoNew* light = robots[0];  // 80 left
  EXPECT_EQ(once->faceMaterial->GetMainTexture(), faces[5]);
  Run(0.75f);
  EXPECT_EQ(once->faceMaterial->GetMainTexture(), faces[7]);
  EXPECT_EQ(light->faceMaterial->GetMainTexture(), faces[4]);
  // The dead are pushed back, limp, and hidden 3 s after they die; nothing more is paid.
  BonusCarEnemyInfoNew* dead = robots[6];
  EXPECT_TRUE(dead->RobotRagdollController()->IsDead());
  EXPECT_FALSE(dead->healthCanvas->ActiveSelf());
  Run(2.5f);
  EXPECT_FALSE(dead->GetTransform().Parent()->GetObject().ActiveSelf());
  EXPECT_EQ(Tally(), deaths * BonusCarEnemyInfoNew::kBolts);
}

TEST_F(CarRobots, ARobotWithoutItsRagdollControllerStillDiesAndPaysOnce) {
  Boot();
  BonusCarEnemyInfoNew* robot = Robots().front();
  // The twin lost its controller (and the robot's look-ups found none).
  e->Destroy(robot->robotPuppet->GetComponent<engine::RagdollPuppet>());
  e->Step(kFrame);
  robot->robotRagdollController.Reset();
  robot->DamageClick(70);
  robot->DamageClick(70);
  robot->EnemyDead();
  EXPECT_TRUE(robot->IsDead());
  EXPECT_EQ(Tally(), BonusCarEnemyInfoNew::kBolts);
  EXPECT_TRUE(e->Log().Contains("without a ragdoll controller", engine::LogLevel::Error));
}

TEST_F(CarRobots, RobotsRunWhenTheRoadBringsThemNearAndVanishAcrossIt) {
  Boot();
  BonusCarEnemyInfoNew* first = Robot("CarRobot0");  // z 30, runs at once when near
  BonusCarEnemyInfoNew* idle = Robot("CarRobot1");   // z 36, idle at the start
  BonusCarEnemyInfoNew* far = Robot("CarRobot16");   // z 121
  ASSERT_TRUE(first && idle && far);
  ASSERT_TRUE(idle->isIdleEnemy);
  Start();
  Run(0.5f);
  const int status = first->EnemyAnimator()->GetInteger("EnemyStatus");
  EXPECT_GE(status, 150);
  EXPECT_LE(status, 152);
  EXPECT_EQ(idle->EnemyAnimator()->GetInteger("EnemyStatus"), 0);
  // Not yet within 25: waiting.
  EXPECT_GT(first->hipsTransform->GetTransform().Position().z, 25);
  EXPECT_FALSE(first->isCanRun);
  while (first->hipsTransform->GetTransform().Position().z >= 25) e->Step(kFrame);
  e->Step(kFrame);
  EXPECT_TRUE(first->isCanRun);
  EXPECT_FALSE(idle->isCanRun);
  const float x0 = first->GetTransform().Position().x;
  Run(1.0f);
  EXPECT_NEAR(first->GetTransform().Position().x - x0, -2.1f, 0.05f);  // 2.1 units a second
  // The idle robot keeps its pose until the road brings it near, then runs too.
  while (!idle->isCanRun) {
    EXPECT_EQ(idle->EnemyAnimator()->GetInteger("EnemyStatus"), 0);
    e->Step(kFrame);
    ASSERT_LT(e->GetTime().time, 30.0);
  }
  EXPECT_GE(idle->EnemyAnimator()->GetInteger("EnemyStatus"), 150);
  // Across the road it is hidden; nothing is paid or lost.
  while (first->GetTransform().Parent()->GetObject().ActiveSelf()) {
    e->Step(kFrame);
    ASSERT_LT(e->GetTime().time, 30.0);
  }
  EXPECT_LT(first->hipsTransform->GetTransform().Position().x, 0.1f);
  EXPECT_FALSE(first->IsDead());
  EXPECT_EQ(Tally(), 0);
  EXPECT_TRUE(Hub()->RunGame());
  // The far robot has not come within 25 yet, and has not moved.
  EXPECT_FALSE(far->isCanRun);
  EXPECT_NEAR(far->GetTransform().LocalPosition().x, 0, 1e-4f);
}

TEST_F(CarRobots, ABarrelBreaksOnceUnderTwoBulletsInOneStep) {
  Boot();
  Start();
  CountBarrelEvents();
  BonusCarProps* barrel = Barrels().front();
  engine::Ref<engine::Object> barrelRef = &barrel->GetObject();
  // Two pooled bullets meet the barrel from two sides in the same physics step.
  const engine::Vec3 centre = barrel->GetTransform().Position() + engine::Vec3{0, 0.55f, 0};
  engine::Rigidbody* a = turret->bulletRigidbodyList[0].Get();
  engine::Rigidbody* b = turret->bulletRigidbodyList[1].Get();
  a->GetObject().SetActive(true);
  b->GetObject().SetActive(true);
  a->GetTransform().SetPosition(centre + engine::Vec3{0, 0, -3});
  b->GetTransform().SetPosition(centre + engine::Vec3{-3, 0, 0});
  a->SetVelocity({0, 0, 100});
  b->SetVelocity({100, 0, 0});
  Run(0.1f);
  EXPECT_TRUE(barrel->isExploded);
  EXPECT_EQ(BarrelEvents(), 1);
  // And contacts that come after (a third bullet, the same bullet again) find it broken.
  barrel->OnCollisionEnter(BulletContact());
  barrel->OnCollisionEnter(BulletContact());
  EXPECT_EQ(BarrelEvents(), 1);
  EXPECT_FALSE(barrel->GetObject().GetComponent<engine::Collider>()->Enabled());
  EXPECT_TRUE(barrel->brokenPiecesHolder->ActiveSelf());
  EXPECT_TRUE(barrel->barrelExplosionParticle->ActiveSelf());
  for (auto* piece : barrel->brokenPiecesHolder->GetComponentsInChildren<engine::Rigidbody>(true)) {
    EXPECT_FALSE(piece->isKinematic);
    EXPECT_TRUE(piece->useGravity);
    EXPECT_GT(piece->Velocity().Magnitude(), 1.0f) << "thrown by the blast: " << piece->GetObject().Name();
  }
  Run(7.5f);
  EXPECT_TRUE(barrelRef);
  Run(0.6f);
  EXPECT_FALSE(barrelRef);
}

TEST_F(CarRobots, ABarrelsBlastKillsEachMarkedRobotOnce) {
  Boot();
  Start();
  CountBarrelEvents();
  auto barrels = Barrels();
  ASSERT_GE(barrels.size(), 3u);
  // Before 2 s into the run no barrel marks anyone, but a shot barrel still explodes.
  EXPECT_FALSE(Area(*barrels[0])->Enabled());
  barrels[0]->OnCollisionEnter(BulletContact());
  EXPECT_EQ(BarrelEvents(), 1);
  for (auto* r : Robots()) EXPECT_FALSE(r->IsDead());
  EXPECT_EQ(Tally(), 0);
  Run(2.0f);
  ASSERT_TRUE(Area(*barrels[1])->Enabled());
  // One robot marked through its body part's trigger contact, one never marked, one marked and
  // killed by bullets first.
  BonusCarEnemyInfoNew* marked = Robot("CarRobot5");
  BonusCarEnemyInfoNew* clear = Robot("CarRobot6");
  BonusCarEnemyInfoNew* shot = Robot("CarRobot7");
  Part(*marked, "Spine")->OnTriggerEnter(*Area(*barrels[1]));
  Part(*shot, "LeftLeg")->OnTriggerEnter(*Area(*barrels[1]));
  EXPECT_TRUE(marked->IsInBarrelArea());
  EXPECT_FALSE(clear->IsInBarrelArea());
  shot->DamageClick(70);
  shot->DamageClick(70);
  EXPECT_EQ(Tally(), 40);
  barrels[1]->OnCollisionEnter(BulletContact());
  EXPECT_TRUE(marked->IsDead());
  EXPECT_FALSE(clear->IsDead());
  EXPECT_EQ(Tally(), 80);
  // Any later blast finds them dead: nothing more is paid.
  barrels[2]->OnCollisionEnter(BulletContact());
  EXPECT_EQ(BarrelEvents(), 3);
  EXPECT_EQ(Tally(), 80);
}

TEST_F(CarRobots, RobotsThatRunPastABarrelAreMarkedByItsArea) {
  Boot();
  Start();
  BonusCarEnemyInfoNew* near = Robot("CarRobot2");  // crosses beside the first barrel
  BonusCarEnemyInfoNew* away = Robot("CarRobot0");  // crosses where no barrel stands
  while (near->GetTransform().Parent()->GetObject().ActiveSelf() && near->hipsTransform->GetTransform().Position().x > 2) {
    e->Step(kFrame);
    ASSERT_LT(e->GetTime().time, 30.0);
  }
  EXPECT_TRUE(near->IsInBarrelArea());
  EXPECT_FALSE(away->IsInBarrelArea());
}

}  // namespace
