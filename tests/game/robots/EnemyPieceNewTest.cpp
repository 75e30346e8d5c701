// A robot's body parts under the level turret's particles: laser beams hurt once per beam,
// bullet particles only show the turret's hit explosion.
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/TurretController.h"
#include "game/robots/RobotMarkers.h"
#include "tests/game/robots/RobotTestRig.h"

namespace robots_test {
namespace {

using engine::Object;
using engine::Vec3;

class EnemyPieceNewTest : public RobotRig {
 protected:
  /// A turret with a pool of two hit explosions, and one of its streams of particles aimed at
  /// the robot's hips from 4 units in front.
  void Aim(const game::EnemyInfoNew* robot, int turretType) {
    Object* t = e->CreateObject("Turret");
    turret = t->AddComponent<game::TurretController>();
    for (const char* name : {"Fx0", "Fx1"}) {
      Object* fx = e->CreateObject(name, &t->GetTransform());
      fx->SetActive(false);
      turret->hitExplosionList.push_back(fx);
    }
    const Vec3 hips = robot->hipsTransform->GetTransform().Position();
    Object* b = e->CreateObject("Beam");
    b->GetTransform().SetPositionAndRotation(hips + Vec3{0, 0, 4}, engine::Quat::LookRotation({0, 0, -1}));
    bullet = b->AddComponent<game::BulletCollider>();
    bullet->turretController = turret;
    bullet->turretType = turretType;
    beam = b->AddComponent<engine::ParticleSystem>();
    beam->shapeAngle = 0;
    beam->shapeRadius = 0;
    beam->startSpeed = 20;
    beam->rateOverTime = 50;
    beam->startLifetime = 1;
    beam->simulationSpace = engine::ParticleSimulationSpace::World;
    beam->collision = true;
  }
  bool Shown(int i) const { return turret->hitExplosionList[static_cast<size_t>(i)]->ActiveSelf(); }
  float FromHips(const game::EnemyInfoNew* robot, int i) const {
    return (turret->hitExplosionList[static_cast<size_t>(i)]->GetTransform().Position() -
            robot->hipsTransform->GetTransform().Position())
        .Magnitude();
  }

  game::TurretController* turret = nullptr;
  game::BulletCollider* bullet = nullptr;
  engine::ParticleSystem* beam = nullptr;
};

TEST_F(EnemyPieceNewTest, ALaserBeamHurtsItsRobotOnceUntilTheTurretReArmsIt) {
  game::EnemyInfoNew* robot = nullptr;
  Boot([&] { robot = Make("Robots/RobotNormal_Orange", 0); });
  ASSERT_NE(robot, nullptr);
  KeepTheLevelOut();
  Aim(robot, game::BulletCollider::kLaserTurret);

  Run(1.0f);
  EXPECT_FLOAT_EQ(robot->healtValue, 60);
  EXPECT_TRUE(bullet->isDamaged);
  // One explosion, on the robot: a spent beam shows no more.
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_LT(FromHips(robot, 0), 1.5f);
  EXPECT_EQ(turret->explosionIndex, 1);

  bullet->isDamaged = false;  // the turret's next shot
  Run(1.0f);
  EXPECT_FLOAT_EQ(robot->healtValue, 20);
  EXPECT_TRUE(Shown(1));
  EXPECT_EQ(turret->explosionIndex, 0);
}

TEST_F(EnemyPieceNewTest, BulletParticlesShowExplosionsButHurtOnlyAsBodies) {
  game::EnemyInfoNew* robot = nullptr;
  Boot([&] { robot = Make("Robots/RobotNormal_Orange", 0); });
  ASSERT_NE(robot, nullptr);
  KeepTheLevelOut();
  Aim(robot, /*GunTurret*/ 0);

  Run(1.0f);
  EXPECT_FLOAT_EQ(robot->healtValue, 100);
  EXPECT_FALSE(bullet->isDamaged);
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Shown(1));  // every hit takes the next pooled explosion
  EXPECT_LT(FromHips(robot, 1), 1.5f);
}

TEST_F(EnemyPieceNewTest, ABulletBodyHurtsOnEachHitAndShowsTheExplosion) {
  game::EnemyInfoNew* robot = nullptr;
  Boot([&] { robot = Make("Robots/RobotNormal_Orange", 0); });
  ASSERT_NE(robot, nullptr);
  KeepTheLevelOut();
  Aim(robot, /*GunTurret*/ 0);
  beam->collision = false;  // this time the bullet is a body
  beam->rateOverTime = 0;

  Object* shot = e->CreateObject("Shot");
  shot->GetTransform().SetPosition(robot->hipsTransform->GetTransform().Position() + Vec3{0, 0, 2});
  shot->AddComponent<engine::SphereCollider>()->radius = 0.1f;
  auto* rb = shot->AddComponent<engine::Rigidbody>();
  rb->useGravity = false;
  rb->SetVelocity({0, 0, -10});
  auto* marker = shot->AddComponent<game::BulletCollider>();
  marker->turretController = turret;

  Run(0.5f);
  EXPECT_LT(robot->healtValue, 100);
  EXPECT_EQ(static_cast<int>(100 - robot->healtValue) % 40, 0);  // whole hits of 40
  EXPECT_TRUE(Shown(0));
  EXPECT_LT(FromHips(robot, 0), 1.5f);
}

}  // namespace
}  // namespace robots_test
