#pragma once
// The authored level scene (level 1) booted headless, with robots made from the shipped
// templates beside the level's own, far from the player and out of every wave.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/physics/RagdollPuppet.h"
#include "game/GameTypes.h"
#include "tests/game/GameTestEngine.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/screens/UIManagerGorvane.h"

namespace robots_test {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

class RobotRig : public ::testing::Test {
 public:
  RobotRig() {
    dir = gametest::FreshDataDir("robots");
  }
  ~RobotRig() override {
    e.reset();
    fs::remove_all(dir);
  }

  /// Loads the level scene; `spawn` runs before the level's first update so that robots it
  /// makes are set up with the level's (bolts, bar colours); then plays until `seconds`.
  template <class F>
  void Boot(F spawn, double seconds = 3.0) {
    e = gametest::MakeGameEngine(dir);
    data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    ASSERT_NE(data, nullptr);
    data->levelInd = 1;
    ASSERT_TRUE(e->Service<engine::SceneManager>().LoadScene(1));
    e->Step(kFrame);
    spawn();
    while (e->GetTime().time < 2.2) e->Step(kFrame);
    auto* ui = game::ManagerJX::Instance(*e)->_gameUIManager.Get();
    ASSERT_NE(ui, nullptr);
    ui->TapToPlayClicked();
    while (e->GetTime().time < seconds) e->Step(kFrame);
    ASSERT_TRUE(game::GameManager::Instance(*e)->RunGame());
  }

  /// A robot from template `path`, `slot` places along a row far behind the player.
  game::EnemyInfoNew* Make(const std::string& path, int slot, float health = 100) {
    auto& res = e->Service<engine::Resources>();
    engine::Object* original = res.Load(path);
    EXPECT_NE(original, nullptr) << path;
    if (!original) return nullptr;
    engine::Object* root = res.Instantiate(original, {static_cast<float>(slot) * 3.0f - 12.0f, 0, -14}, engine::Quat::Identity());
    auto* info = root->GetComponentInChildren<game::EnemyInfoNew>(true);
    auto* move = root->GetComponentInChildren<game::EnemyMove>(true);
    move->enemyId = 99;  // never woken by the path
    info->healtValue = health;
    return info;
  }

  /// For tests that read the level's tally over many seconds: the rig's kills still count but
  /// never end a wave, and the level's own first wave stops where it is, so that no win or
  /// game over (whose screens settle the tally) comes in between.
  void KeepTheLevelOut() {
    game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
    ASSERT_NE(path, nullptr);
    path->targetCountForNextPos = {1000};
    path->StopAllEnemy();
  }

  int Kills() const { return game::PlayerPoints::Instance(*e)->killedEnemyCount; }
  int Bolts() const { return data->collectedBoltCountInGame; }
  void Run(float seconds) { e->StepSeconds(seconds, kFrame); }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  std::shared_ptr<game::GameDatasGorvane> data;
};

}  // namespace robots_test
