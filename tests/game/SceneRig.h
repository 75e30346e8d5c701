#pragma once
// What the tests that run the shipped level scene share: a fresh data folder that goes with
// the test, the engine and its record, and the level's builder and interface.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/core/GameDatasGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/screens/UIManagerGorvane.h"
#include "tests/game/GameTestEngine.h"

namespace gametest {

class SceneRig : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit SceneRig(const std::string& tag) : dir(FreshDataDir(tag)) {}
  ~SceneRig() override {
    e.reset();
    std::filesystem::remove_all(dir);
  }

  game::ManagerJX* Builder() const { return game::ManagerJX::Instance(*e); }
  game::UIManagerGorvane* Ui() const { return Builder() ? Builder()->_gameUIManager.Get() : nullptr; }
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) e->Step(kFrame);
  }
  /// Steps (at most `seconds`) until `done`.
  void StepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds && !done(); t += kFrame) e->Step(kFrame);
  }
  bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveInHierarchy(); }

  std::filesystem::path dir;
  std::unique_ptr<engine::Engine> e;
  std::shared_ptr<game::GameDatasGorvane> data;
};

}  // namespace gametest
