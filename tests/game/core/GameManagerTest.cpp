/*
 * Runs the game's event hub in a bare engine and checks which events it raises and how its running
 * and finished flags change. The fixture's zero-length step attaches the hub's own handlers first;
 * the tests then add counters to its events and raise them directly or through the hub's methods.
 * The last tests cover which hub is the instance within one engine and across two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/core/GameManager.h"

namespace {

using game::GameManager;

class GameManagerTest : public ::testing::Test {
 protected:
  GameManagerTest() {
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    e.Log().SetCapture(true);
    hub = e.CreateObject("hub")->AddComponent<GameManager>();
    e.Step(0.0f);  // Start subscribes the hub's own handlers
  }
  engine::Engine e;
  GameManager* hub = nullptr;
};

// The handler copies RunGame at the moment of the raise, so a flag set only after GameStart would
// show up as false. The second tap finds the level running and leaves the count at 1.
TEST_F(GameManagerTest, TapToPlayStartsOnceWhileRunning) {
  int starts = 0;
  bool runGameSeenByHandler = false;
  hub->GameStart.Add(nullptr, [&] {
    ++starts;
    runGameSeenByHandler = hub->RunGame();
  });
  hub->StartGameJX.Invoke();
  EXPECT_TRUE(hub->RunGame());
  EXPECT_TRUE(runGameSeenByHandler) << "the flag is set before the raise";
  hub->StartGameJX.Invoke();
  EXPECT_EQ(starts, 1) << "a tap while the level runs does not start it again";
  EXPECT_TRUE(e.Log().Contains("Oyunu başlat"));
}

// A fail can arrive as the direct report or as the GameFail event. The counter is read after both
// and must stand at 2, so neither is swallowed because the other came first.
TEST_F(GameManagerTest, AFailRaisesFailedTwiceAndEndsTheLevel) {
  int failed = 0;
  hub->FailedJX.Add(nullptr, [&] { ++failed; });
  hub->StartPlaying();
  // The player's body reports a robot's touch this way.
  hub->CallVemmoLevelFailed();
  hub->GameFail.Invoke();
  EXPECT_EQ(failed, 2);
  EXPECT_FALSE(hub->RunGame());
  EXPECT_TRUE(hub->IsGameFinish);
}

TEST_F(GameManagerTest, AfterAWinTheLevelNoLongerRunsAndATapStartsAgain) {
  hub->StartPlaying();
  hub->GameWin.Invoke();
  EXPECT_FALSE(hub->RunGame());
  int starts = 0;
  // The counter is added after the first StartPlaying, so it sees just the start that follows the
  // win.
  hub->GameStart.Add(nullptr, [&] { ++starts; });
  hub->StartPlaying();  // finished: GameStart is raised again, RunGame stays false
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(hub->RunGame());
}

// The test adds no handlers here; it passes if the calls return and the tutorial call still writes
// its log line.
TEST_F(GameManagerTest, RaisesWithoutSubscribersDoNothing) {
  hub->CallVemmoShowInterstitial();
  hub->CallVemmoTutorial();
  hub->ShowInterstitialFunction();
  EXPECT_TRUE(e.Log().Contains("TutorialGösterir"));
}

// The second hub is alive when the first is destroyed, yet it does not take over. The instance
// stays empty until a hub is created after that.
TEST_F(GameManagerTest, TheFirstLiveHubHoldsTheInstanceUntilItIsDestroyed) {
  EXPECT_EQ(GameManager::Instance(e), hub);
  auto* second = e.CreateObject("hub2")->AddComponent<GameManager>();
  EXPECT_EQ(GameManager::Instance(e), hub) << "a second hub leaves the first in place";
  e.Destroy(&hub->GetObject());
  e.Step(0.0f);
  EXPECT_EQ(GameManager::Instance(e), nullptr) << "a destroyed hub counts as absent";
  auto* third = e.CreateObject("hub3")->AddComponent<GameManager>();
  EXPECT_EQ(GameManager::Instance(e), third) << "the next hub created claims it";
  (void)second;
}

// Both hubs live at the same time, so an instance shared by the whole process would give one of
// the engines the wrong hub.
TEST(GameManagerEngines, TwoEnginesHaveTheirOwnHub) {
  engine::Engine a, b;
  auto* ha = a.CreateObject("hub")->AddComponent<GameManager>();
  auto* hb = b.CreateObject("hub")->AddComponent<GameManager>();
  EXPECT_EQ(GameManager::Instance(a), ha);
  EXPECT_EQ(GameManager::Instance(b), hb);
}

}  // namespace
