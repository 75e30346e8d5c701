// The player's body: a robot's touch fails the level (wins a bonus run), a limp robot is killed
// instead, each outcome comes once and only while the level runs, walking switches the test
// off, and the key count is taken 2 s in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameTypes.h"
#include "game/bonus_car/BonusCarManager.h"
#include "game/core/GameManager.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerController.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/robots/EnemyPieceNew.h"
#include "game/screens/UIManagerGorvane.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

enum class LevelRun { Normal, OnFootBonus, Car };

/// A level reduced to what the body's test touches: the hub, the builder, the interface, the
/// body at the origin and one robot standing away from it.
class PlayerBodyTest : public ::testing::Test {
 protected:
  void Build(LevelRun run) {
    e = std::make_unique<engine::Engine>();
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    e->Log().SetCapture(true);
    game::RegisterGameTypes(*e);
    hub = e->CreateObject("GameManager")->AddComponent<game::GameManager>();
    auto* zefko = e->CreateObject("Hub")->AddComponent<game::ZefkoPrefabGorvane>();
    zefko->gameData = data;
    zefko->gameConfig = std::make_shared<game::GameConfigGorvane>();
    e->CreateObject("Interface")->AddComponent<game::UIManagerGorvane>();
    e->CreateObject("Builder")->AddComponent<game::ManagerJX>()->test = true;
    if (run == LevelRun::OnFootBonus) e->CreateObject("Path")->AddComponent<game::PlayerPoints>()->isBonusLevel = true;
    if (run == LevelRun::Car) e->CreateObject("Car")->AddComponent<game::BonusCarManager>();

    engine::Object* body = e->CreateObject("Player");
    auto* trigger = body->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {1.6f, 2, 1.2f};
    body->AddComponent<engine::Rigidbody>()->isKinematic = true;
    player = body->AddComponent<game::PlayerController>();

    engine::Object* robot = e->CreateObject("Robot");
    robot->GetTransform().SetPosition({0, 0, 10});
    engine::Object* character = e->CreateObject("Character", &robot->GetTransform());
    info = character->AddComponent<game::EnemyInfoNew>();
    character->AddComponent<game::EnemyMove>();
    engine::Object* ragdoll = e->CreateObject("Ragdoll", &robot->GetTransform());
    puppet = ragdoll->AddComponent<engine::RagdollPuppet>();
    hips = e->CreateObject("mixamorig:Hips", &ragdoll->GetTransform());
    hips->AddComponent<engine::Rigidbody>()->isKinematic = true;
    hips->AddComponent<engine::CapsuleCollider>();
    hips->AddComponent<game::EnemyPieceNew>();

    stranger = e->CreateObject("Crate");
    stranger->GetTransform().SetPosition({0, 0, -10});
    stranger->AddComponent<engine::Rigidbody>()->isKinematic = true;
    stranger->AddComponent<engine::SphereCollider>();

    hub->FailedJX.Add(nullptr, [this] { ++failed; });
    hub->GameFail.Add(nullptr, [this] { ++gameFail; });
    hub->GameWin.Add(nullptr, [this] { ++won; });
    e->StepFrames(2);
  }
  void Start() {
    hub->StartGameJX.Invoke();
    e->StepFrames(1);
  }
  /// Moves `o` into the body, lets the contact be reported, then out again.
  void Touch(engine::Object* o) {
    const engine::Vec3 away = o->GetTransform().Position();
    o->GetTransform().SetPosition({0, 1, 0});
    e->StepFrames(3);
    o->GetTransform().SetPosition(away);
    e->StepFrames(3);
  }
  bool BonusWinOpened() const { return e->Log().Contains("Interface: LevelCompletedBonusLevelNewUI"); }

  std::unique_ptr<engine::Engine> e;
  std::shared_ptr<game::GameDatasGorvane> data = std::make_shared<game::GameDatasGorvane>();
  game::GameManager* hub = nullptr;
  game::PlayerController* player = nullptr;
  game::EnemyInfoNew* info = nullptr;
  engine::RagdollPuppet* puppet = nullptr;
  engine::Object* hips = nullptr;
  engine::Object* stranger = nullptr;
  int failed = 0;
  int gameFail = 0;
  int won = 0;
};

TEST_F(PlayerBodyTest, WhatATouchDoesByRunAndRobot) {
  struct Row {
    LevelRun run;
    bool limp;
    int failed;  // FailedJX raised (the hub's own fail handler raises it a second time)
    int gameFail;
    int won;
    bool robotKilled;
  };
  const Row rows[] = {
      {LevelRun::Normal, false, 2, 1, 0, false},
      {LevelRun::Normal, true, 0, 0, 0, true},  // a limp robot is killed and the level goes on
      {LevelRun::OnFootBonus, false, 0, 0, 1, false},
      {LevelRun::OnFootBonus, true, 0, 0, 1, false},
      {LevelRun::Car, false, 0, 0, 1, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("run " + std::to_string(static_cast<int>(r.run)) + (r.limp ? " limp" : " alive"));
    failed = gameFail = won = 0;
    Build(r.run);
    Start();
    if (r.limp) puppet->state = engine::RagdollPuppet::State::Dead;
    Touch(hips);
    Touch(hips);  // a second touch opens nothing more
    EXPECT_EQ(failed, r.failed);
    EXPECT_EQ(gameFail, r.gameFail);
    EXPECT_EQ(won, r.won);
    EXPECT_EQ(BonusWinOpened(), r.won > 0);
    EXPECT_EQ(info->isDead, r.robotKilled);
  }
}

TEST_F(PlayerBodyTest, OnlyARobotsBodyPartCounts) {
  Build(LevelRun::Normal);
  Start();
  Touch(stranger);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(gameFail, 0);
}

TEST_F(PlayerBodyTest, NothingHappensBeforeTheStartOrAfterTheEnd) {
  Build(LevelRun::Normal);
  Touch(hips);
  EXPECT_EQ(gameFail, 0) << "the level has not started";
  Start();
  hub->Game_Win();  // won (a boss died a moment ago): a robot still reaching the body
  Touch(hips);
  EXPECT_EQ(gameFail, 0);
  EXPECT_EQ(failed, 0);
}

TEST_F(PlayerBodyTest, WalkingOnSwitchesTheBodysTestOff) {
  Build(LevelRun::Normal);
  Start();
  hub->PlayerRun.Invoke();
  EXPECT_FALSE(player->playerCollider->Enabled());
  Touch(hips);
  EXPECT_EQ(gameFail, 0) << "a robot reached while walking does nothing";
  player->playerCollider->SetEnabled(true);  // the path, at the next stop
  Touch(hips);
  EXPECT_EQ(gameFail, 1);
}

TEST_F(PlayerBodyTest, TheKeyCountIsTakenTwoSecondsIn) {
  data->keyCount = 1;
  Build(LevelRun::Normal);
  e->StepSeconds(1.0f);
  data->keyCount = 2;
  e->StepSeconds(1.1f);
  data->keyCount = 3;
  e->StepSeconds(1.0f);
  EXPECT_EQ(player->tempKeyCount, 2);
}

TEST_F(PlayerBodyTest, RobotsBoltsReachTheLevelsTally) {
  Build(LevelRun::Normal);
  data->collectedBoltCountInGame = 5;
  player->UpgradeBoltCount(12);
  EXPECT_EQ(data->collectedBoltCountInGame, 17);
}

}  // namespace
