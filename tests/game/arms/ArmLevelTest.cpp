// The arms in the authored level scene: scripted presses on a robot's body strike it and
// hold it.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptInputSource.h"
#include "game/GameTypes.h"
#include "tests/game/GameTestEngine.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/arms/RightArmControllerNew.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyMove.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/screens/UIManagerGorvane.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

class ArmLevelTest : public ::testing::Test {
 protected:
  ArmLevelTest() {
    dir = gametest::FreshDataDir("arms");
    e = gametest::MakeGameEngine(dir);
    auto data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    data->levelInd = 1;
  }
  ~ArmLevelTest() override {
    e.reset();
    fs::remove_all(dir);
  }
  /// Loads the level scene and taps to play once taps are taken.
  void StartLevel() {
    ASSERT_TRUE(e->Service<engine::SceneManager>().LoadScene(1));
    e->StepSeconds(2.4f, kFrame);
    game::ManagerJX* builder = game::ManagerJX::Instance(*e);
    ASSERT_NE(builder, nullptr);
    ASSERT_NE(builder->_gameUIManager, nullptr);
    builder->_gameUIManager->TapToPlayClicked();
    e->StepSeconds(0.5f, kFrame);
    ASSERT_TRUE(game::GameManager::Instance(*e)->RunGame());
    // The spawners' copies carry their templates' names; give the path's robots names of
    // their own so a script can press on one.
    game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
    ASSERT_NE(path, nullptr);
    for (size_t i = 0; i < path->enemyList.size(); ++i) {
      engine::Transform* root = path->enemyList[i]->GetTransform().Parent();
      ASSERT_NE(root, nullptr);
      root->GetObject().SetName("Robot" + std::to_string(i));
    }
  }
  /// The path from a root object to `o`, as scripts name objects.
  static std::string PathOf(const engine::Object& o) {
    std::string path = o.Name();
    for (engine::Transform* t = o.GetTransform().Parent(); t; t = t->Parent()) path = t->GetObject().Name() + "/" + path;
    return path;
  }
  /// The path of robot `name`'s hips.
  std::string HipsOf(const char* name) const {
    engine::Object* robot = e->FindObject(name);
    if (!robot) return name;
    engine::Transform* hips = robot->GetTransform().Find("Ragdoll/mixamorig:Hips");
    return hips ? PathOf(hips->GetObject()) : name;
  }
  /// Runs `script`, whose times count from now.
  void Script(const std::string& lines) {
    const double now = e->GetTime().unscaledTime;
    std::string text;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
      const auto space = line.find(' ');
      text += "at " + std::to_string(now + std::stod(line.substr(0, space))) + line.substr(space) + "\n";
    }
    auto parsed = engine::ParseInputScript(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorText();
    e->Service<engine::Input>().AddSource(std::make_unique<engine::ScriptInputSource>(*e, std::move(parsed.events)));
  }
  game::EnemyInfoNew* Robot(const char* name) const {
    engine::Object* robot = e->FindObject(name);
    return robot ? robot->GetComponentInChildren<game::EnemyInfoNew>() : nullptr;
  }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
};

TEST_F(ArmLevelTest, AQuickPressOnARobotsBodyLaunchesTheHandAndHurtsTheRobot) {
  StartLevel();
  game::EnemyInfoNew* robot = Robot("Robot1");
  ASSERT_NE(robot, nullptr);
  const float before = robot->healtValue;
  auto* arm = game::ObjectManagerNew::Instance(*e)->leftArm->GetComponent<game::LeftArmControllerNew>();
  ASSERT_NE(arm, nullptr);
  Script("0.1 press-object \"" + HipsOf("Robot1") + "\"\n0.134 release\n");
  float furthest = 0;
  for (int i = 0; i < 60; ++i) {
    e->Step(kFrame);
    furthest = std::max(furthest, arm->ArmZ());
  }
  EXPECT_GT(furthest, 3) << "the left hand flew out";
  EXPECT_LT(robot->healtValue, before);
}

TEST_F(ArmLevelTest, AHeldPressGrabsTheRobot) {
  StartLevel();
  game::EnemyInfoNew* robot = Robot("Robot0");
  ASSERT_NE(robot, nullptr);
  auto* arm = game::ObjectManagerNew::Instance(*e)->leftArm->GetComponent<game::LeftArmControllerNew>();
  Script("0.1 press-object \"" + HipsOf("Robot0") + "\"\n0.6 move 200 600\n");
  e->StepSeconds(0.9f, kFrame);
  EXPECT_TRUE(arm->isHold);
  EXPECT_TRUE(arm->isBusy) << "grabbed";
  EXPECT_TRUE(robot->isGrab);
  Script("0.0 release\n");
  e->StepSeconds(1.0f, kFrame);
  EXPECT_FALSE(robot->isGrab);
  EXPECT_LE(arm->ArmZ(), game::ArmControllerNew::kRestZ) << "home again";
}

}  // namespace
