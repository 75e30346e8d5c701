// The car's turret: drag aim, fire cadence and the bullet pool, and bullets reaching car
// robots through their body parts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/robots/EnemyPieceNew.h"
#include "tests/game/bonus_car/CarRig.h"

namespace {

using namespace car_test;
using game::BonusCarTurretController;

TEST(CarTurretAim, PitchHoldsJustInsideItsEnds) {
  struct Case {
    float v, pitch;
  } cases[] = {{-40, 19}, {-20.5f, 19}, {-20, 20}, {-5, 5}, {0, 0}, {12, -12}, {30, -30}, {30.5f, -29}, {80, -29}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(BonusCarTurretController::PitchFor(c.v), c.pitch) << "v " << c.v;
}

class CarTurret : public CarRig {
 public:
  /// World units per screen pixel through the registry's orthographic camera.
  float UnitsPerPixel() const {
    const engine::Camera* ortho = turret->ortho.Get();
    return 2 * ortho->orthographicSize / static_cast<float>(ortho->PixelHeight());
  }
  /// Which pooled bullets are shown.
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (const auto& b : turret->bulletRigidbodyList) out.push_back(b && b->GetObject().ActiveSelf());
    return out;
  }
};

TEST_F(CarTurret, DragMapsToYawAndPitchAndTheTurretFollows) {
  Boot();
  Start();
  ASSERT_NE(turret->ortho, nullptr);
  const float u = UnitsPerPixel();
  struct Drag {
    float dx, dy;  // pixels
    float yaw, pitch;
  } drags[] = {{0, 0, 0, 0}, {1 / u, 0, 15, 0}, {-2 / u, 0, -30, 0}, {0, 1 / u, 0, -10}, {0, -1.5f / u, 0, 15},
               {0, -2.5f / u, 0, 19}, {0, 3.5f / u, 0, -29}, {0.5f / u, -1 / u, 7.5f, 10}};
  for (const Drag& d : drags) {
    // Each drag starts from a turret at rest: the aim resets between cases.
    turret->diff = {};
    In().Feed(engine::InputEvent::Press({270, 480}));
    e->Step(kFrame);
    In().Feed(engine::InputEvent::Move({270 + d.dx, 480 + d.dy}));
    e->Step(kFrame);
    EXPECT_NEAR(turret->diff.x, d.yaw, 0.05f) << d.dx << "," << d.dy;
    EXPECT_NEAR(turret->diff.y, d.pitch, 0.05f) << d.dx << "," << d.dy;
    In().Feed(engine::InputEvent::Release());
    e->Step(kFrame);
  }
  // A second drag continues from where the first left the aim.
  turret->diff = {};
  In().Feed(engine::InputEvent::Press({270, 480}));
  e->Step(kFrame);
  In().Feed(engine::InputEvent::Move({270 + 1 / u, 480 - 0.5f / u}));
  e->Step(kFrame);
  In().Feed(engine::InputEvent::Release());
  e->Step(kFrame);
  In().Feed(engine::InputEvent::Press({100, 300}));
  e->Step(kFrame);
  In().Feed(engine::InputEvent::Move({100 + 1 / u, 300 - 0.5f / u}));
  e->Step(kFrame);
  EXPECT_NEAR(turret->diff.x, 30, 0.05f);
  EXPECT_NEAR(turret->diff.y, 10, 0.05f);  // v = -5 - 5
  // Held still, the two parts settle on the aim (0.3 of the way each physics step).
  Run(0.5f);
  EXPECT_NEAR(turret->turretHorizontal->GetTransform().LocalEulerAngles().y, 30, 0.2f);
  EXPECT_NEAR(turret->turretVertical->GetTransform().LocalEulerAngles().x, turret->diff.y, 0.2f);
}

TEST_F(CarTurret, HoldFiresThePoolInOrderEveryFifthOfASecondAndBulletsComeBack) {
  Boot();
  Start();
  ASSERT_EQ(turret->bulletRigidbodyList.size(), 10u);
  ASSERT_EQ(turret->fireImpactList.size(), 10u);
  ASSERT_EQ(turret->hitExplosionList.size(), 10u);
  const engine::Vec3 muzzle = turret->bulletPoint->GetTransform().Position();
  In().Feed(engine::InputEvent::Press({270, 480}));
  e->Step(kFrame);
  struct ShotAt {
    int bullet;
    double time;
  };
  std::vector<ShotAt> shots;
  std::vector<bool> before = Shown();
  std::vector<double> returnedAt(10, -1);
  while (shots.size() < 12 || e->GetTime().time < shots[9].time + 1.6) {
    In().Feed(engine::InputEvent::Move({270, 480}));
    e->Step(kFrame);
    std::vector<bool> now = Shown();
    for (int i = 0; i < 10; ++i) {
      if (now[static_cast<size_t>(i)] && !before[static_cast<size_t>(i)] && shots.size() < 12) shots.push_back({i, e->GetTime().time});
      if (!now[static_cast<size_t>(i)] && before[static_cast<size_t>(i)] && returnedAt[static_cast<size_t>(i)] < 0) {
        returnedAt[static_cast<size_t>(i)] = e->GetTime().time;
        const engine::Vec3 at = turret->bulletRigidbodyList[static_cast<size_t>(i)]->GetTransform().Position();
        EXPECT_LT(engine::Vec3::Distance(at, muzzle), 1e-3f) << "bullet " << i << " back at the muzzle";
      }
    }
    before = now;
    ASSERT_LT(e->GetTime().time, 10.0) << "the hold stopped firing";
  }
  for (size_t k = 0; k < shots.size(); ++k) {
    EXPECT_EQ(shots[k].bullet, static_cast<int>(k % 10)) << "shot " << k;
    if (k > 0) {
      const double gap = shots[k].time - shots[k - 1].time;
      EXPECT_GT(gap, 0.2 - 1e-6) << "shot " << k;
      EXPECT_LT(gap, 0.2 + 2 * kFrame) << "shot " << k;
    }
  }
  // Every bullet fired in the first round was back 1.5 s after its shot (within a frame).
  for (int i = 0; i < 10; ++i) {
    ASSERT_GT(returnedAt[static_cast<size_t>(i)], 0) << "bullet " << i;
    EXPECT_NEAR(returnedAt[static_cast<size_t>(i)] - shots[static_cast<size_t>(i)].time, 1.5, 1.5 * kFrame) << "bullet " << i;
  }
  // The first shot of the hold played the shot sound once.
  EXPECT_TRUE(turret->isShootSoundActive);
  In().Feed(engine::InputEvent::Release());
  e->Step(kFrame);
  EXPECT_FALSE(turret->isShootSoundActive);
}

TEST_F(CarTurret, NoShotsAfterTheWin) {
  Boot();
  Start();
  Hub()->GameWin.Invoke();
  manager->GameWin();
  In().Feed(engine::InputEvent::Press({270, 480}));
  for (int i = 0; i < 60; ++i) {
    In().Feed(engine::InputEvent::Move({270, 480}));
    e->Step(kFrame);
  }
  for (bool shown : Shown()) EXPECT_FALSE(shown);
}

TEST_F(CarTurret, ABulletThatHitsABodyPartHurtsItsCarRobot) {
  Boot();
  Start();
  game::BonusCarEnemyInfoNew* robot = Robot("CarRobot0");
  ASSERT_NE(robot, nullptr);
  // The body part's robot is found through its twin.
  game::EnemyPieceNew* spine = nullptr;
  for (auto* piece : robot->robotPuppet->GetComponentsInChildren<game::EnemyPieceNew>(true)) {
    if (piece->GetObject().Name() == "Spine") spine = piece;
  }
  ASSERT_NE(spine, nullptr);
  ASSERT_EQ(spine->BonusCarEnemyInfoNew(), robot);
  // One pooled bullet, sent at the part as the turret sends it (100 m/s): it moves 2 m a step
  // and would step over the thin part without its sweep.
  engine::Rigidbody* bullet = turret->bulletRigidbodyList[0].Get();
  const engine::Vec3 target = spine->GetTransform().Position() + engine::Vec3{0, 0.2f, 0};
  const engine::Vec3 from = target + engine::Vec3{0, 0, -9};
  bullet->GetObject().SetActive(true);
  bullet->GetTransform().SetPosition(from);
  bullet->SetVelocity({0, 0, 100 - 3.6f});
  e->Step(kFrame);
  for (int i = 0; i < 10 && robot->HealtValue() == 100; ++i) e->Step(kFrame);
  EXPECT_FLOAT_EQ(robot->HealtValue(), 30);
}

}  // namespace
