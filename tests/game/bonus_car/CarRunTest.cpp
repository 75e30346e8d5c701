// The car run from its start to its win: the template's start step, the start sequence, the
// road and its distance bar, and the win.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/ObjectManagerNew.h"
#include "game/screens/UIManagerGorvane.h"
#include "tests/game/bonus_car/CarRig.h"

namespace {

using namespace car_test;
using game::BonusCarMovementController;

TEST(CarBar, FillFollowsTheRoadsTravel) {
  struct Case {
    float z, fill;
  } cases[] = {{5, 0}, {0, 0}, {-10, 0.095f}, {-50, 0.475f}, {-100, 0.95f}, {-105.2f, 0.9994f}, {-105.3f, 1}, {-140, 1}};
  for (const Case& c : cases) EXPECT_NEAR(BonusCarMovementController::FillAt(c.z), c.fill, 1e-4f) << "z " << c.z;
}

TEST_F(CarRig, TheTemplateHidesTheArmsSwapsTheSunAndWaitsForTheOffer) {
  Boot();
  game::ObjectManagerNew* om = game::ObjectManagerNew::Instance(*e);
  ASSERT_NE(om, nullptr);
  EXPECT_FALSE(om->rightArmPivot->ActiveSelf());
  EXPECT_FALSE(om->leftArmPivot->ActiveSelf());
  ASSERT_TRUE(om->playerSun);
  EXPECT_FALSE(om->playerSun->ActiveSelf());
  EXPECT_TRUE(manager->bonusLevelSun->ActiveSelf());
  // The car's camera is the view.
  EXPECT_EQ(engine::Camera::Main(*e), manager->BonusCarCameraController()->GetObject().GetComponent<engine::Camera>());
  // Before the offer's success nothing moves and the turret does not fire.
  In().Feed(engine::InputEvent::Press({270, 480}));
  Run(3);
  EXPECT_FALSE(Hub()->RunGame());
  EXPECT_FLOAT_EQ(road->GetTransform().Position().z, 0);
  EXPECT_FALSE(manager->bonusCanvas->ActiveSelf());
  for (const auto& b : turret->bulletRigidbodyList) EXPECT_FALSE(b->GetObject().ActiveSelf());
}

TEST_F(CarRig, StartSequenceTakesTheShootingPoseAndStartsTheRoadAfterATick) {
  Boot();
  auto* camera = manager->BonusCarCameraController();
  engine::Object* prof = camera->profTransform.Get();
  ASSERT_NE(prof, nullptr);
  engine::Ref<engine::Object> profRef = prof;
  const engine::Vec3 pose = camera->cameraShootTransform->GetTransform().Position();
  camera->TurretBonusLevelStart();
  Run(0.25f);
  EXPECT_FALSE(manager->IsMovementStart());
  Run(0.1f);
  EXPECT_TRUE(manager->IsMovementStart());
  EXPECT_TRUE(road->IsMovementStart());
  EXPECT_TRUE(manager->bonusCanvas->ActiveSelf());
  Run(0.7f);
  EXPECT_LT(engine::Vec3::Distance(camera->GetTransform().Position(), pose), 1e-3f);
  EXPECT_NEAR(prof->GetTransform().EulerAngles().y, 90, 0.5f);
  // The road waits for the level to run.
  EXPECT_FLOAT_EQ(road->GetTransform().Position().z, 0);
  // The character walks off in 3 s from the 0.3 s mark and is gone 1 s after it arrives.
  Run(2.2f);
  ASSERT_TRUE(profRef);
  EXPECT_LT(engine::Vec3::Distance(prof->GetTransform().Position(), {-1, 0, 0}), 0.05f);
  Run(1.1f);
  EXPECT_FALSE(profRef);
}

TEST_F(CarRig, RoadFillsTheBarAndWinsTheRunOnce) {
  Boot();
  int wins = 0;
  Hub()->GameWin.Add(manager, [&wins] { ++wins; });
  Start();
  const float z0 = road->GetTransform().Position().z;
  Run(1.0f);
  EXPECT_NEAR(road->GetTransform().Position().z - z0, -3.6f, 0.07f);  // 3.6 units a second
  // A paused game holds the road.
  e->SetTimeScale(0);
  const float held = road->GetTransform().Position().z;
  Run(1.0f);
  EXPECT_FLOAT_EQ(road->GetTransform().Position().z, held);
  e->SetTimeScale(1);
  // Up to z = -100 the bar shows 0.95 and the run goes on.
  while (road->GetTransform().Position().z > -100) e->Step(kFrame);
  EXPECT_NEAR(road->barFill->FillAmount(), 0.95f, 0.004f);
  EXPECT_EQ(wins, 0);
  EXPECT_TRUE(Hub()->RunGame());
  Run(2.0f);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(road->isWin);
  EXPECT_FALSE(road->IsMovementStart());
  EXPECT_FLOAT_EQ(road->barFill->FillAmount(), 1);
  EXPECT_LE(road->GetTransform().Position().z, -1 / BonusCarMovementController::kFillPerUnit);
  EXPECT_GT(road->GetTransform().Position().z, -106.0f);
  EXPECT_TRUE(turret->stopShot);
  EXPECT_TRUE(turret->isWin);
  EXPECT_FALSE(manager->bonusCanvas->ActiveSelf());
  auto* ui = game::ManagerJX::Instance(*e)->_gameUIManager.Get();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->levelCompletedBonusLevel);
  // Frames go on past the win: no second win, the road stays.
  const float end = road->GetTransform().Position().z;
  Run(2.0f);
  EXPECT_EQ(wins, 1);
  EXPECT_FLOAT_EQ(road->GetTransform().Position().z, end);
  EXPECT_EQ(data->lastBonusLevelId, 9);
}

TEST_F(CarRig, ALevelStartedWithoutTheSequenceStillGetsItsRoad) {
  Boot();
  game::ManagerJX::Instance(*e)->TapToPlayClicked();
  Run(1.0f);
  EXPECT_TRUE(manager->BonusCarCameraController()->IsStarted());
  EXPECT_TRUE(road->IsMovementStart());
  EXPECT_LT(road->GetTransform().Position().z, -1.0f);
  bool warned = false;
  for (const auto& line : e->Log().Captured()) warned |= line.text.find("without its start sequence") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace

namespace {

TEST_F(CarRig, TheBonusOffersRewardStartsTheCarAtOnceAndTheRunASecondLater) {
  Boot();
  auto* ui = game::ManagerJX::Instance(*e)->_gameUIManager.Get();
  ASSERT_NE(ui, nullptr);
  ui->StartBonusLevelRun();
  EXPECT_TRUE(manager->BonusCarCameraController()->IsStarted()) << "the start sequence comes with the reward";
  Run(1.2f);
  EXPECT_TRUE(Hub()->RunGame()) << "the level builder's tap a second later";
  for (const auto& line : e->Log().Captured()) {
    EXPECT_EQ(line.text.find("without its start sequence"), std::string::npos) << "the fallback is not needed";
  }
}

}  // namespace
