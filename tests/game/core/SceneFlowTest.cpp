// The authored scenes as a new player meets them: start-up scene, record loader, level scene
// with its hub, and the quit step's save.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/Engine.h"
#include "engine/content/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "game/GameTypes.h"
#include "game/core/GameManager.h"
#include "game/core/StartOperations.h"
#include "game/core/ZefkoPrefabGorvane.h"

namespace {

namespace fs = std::filesystem;

class SceneFlowTest : public ::testing::Test {
 protected:
  SceneFlowTest() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("boltyard-flow-" + std::to_string(rd()));
  }
  ~SceneFlowTest() override { fs::remove_all(dir); }

  std::unique_ptr<engine::Engine> Boot() {
    engine::EngineOptions o;
    o.dataDir = dir.string();
    o.contentDir = BOLTYARD_CONTENT_DIR;
    auto e = std::make_unique<engine::Engine>(o);
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    e->Log().SetCapture(true);
    game::RegisterGameTypes(*e);
    EXPECT_TRUE(e->Service<engine::SceneManager>().LoadScene(0));
    return e;
  }
  fs::path dir;
};

TEST_F(SceneFlowTest, StartUpHandsOverToTheLevelSceneWithAFreshHub) {
  auto e = Boot();
  e->StepSeconds(4.0f);
  auto& scenes = e->Service<engine::SceneManager>();
  EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
  EXPECT_EQ(scenes.LastLoadReport().errors.size(), 0u);
  auto* loader = e->FindObjectOfType<game::StartOperations>();
  ASSERT_NE(loader, nullptr) << "the record loader survives the scene load";
  auto* hub = e->FindObjectOfType<game::ZefkoPrefabGorvane>();
  ASSERT_NE(hub, nullptr) << "the level scene makes its hub from the resource";
  EXPECT_EQ(hub->gameData, loader->gameData) << "one shared record for the run";
  ASSERT_TRUE(hub->gameUI);
  EXPECT_TRUE(hub->gameUI->ActiveSelf());
  ASSERT_NE(game::GameManager::Instance(*e), nullptr);

  // Restarting the level gives a new hub and a new event hub; the record stays.
  engine::Ref<game::GameManager> oldHub = game::GameManager::Instance(*e);
  oldHub->RestartLevel();
  e->StepFrames(2);
  EXPECT_FALSE(oldHub);
  auto* fresh = game::GameManager::Instance(*e);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->IsGameStarted);
  EXPECT_EQ(e->FindObjectsOfType<game::ZefkoPrefabGorvane>().size(), 1u);
}

TEST_F(SceneFlowTest, TheLevelSceneWaitsForTheStartUpBlackOut) {
  auto e = Boot();
  auto& scenes = e->Service<engine::SceneManager>();
  e->StepSeconds(1.5f);
  EXPECT_EQ(scenes.ActiveSceneIndex(), 0) << "loaded in the background, activation held";
  EXPECT_TRUE(e->Log().Contains("1- LoadSceneAsync"));
  engine::Object* blackOut = e->FindObject("BlackOut");
  ASSERT_NE(blackOut, nullptr);
  EXPECT_FALSE(blackOut->ActiveSelf());
  e->StepSeconds(0.6f);  // the intro's LoadMenu has switched the black-out on
  EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
  EXPECT_TRUE(blackOut->ActiveSelf());
  e->StepSeconds(0.6f);  // its last event released the load
  EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
  EXPECT_EQ(e->GetTime().targetFrameRate, 60);
  EXPECT_EQ(e->GetTime().vSyncCount, 0);
}

TEST_F(SceneFlowTest, TheBlackFadeReloadsTheLevelOnlyAfterItsLastEvent) {
  auto e = Boot();
  e->StepSeconds(4.0f);
  auto* hub = e->FindObjectOfType<game::ZefkoPrefabGorvane>();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->black);
  engine::Ref<game::GameManager> level = game::GameManager::Instance(*e);
  engine::Ref<engine::Object> loading = hub->black->loading;
  hub->black->BlackIn(1);
  e->StepSeconds(0.5f);
  EXPECT_TRUE(level) << "the cover is still closing";
  EXPECT_TRUE(loading->ActiveSelf()) << "the cover's event switched the loading indicator on";
  EXPECT_FALSE(e->Log().Contains("Go to Scene"));
  e->StepSeconds(0.3f);
  EXPECT_TRUE(e->Log().Contains("Go to Scene"));
  EXPECT_FALSE(level) << "the level scene was loaded anew";
  EXPECT_NE(game::GameManager::Instance(*e), nullptr);
}

TEST_F(SceneFlowTest, QuittingSavesTheRecordAndTheNextStartLoadsIt) {
  {
    auto e = Boot();
    e->StepSeconds(4.0f);
    e->FindObjectOfType<game::ZefkoPrefabGorvane>()->gameData->levelInd = 7;
    e->ApplicationQuit();
  }
  auto e = Boot();
  e->StepSeconds(4.0f);
  auto* hub = e->FindObjectOfType<game::ZefkoPrefabGorvane>();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->gameData->levelInd, 7);
  EXPECT_TRUE(e->Log().Contains("GameDataAA"));
}

}  // namespace

#include "engine/ui/Image.h"
#include "game/core/BlackAnimator.h"

namespace {

TEST(BlackAnimator, FadesItsImageToTransparentBlackInFourSeconds) {
  engine::Engine e;
  engine::Object* o = e.CreateObject("fade");
  auto* image = o->AddComponent<engine::ui::Image>();
  image->SetColor(engine::Color::Black());
  o->AddComponent<game::BlackAnimator>()->bgImage = image;
  e.StepSeconds(2.0f);
  EXPECT_GT(image->GetColor().a, 0.0f);
  e.StepSeconds(2.1f);
  EXPECT_EQ(image->GetColor(), engine::Color(0, 0, 0, 0));
}

}  // namespace
