#pragma once
// The level scene booted headless at a car run (level 9 for the first time, the bonus offer
// still up), with the shipped car template. Start() stands in for the offer's rewarded
// success: the car's start sequence, then the tap to play 1 s later.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "game/bonus_car/BonusCarCameraController.h"
#include "game/bonus_car/BonusCarEnemyInfoNew.h"
#include "game/bonus_car/BonusCarManager.h"
#include "game/bonus_car/BonusCarMovementController.h"
#include "game/bonus_car/BonusCarProps.h"
#include "game/bonus_car/BonusCarTurretController.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/GameManager.h"
#include "game/levels/ManagerJX.h"
#include "tests/game/GameTestEngine.h"

namespace car_test {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

class CarRig : public ::testing::Test {
 public:
  CarRig() { dir = gametest::FreshDataDir("car"); }
  ~CarRig() override {
    e.reset();
    fs::remove_all(dir);
  }

  /// The level scene at level 9, played 2.2 s (the builder's set-up done), not yet running.
  void Boot() {
    e = gametest::MakeGameEngine(dir);
    data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    ASSERT_NE(data, nullptr);
    data->levelInd = 9;
    data->openNormalLevel = false;
    data->lastBonusLevelId = 0;
    ASSERT_TRUE(e->Service<engine::SceneManager>().LoadScene(1));
    while (e->GetTime().time < 2.2) e->Step(kFrame);
    manager = game::BonusCarManager::Instance(*e);
    ASSERT_NE(manager, nullptr) << "level 9 is not the car level";
    road = game::BonusCarMovementController::Instance(*e);
    ASSERT_NE(road, nullptr);
    turret = manager->bonusCarTurretController.Get();
    ASSERT_NE(turret, nullptr);
  }

  /// The offer's success: the start sequence, and 1 s later the tap to play.
  void Start() {
    ASSERT_NE(manager->BonusCarCameraController(), nullptr);
    manager->BonusCarCameraController()->TurretBonusLevelStart();
    Run(1.0f);
    game::ManagerJX::Instance(*e)->TapToPlayClicked();
    e->Step(kFrame);
    ASSERT_TRUE(Hub()->RunGame());
  }

  game::GameManager* Hub() const { return game::GameManager::Instance(*e); }
  void Run(float seconds) { e->StepSeconds(seconds, kFrame); }
  engine::Input& In() const { return e->Service<engine::Input>(); }
  int Tally() const { return data->collectedBoltCountInGame; }

  /// The template's robots, in road order.
  std::vector<game::BonusCarEnemyInfoNew*> Robots() const {
    auto all = e->FindObjectsOfType<game::BonusCarEnemyInfoNew>(true);
    return {all.begin(), all.end()};
  }
  game::BonusCarEnemyInfoNew* Robot(const std::string& name) const {
    for (auto* r : Robots()) {
      if (r->GetTransform().Parent() && r->GetTransform().Parent()->GetObject().Name() == name) return r;
    }
    return nullptr;
  }
  std::vector<game::BonusCarProps*> Barrels() const {
    auto all = e->FindObjectsOfType<game::BonusCarProps>(true);
    return {all.begin(), all.end()};
  }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  std::shared_ptr<game::GameDatasGorvane> data;
  game::BonusCarManager* manager = nullptr;
  game::BonusCarMovementController* road = nullptr;
  game::BonusCarTurretController* turret = nullptr;
};

}  // namespace car_test
