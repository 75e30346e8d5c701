// The level interface on the authored hub: the reset, the tap to play, the pause menu, the
// win screens' routing and the move to the next level, game over with retry and skip, and the
// payout flight's books.
#include <gtest/gtest.h>

#include <type_traits>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "engine/content/Resources.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/ObjectPath.h"
#include "game/core/StarterEvent.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "game/screens/UnlockPanelParent.h"
#include "game/GameTypes.h"
#include "tests/game/GameTestEngine.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/BoltMoveController2D.h"
#include "game/levels/BoltMoveController2D_New.h"
#include "game/meta/CardController.h"
#include "game/meta/ChestManager.h"
#include "game/screens/FillHandController.h"
#include "game/screens/Rate.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/core/toolkit/ZefkoGamesUtility.h"

namespace {

namespace fs = std::filesystem;
// The frame length for every step here; the waits below are counted in such frames, not in
// wall-clock time.
constexpr float kFrame = 1.0f / 60.0f;

class InterfaceTest : public ::testing::Test {
 protected:
  InterfaceTest() {
    dir = gametest::FreshDataDir("ui");
  }
  // The engine goes before its data directory, so nothing in it still uses the files when they are
  // removed.
  ~InterfaceTest() override {
    e.reset();
    fs::remove_all(dir);
  }

  /// A fresh engine with the authored hub; `prepare` sets up the record before the interface
  /// is switched on (as the level builder does at a level's start).
  template <class F>
  void Boot(F prepare) {
    // A test may boot once per table row. Each call replaces the engine, so hub, ui and data from
    // an earlier row must not be kept.
    e = gametest::MakeGameEngine(dir);
    auto& resources = e->Service<engine::Resources>();
    engine::Object* made = resources.Instantiate(resources.Load("ZefkoPrefabGorvane"));
    ASSERT_NE(made, nullptr);
    hub = made->GetComponent<game::ZefkoPrefabGorvane>();
    data = std::make_shared<game::GameDatasGorvane>();
    *data = *hub->gameData;  // a copy: the shared record stays as authored for other tests
    hub->gameData = data;
    // Runs after the copy is installed and before the interface is switched on, since switching it
    // on resets the level's values from this record.
    prepare(*data, *hub);
    // Taken after prepare, so the hub agrees with the level the test chose. A test that wants the
    // two to differ sets the hub's index after Boot.
    hub->currentLevelInd = data->levelInd;
    // The fade out of the level is counted, not played: the level scene is not loaded here.
    hub->black = nullptr;
    hub->gameUI->SetActive(true);
    ui = hub->gameUI->GetComponent<game::UIManagerGorvane>();
    ASSERT_NE(ui, nullptr);
    e->Step(kFrame);
  }
  // The authored record as it stands, for tests that do not depend on a level.
  void Boot() {
    Boot([](game::GameDatasGorvane&, game::ZefkoPrefabGorvane&) {});
  }
  // A reference that is empty, or whose object or a parent is inactive, counts as not shown.
  bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveInHierarchy(); }
  // Whole frames until the time is covered; the game's delayed calls and fades advance with them.
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) e->Step(kFrame);
  }
  // Exact names only, from the current engine's record, so a new Boot is counted apart from the
  // one before.
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& entry : e->Service<engine::FirstAnalytics>().Record()) n += entry.name == name;
    return n;
  }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  // These raw pointers look into the engine above and end with it.
  game::ZefkoPrefabGorvane* hub = nullptr;
  game::UIManagerGorvane* ui = nullptr;
  std::shared_ptr<game::GameDatasGorvane> data;
};

// --- The reset and the HUD -----------------------------------------------------------------------

TEST_F(InterfaceTest, TheResetTable) {
  // One row is a record as the level starts, followed by what the reset must show for it.
  struct Row {
    int L;
    bool openNormalLevel;
    int lastBonusLevelId;
    bool tapArea, caption, market;
    float marketY;  // where the market button's child sits (NaN: not placed)
  };
  // A plain number, because the inequality test below would be true for NaN as well and would not
  // skip the row.
  const float kNone = -9999;
  // Level 4 shows the bonus rule. With openNormalLevel false and last bonus 0 the tap area stays
  // hidden; with last bonus 4 that bonus has been met, so the flag turns true and the level starts
  // as a normal one.
  const Row rows[] = {
      {1, true, 0, true, false, false, kNone}, {2, true, 0, true, false, true, -284}, {3, true, 0, true, false, true, 313},
      {4, false, 0, false, false, false, 313}, {4, true, 0, true, false, true, 313}, {4, false, 4, true, false, true, 313},
      {5, true, 0, true, true, true, -60},     {6, true, 0, true, true, true, 360},   {9, false, 0, false, false, false, 360},
      {9, true, 0, true, true, true, 360},     {10, true, 0, true, true, true, 360},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.L) + " openNormal " + std::to_string(r.openNormalLevel));
    Boot([&](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
      d.levelInd = r.L;
      d.openNormalLevel = r.openNormalLevel;
      d.lastBonusLevelId = r.lastBonusLevelId;
      // Leftovers from an earlier level, put there so the checks below prove that the reset clears
      // them.
      d.collectedBoltCountInGame = 77;
      d.collectedKeyInGame = true;
    });
    EXPECT_EQ(Shown(ui->tapToPlay), r.tapArea);
    EXPECT_EQ(Shown(ui->tapToPlayText), r.caption);
    EXPECT_EQ(Shown(ui->marketOpenBtn), r.market);
    // The button's first child is what gets moved, so its position is read rather than the
    // button's own.
    auto* child = ui->marketOpenBtn->GetTransform().GetChild(0)->GetObject().GetComponent<engine::ui::RectTransform>();
    if (r.marketY != kNone) {
      EXPECT_FLOAT_EQ(child->AnchoredPosition().y, r.marketY);
    }
    EXPECT_EQ(data->collectedBoltCountInGame, 0) << "the level's tally starts empty";
    EXPECT_FALSE(data->collectedKeyInGame);
    // The bonus of this index was already met, so the reset must have opened the normal level.
    if (r.lastBonusLevelId == r.L) {
      EXPECT_TRUE(data->openNormalLevel);
    }
    // The list holds addresses, so the interface's own references are checked rather than copies.
    for (const auto* screen : {&ui->pauseAnimator, &ui->levelCompletedAnimator, &ui->levelCompletedAnimatorAfterBoss,
                               &ui->levelCompletedBonusLevelAnimator, &ui->gameOverAnimator, &ui->keyHolder, &ui->boltKeeper}) {
      EXPECT_FALSE(Shown(*screen));
    }
    EXPECT_TRUE(Shown(ui->restartBtn));
    EXPECT_TRUE(Shown(ui->worldProgressHolder));
  }
}

TEST_F(InterfaceTest, TheLabelAndTheWorldStripShowTheLevel) {
  struct Row {
    int L, finishCount;
    const char* label;
  };
  // After the last level play resumes at 11, so each finished round adds 30 − 10 = 20 to the
  // label: level 11 reads 11 + 20 = 31 after one round and 11 + 40 = 51 after two.
  const Row rows[] = {{1, 0, "Lvl.1"}, {10, 0, "Lvl.10"}, {11, 1, "Lvl.31"}, {11, 2, "Lvl.51"}};
  for (const Row& r : rows) {
    Boot([&](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane& h) {
      d.levelInd = r.L;
      d.finishCount = r.finishCount;
      h.gameConfig->totalLevelCount = 30;
    });
    EXPECT_EQ(ui->levelId->GetText(), r.label);
    // Level 10 is the boss at the end of its strip: the four levels before it are green, for
    // passed, and the boss is orange, for current.
    if (r.L == 10) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(ui->levelImages[i]->GetSprite(), ui->normalGreenUI) << i;
      EXPECT_EQ(ui->bossImage->GetSprite(), ui->bossOrangeUI);
      EXPECT_EQ(ui->currentWorldImage->GetSprite(), ui->worldSprites[2]);
    }
    // On the first level the first picture is the current one and the next is still white.
    if (r.L == 1) {
      EXPECT_EQ(ui->levelImages[0]->GetSprite(), ui->normalOrangeUI);
      EXPECT_EQ(ui->levelImages[1]->GetSprite(), ui->normalWhiteUI);
    }
  }
  // A level far beyond the designer's pictures keeps the last one rather than reading past it.
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) { d.levelInd = 500; });
  EXPECT_EQ(ui->nextWorldImage->GetSprite(), ui->worldSprites.back());
}

TEST_F(InterfaceTest, TapToPlayIsIgnoredBeforeItIsClickableAndTakenOnce) {
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
    d.levelInd = 3;
    d.keyCount = 1;
  });
  // The level is not ready yet, so this tap must leave the screen as it was.
  ui->TapToPlayClicked();
  EXPECT_TRUE(Shown(ui->tapToPlay)) << "before the level is ready";
  ui->isClickable = true;
  ui->TapToPlayClicked();
  EXPECT_FALSE(Shown(ui->tapToPlay));
  EXPECT_FALSE(Shown(ui->worldProgressHolder));
  EXPECT_FALSE(Shown(ui->levelIdHolderAnim));
  EXPECT_TRUE(Shown(ui->keyHolder));
  // One key fills the first icon and leaves the second empty.
  EXPECT_EQ(ui->keyIcons[0]->GetSprite(), ui->keySpriteFilled);
  EXPECT_EQ(ui->keyIcons[1]->GetSprite(), ui->keySpriteBack);
  // Brought back by hand, so that a second tap, if it were taken, would be seen to hide it again.
  ui->tapToPlay->SetActive(true);
  ui->TapToPlayClicked();
  EXPECT_TRUE(Shown(ui->tapToPlay)) << "a second tap is not taken";

  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
    // Level 9 with the bonus flag set: the tap is accepted, but the key display stays away.
    d.levelInd = 9;
    d.playingBonusLevel = true;
  });
  ui->isClickable = true;
  ui->TapToPlayClicked();
  EXPECT_FALSE(Shown(ui->keyHolder)) << "a bonus run shows no keys";
}

TEST_F(InterfaceTest, APressOnAControlReachesItAndAPressElsewhereStartsTheLevel) {
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) { d.levelInd = 3; });
  ui->isClickable = true;
  // The start-up black-out has faded away by the time a player can press anything.
  engine::ui::FindByPath(*e, "ZefkoPrefabGorvane/Black")->SetActive(false);
  auto& in = e->Service<engine::Input>();
  // Press and release go in on separate frames, so the event system meets them one after the other
  // as it would a real finger.
  const auto tap = [&](engine::Vec2 at) {
    in.Feed(engine::InputEvent::Press(at));
    e->Step(kFrame);
    in.Feed(engine::InputEvent::Release(at));
    e->Step(kFrame);
  };
  const auto market = engine::ui::ScreenCenterOf(*e, "ZefkoPrefabGorvane/GameUI/MarketButton/Button");
  ASSERT_TRUE(market);
  // isPressed tells whether the press reached the tap-to-play area, apart from what the interface
  // then does with it.
  auto* starter = ui->tapToPlay->GetComponent<game::StarterEvent>();
  ASSERT_NE(starter, nullptr);
  tap(*market);
  EXPECT_TRUE(Shown(engine::ui::FindByPath(*e, "ZefkoPrefabGorvane/GameUI/Market"))) << "the market opens";
  EXPECT_FALSE(starter->isPressed) << "and the press did not also start the level under it";
  // The market has to be closed first, or it would lie under the second press.
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/Market/Panel/Close"));
  tap({270, 480});
  EXPECT_TRUE(starter->isPressed) << "a press away from the controls is the tap to play";
}

TEST_F(InterfaceTest, PauseAndItsSwitches) {
  Boot();
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/PauseBtn"));
  EXPECT_TRUE(Shown(ui->pauseAnimator));
  EXPECT_EQ(e->TimeScale(), 0);
  // Copied before the presses, so each switch is checked as a change whatever the authored
  // settings are.
  const bool sound = data->soundOn, music = data->music, haptic = data->haptic;
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/PauseMenu/Panel/Sound/Switch"));
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/PauseMenu/Panel/Music/Switch"));
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/PauseMenu/Panel/Haptics/Switch"));
  EXPECT_NE(data->soundOn, sound);
  EXPECT_NE(data->music, music);
  EXPECT_NE(data->haptic, haptic);
  // The switch must reach the haptics service as well as the record.
  EXPECT_EQ(e->Service<engine::Haptics>().HapticsActive(), data->haptic);
  // Each switch shows the face of its flag.
  EXPECT_EQ(Shown(ui->soundFxToggleOn), data->soundOn);
  EXPECT_EQ(Shown(ui->soundFxToggleOff), !data->soundOn);
  EXPECT_EQ(Shown(ui->musicToggleOn), data->music);
  EXPECT_EQ(Shown(ui->hapticToggleOff), !data->haptic);
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/PauseMenu/Panel/Resume"));
  EXPECT_FALSE(Shown(ui->pauseAnimator));
  EXPECT_EQ(e->TimeScale(), 1);
}

// The boss's win screen comes by a delayed call, which runs through a pause: a pause menu
// still open when a level ends would hold the end screens' scaled waits for ever, with the
// menu's resume under the screen.
TEST_F(InterfaceTest, ALevelThatEndsWhilePausedClosesThePauseMenuAndAnEndedOneCannotPause) {
  // Each row pairs a way to end the level with the screen it must open.
  struct Row {
    const char* outcome;
    int level;
    bool bonus;
    // The lambdas capture nothing, so they convert to plain function pointers and take the
    // interface of the row's own Boot.
    void (*end)(game::UIManagerGorvane&);
    // A pointer to a member names the screen before any interface exists; it is applied to the
    // current one after Boot.
    engine::Ref<engine::Object> game::UIManagerGorvane::*screen;
  };
  const Row rows[] = {
      {"win", 3, false, [](game::UIManagerGorvane& u) { u.LevelCompletedBeforeMachine(); }, &game::UIManagerGorvane::levelCompletedAnimator},
      {"boss win", 5, false, [](game::UIManagerGorvane& u) { u.LevelCompletedAfterBoss(); }, &game::UIManagerGorvane::levelCompletedAnimatorAfterBoss},
      {"bonus win", 4, true, [](game::UIManagerGorvane& u) { u.LevelCompletedBonusLevel(); }, &game::UIManagerGorvane::levelCompletedBonusLevelAnimator},
      {"game over", 3, false, [](game::UIManagerGorvane& u) { u.GameOver(false); }, &game::UIManagerGorvane::gameOverAnimator},
      {"new win", 3, false, [](game::UIManagerGorvane& u) { u.LevelCompletedNewUI(); }, &game::UIManagerGorvane::levelCompletedAnimator},
      {"new boss win", 5, false, [](game::UIManagerGorvane& u) { u.LevelCompletedAfterBossNewUI(); }, &game::UIManagerGorvane::levelCompletedAnimatorAfterBoss},
      {"new bonus win", 4, true, [](game::UIManagerGorvane& u) { u.LevelCompletedBonusLevelNewUI(); }, &game::UIManagerGorvane::levelCompletedBonusLevelAnimator},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.outcome);
    Boot([&](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
      d.levelInd = row.level;
      d.playingBonusLevel = row.bonus;
    });
    ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/PauseBtn"));
    ASSERT_EQ(e->TimeScale(), 0);
    // Called while time stands still, the case that would hold up the end screen.
    row.end(*ui);
    EXPECT_FALSE(Shown(ui->pauseAnimator));
    EXPECT_EQ(e->TimeScale(), 1);
    // Long enough for the slowest of these screens; with time still at 0 none of their scaled
    // waits would end.
    Step(6);
    EXPECT_TRUE(Shown(ui->*row.screen)) << "the end screen opens";
    // And once it has ended, the pause button opens nothing.
    ui->Pause();
    EXPECT_FALSE(Shown(ui->pauseAnimator));
    EXPECT_EQ(e->TimeScale(), 1);
  }
}

// A toast stays up after its message; the golden offer's decline lies under its text.
TEST_F(InterfaceTest, AToastNeverTakesAPressFromThePanelUnderIt) {
  Boot();
  // The message goes up first, so the toast is already there when the panels under it open.
  ui->ShowImportantMessage("AD IS NOT READY!");
  game::UnlockPanelParent* unlock = ui->unlockPanelParent.Get();
  ASSERT_NE(unlock, nullptr);
  // The panels are switched on directly, because the test is about what lies on top, not about how
  // a hand is unlocked.
  unlock->unlockPanel->SetActive(true);
  unlock->goldenHandOfferPanel->SetActive(true);
  // The level's black fade has opened by the time a hand is unlocked.
  engine::ui::FindByPath(*e, "ZefkoPrefabGorvane/Black")->SetActive(false);
  e->Step(kFrame);
  ASSERT_TRUE(Shown(ui->importantMessageInfo));
  const char* decline = "ZefkoPrefabGorvane/GameUI/UnlockPanel/GoldenOffer/NoThanks";
  const std::optional<engine::Vec2> at = engine::ui::ScreenCenterOf(*e, decline);
  ASSERT_TRUE(at.has_value());
  // Asks the event system which graphic a press at this point would hit, without making the press.
  engine::ui::Graphic* hit = e->Service<engine::ui::UiEventSystem>().Raycast(*at);
  ASSERT_NE(hit, nullptr);
  const std::string path = engine::ui::PathOf(hit->GetObject());
  // Matches the start of the path, so a child of the decline button, such as a label, counts as
  // the button.
  EXPECT_EQ(path.rfind(decline, 0), 0u) << "the press lands on " << path;
}

TEST_F(InterfaceTest, TheHoldEventGoesOutOnceOnTheThirdEarlyHold) {
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) { d.levelInd = 5; });
  // More holds than needed, so a repeated event would show up in the count.
  for (int i = 0; i < 5; ++i) ui->SendHoldingEvent();
  EXPECT_EQ(Count("HoldMechanicUsed"), 1);
  // The same five holds one level later send nothing, so level 5 is the last that reports them.
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) { d.levelInd = 6; });
  for (int i = 0; i < 5; ++i) ui->SendHoldingEvent();
  EXPECT_EQ(Count("HoldMechanicUsed"), 0);
}

TEST_F(InterfaceTest, RateUsOpensOnItsLevelsOnly) {
  struct Row {
    const char* levels;
    int L;
    bool bonus, rated, opens;
  };
  // An empty entry and spaces around a number are tolerated, and a list without any number still
  // opens on level 7. The last two rows are on a listed level but are held back by a bonus run and
  // by a rating already given.
  const Row rows[] = {{"7,14", 7, false, false, true},  {"7,14", 8, false, false, false}, {"3", 3, false, false, true},
                      {"7,,14", 14, false, false, true}, {"x", 7, false, false, true},     {" 3 ", 3, false, false, true},
                      {"7,14", 7, true, false, false},   {"7,14", 7, false, true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.levels) + " at " + std::to_string(r.L));
    Boot([&](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
      d.levelInd = r.L;
      d.playingBonusLevel = r.bonus;
      d.rateMeCompleted = r.rated;
    });
    // Set after Boot, because the values are reached through the engine.
    game::RemoteConfigValues::Of(*e).RateUsPopupShowLevels = r.levels;
    ui->RateUs();
    // Looks at the panel's own flag, so the state of its parents does not matter.
    EXPECT_EQ(ui->rateScript->GetObject().ActiveSelf(), r.opens);
  }
}

// --- Wins and the next level ------------------------------------------------------------------

TEST_F(InterfaceTest, TheLevelAdvanceTable) {
  // The index moves on when the level just played is the current one. From the last level, 30 of
  // 30, it goes to 11 and finishCount becomes 1.
  struct Row {
    int levelInd, current, total;
    bool dont;
    int calls;
    int levelAfter, finishAfter;
  };
  const Row rows[] = {
      {5, 5, 30, false, 1, 6, 0},  {30, 30, 30, false, 1, 11, 1}, {30, 30, 30, false, 3, 11, 1},
      {9, 4, 30, false, 1, 9, 0},  // replaying an older level never lowers the index
      {5, 5, 30, true, 1, 5, 0},   {14, 14, 30, false, 2, 15, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("levelInd " + std::to_string(r.levelInd) + " current " + std::to_string(r.current) + " calls " +
                 std::to_string(r.calls));
    Boot([&](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane& h) {
      d.levelInd = r.levelInd;
      d.dontIncreaseLevelId = r.dont;
      h.gameConfig->totalLevelCount = r.total;
    });
    // Boot has set this equal to levelInd, so the replay row, 9 against 4, can only be made here.
    hub->currentLevelInd = r.current;
    // Repeated calls in one level must count once: three calls at 30 still give 11, and two at 14
    // give 15.
    for (int i = 0; i < r.calls; ++i) ui->IncreaseLevelId();
    EXPECT_EQ(data->levelInd, r.levelAfter);
    EXPECT_EQ(data->finishCount, r.finishAfter);
  }
}

TEST_F(InterfaceTest, TheNormalWinRoutingTable) {
  // keys is what the player brings in; keyCollected says whether this level added one.
  struct Row {
    int L, keys;
    bool keyCollected;
    const char* to;  // "chest", "cards" or "screen"
  };
  // The chest needs two keys and the one from this level, and it goes before the cards: level 12
  // gives cards with one key but the chest with the third. Level 8 has two keys but found none, so
  // the plain screen opens.
  const Row rows[] = {{3, 2, true, "chest"}, {7, 0, false, "cards"}, {12, 1, false, "cards"}, {14, 0, false, "cards"},
                      {17, 0, false, "cards"}, {9, 0, false, "screen"}, {8, 2, false, "screen"}, {12, 2, true, "chest"}};
  for (const Row& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.L));
    Boot([&](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
      d.levelInd = r.L;
      d.keyCount = r.keys;
    });
    // Set after Boot, because the reset at the level's start clears it.
    data->collectedKeyInGame = r.keyCollected;
    auto* chest = e->FindObjectOfType<game::ChestManager>(true);
    auto* cards = e->FindObjectOfType<game::CardController>(true);
    ui->LevelCompletedNewUI();
    e->Step(kFrame);
    e->Step(kFrame);
    const std::string to = r.to;
    EXPECT_EQ(chest->isActive, to == "chest");
    EXPECT_EQ(cards->isOpen, to == "cards");
    EXPECT_EQ(Shown(ui->levelCompletedAnimator), to == "screen");
    // The collected key has been added to the two brought in.
    if (to == "chest") {
      EXPECT_EQ(data->keyCount, 3);
    }
    // The payout may still be in the level's tally or already in the wallet, so the sum is
    // checked.
    EXPECT_GT(data->collectedBoltCountInGame + static_cast<int>(data->boltCount), 0);
    // Leaving the rooms hands back to the win screen.
    Step(0.2f);
    if (to == "chest") chest->LoseItClicked();
    if (to == "cards") cards->NoThanksButtonClicked();
    Step(1.2f);
    EXPECT_TRUE(Shown(ui->levelCompletedAnimator));
    // A detour through a room must not send the win a second time.
    EXPECT_EQ(Count("Win_NormalLevel"), 1);
  }
}

// The level builder's fail handler passes a colour index (0), which the screen does not use.
static_assert(std::is_same_v<decltype(&game::UIManagerGorvane::GameOver), void (game::UIManagerGorvane::*)(int)>);

TEST_F(InterfaceTest, OneOutcomePerLevel) {
  // A boss win takes the level: the normal win after it, or a game over, changes nothing.
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
    // Two keys and the one set below would send a normal win to the chest, so a chest that stays
    // closed shows that the later win was refused.
    d.levelInd = 10;
    d.keyCount = 2;
  });
  ui->LevelCompletedAfterBossNewUI();
  const int tally = data->collectedBoltCountInGame;
  data->collectedKeyInGame = true;
  ui->LevelCompletedNewUI();
  ui->GameOver(false);
  ui->LevelCompletedBonusLevelNewUI();
  // Gives a delayed screen or event time to appear, so its absence means something.
  Step(2);
  EXPECT_EQ(Count("Win_BossLevel"), 1);
  EXPECT_EQ(Count("Win_NormalLevel"), 0);
  EXPECT_EQ(Count("levelFailed"), 0);
  EXPECT_FALSE(Shown(ui->gameOverAnimator));
  EXPECT_FALSE(e->FindObjectOfType<game::ChestManager>(true)->isActive);
  EXPECT_TRUE(Shown(ui->levelCompletedAnimatorAfterBoss));
  EXPECT_GE(tally, 0);

  // Game over takes the level: a second fail report does not resend, a late win does not open.
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) { d.levelInd = 3; });
  ui->GameOver(false);
  ui->GameOver(false);
  ui->LevelCompletedNewUI();
  // Long enough for the game over screen to open, and for a win screen to show if the late win had
  // been taken.
  Step(1.5f);
  EXPECT_TRUE(Shown(ui->gameOverAnimator));
  EXPECT_FALSE(Shown(ui->levelCompletedAnimator));
  EXPECT_EQ(Count("levelFailed"), 1);
  EXPECT_EQ(Count("Win_NormalLevel"), 0);
}

TEST_F(InterfaceTest, ANormalWinFlowsThroughItsPanelToTheNextLevel) {
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
    d.levelInd = 3;
    d.boltCount = 100;
  });
  ui->LevelCompletedNewUI();
  // Read before any time passes, since the flight empties the tally later.
  const int tally = data->collectedBoltCountInGame;
  ASSERT_GT(tally, 0);
  Step(0.2f);
  ASSERT_TRUE(ui->fillHandControllerNormal->GetObject().ActiveInHierarchy()) << "a hand is locked: the fill-hand panel";
  // Hand 6 may have been part paid in the authored record, so its earlier amount belongs in the
  // sum.
  const float paidBefore = data->machineHandData[6].amountSpendPrice;
  // About 1.3 s after the win the bolts start to fly, and the books have changed already.
  Step(1.1f);
  EXPECT_EQ(data->collectedBoltCountInGame, 0);
  // Bolts move but do not vanish: wallet plus the amount in the hand must equal 100 plus the tally
  // plus what the hand held before.
  EXPECT_FLOAT_EQ(data->boltCount + data->machineHandData[6].amountSpendPrice, 100.0f + tally + paidBefore)
      << "the level's bolts and the wallet's share are in the next hand as the bolts start flying";
  // Lets the flight end before the panel is left.
  Step(3);
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/WinScreen/FillHand/NoThanks"));
  EXPECT_EQ(data->levelInd, 4);
  EXPECT_EQ(ui->fadeCount, 1);
  EXPECT_EQ(Count("levelCompleted"), 1);
}

TEST_F(InterfaceTest, TheLabMapFollowsTheFirstLevel) {
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) { d.levelInd = 1; });
  ui->LevelCompletedNewUI();
  Step(4);
  // From level 1 this press raises the index but does not fade to the next level; the fade waits
  // for the map's own button.
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/WinScreen/FillHand/NoThanks"));
  EXPECT_EQ(data->levelInd, 2);
  EXPECT_TRUE(Shown(ui->labMap)) << "the lab map instead of the fade";
  EXPECT_EQ(ui->fadeCount, 0);
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/LabMap/Panel/Next"));
  EXPECT_TRUE(ui->isLabOpen);
  EXPECT_EQ(ui->fadeCount, 1);
}

TEST_F(InterfaceTest, ABossWinWithEveryHandUnlockedFliesItsBoltsThroughTheWorldMap) {
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
    d.levelInd = 10;
    d.boltCount = 50;
    // With no locked hand left there is no hand to fill, so the win has to take the other way out.
    for (auto& h : d.machineHandData) h.isUnlocked = true;
  });
  ui->LevelCompletedAfterBossNewUI();
  // Kept from just after the win, to be compared with the wallet once the flight has booked it.
  const int tally = data->collectedBoltCountInGame;
  Step(1.5f);
  ASSERT_TRUE(Shown(ui->nextWorldButton)) << "the multiplier is forced on without a locked hand";
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/BossWinScreen/Panel/NextWorld"));
  Step(1.05f);
  EXPECT_FLOAT_EQ(data->boltCount, 50.0f + tally) << "booked when the flight starts";
  // The rest of the flight and the world map, after which the level has advanced and the fade is
  // counted.
  Step(3.5f);
  EXPECT_EQ(data->levelInd, 11);
  EXPECT_EQ(ui->fadeCount, 1);
  // The win forced this value on, so it is switched off again before the test ends.
  game::RemoteConfigValues::Of(*e).ShowLevelEndMultiplier = false;
}

TEST_F(InterfaceTest, ABonusWinPaysAtLeastItsFloorAndPlaysTheNormalLevelOfItsIndex) {
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
    d.levelInd = 14;
    d.playingBonusLevel = true;
    // The state of a bonus level being played: the normal level of this index is not open yet.
    d.openNormalLevel = false;
  });
  ui->LevelCompletedBonusLevelNewUI();
  // However little the run collected, the payout does not fall below 150.
  EXPECT_GE(data->collectedBoltCountInGame, 150);
  Step(0.2f);
  // Remembering the index is what later marks this bonus as met.
  EXPECT_EQ(data->lastBonusLevelId, 14);
  Step(4);
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/BonusWinScreen/FillHand/NoThanks"));
  // A bonus win does not raise the index. The flag checked next lets the normal level of 14 be
  // played.
  EXPECT_EQ(data->levelInd, 14) << "the normal level of the same index comes next";
  EXPECT_TRUE(data->openNormalLevel);
  EXPECT_EQ(ui->fadeCount, 1);
}

// --- Game over ------------------------------------------------------------------------------------

TEST_F(InterfaceTest, RetryReplaysTheLevelOnceWhateverTheAdvert) {
  struct Row {
    int L;
    int intStart;
    bool requests;
  };
  // An advert is asked for when the level is above the start value: 3 against 3 asks for none,
  // while 4 against 3 and 1 against 0 do.
  const Row rows[] = {{3, 3, false}, {4, 3, true}, {1, 0, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.L) + " INT_StartLevel " + std::to_string(r.intStart));
    Boot([&](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) { d.levelInd = r.L; });
    game::RemoteConfigValues::Of(*e).INT_StartLevel = r.intStart;
    // Read first, because a failed request adds one to whatever the record already holds.
    const int offline = data->playedWithoutInternetCount;
    ui->GameOver(false);
    Step(1.5f);
    ASSERT_TRUE(Shown(ui->gameOverAnimator));
    ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/GameOver/Panel/Retry"));
    // The second retry and the skip still reach their buttons; the game has to ignore them, which
    // the single fade shows.
    ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/GameOver/Panel/Retry"));
    ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/GameOver/Panel/Skip"));
    EXPECT_EQ(ui->fadeCount, 1) << "one replay, however often it is pressed";
    EXPECT_EQ(data->levelInd, r.L);
    EXPECT_EQ(e->TimeScale(), 1);
    // The placement name is set with the request, so comparing it with the row's flag covers both
    // outcomes.
    EXPECT_EQ(ui->placementType == "I_LevelFailed", r.requests);
    EXPECT_EQ(data->playedWithoutInternetCount, offline + (r.requests ? 1 : 0)) << "the advert was not ready";
    // Put back to 0 after the row changed it.
    game::RemoteConfigValues::Of(*e).INT_StartLevel = 0;
  }
}

TEST_F(InterfaceTest, SkipWithoutAVideoLeavesBothControlsLiveAndARewardSkips) {
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane& h) {
    d.levelInd = 30;
    d.boltCount = 40;
    h.gameConfig->totalLevelCount = 30;
  });
  ui->GameOver(false);
  Step(1.5f);
  // No video is ready in this test, so the press ends in the message and leaves the level alone.
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/GameOver/Panel/Skip"));
  EXPECT_TRUE(Shown(ui->importantMessageInfo)) << "the toast: no video";
  EXPECT_EQ(ui->importantMessageInfoText->GetText(), "AD IS NOT READY!");
  EXPECT_EQ(data->levelInd, 30);
  EXPECT_EQ(ui->fadeCount, 0);
  EXPECT_EQ(Count("SkipLevelBtnClicked"), 1);
  // The video's reward: on past the last level, twice pressed, once advanced.
  ui->MakeGameOverOperations();
  ui->MakeGameOverOperations();
  // Level 30 of 30 goes round to 11, and the second call adds nothing.
  EXPECT_EQ(data->levelInd, 11);
  EXPECT_EQ(data->finishCount, 1);
  // Skipping pays nothing, so the wallet keeps its 40.
  EXPECT_FLOAT_EQ(data->boltCount, 40);
  EXPECT_EQ(Count("levelCompleted"), 0) << "a skipped level is not completed";
  EXPECT_EQ(ui->fadeCount, 1);
  // Retry was still live after the failed skip.
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) { d.levelInd = 3; });
  ui->GameOver(false);
  Step(1.5f);
  // The skip fails for want of a video and must not use up the one way out that the retry then
  // takes.
  ui->SkipLevelBtn();
  ui->RetryBtn();
  EXPECT_EQ(ui->fadeCount, 1);
}

// --- Bolt flights -----------------------------------------------------------------------------------

TEST_F(InterfaceTest, APayoutFlightBooksAtItsStartAndEndsWithItsStage) {
  struct Row {
    float payout;
    int stage;
  };
  // A zero payout and a negative stage are included, as is a fraction, to show that booking does
  // not depend on whole bolts.
  const Row rows[] = {{30, 6}, {0, 7}, {250, -1}, {12.5f, 13}};
  for (const Row& r : rows) {
    SCOPED_TRACE("payout " + std::to_string(r.payout) + " stage " + std::to_string(r.stage));
    Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) { d.boltCount = 10.25f; });
    game::BoltMoveController2D* flight = ui->boltMoveController.Get();
    ASSERT_NE(flight, nullptr);
    // Set before the start, because the stage decides what follows the flight.
    flight->stage = r.stage;
    flight->MoveBolts(r.payout, r.payout);
    Step(0.05f);
    // With nothing to pay there need be no flight, so that row is excused.
    EXPECT_TRUE(flight->IsFlying() || r.payout == 0);
    // A quit now would save the record as it is: every bolt is already in it.
    EXPECT_FLOAT_EQ(data->boltCount, 10.25f + r.payout);
    Step(3);
    EXPECT_FALSE(flight->IsFlying());
    EXPECT_FLOAT_EQ(data->boltCount, 10.25f + r.payout);
    // The label rounds up: 10.25 + 30 = 40.25 reads 41, and 10.25 + 12.5 = 22.75 reads 23.
    EXPECT_EQ(ui->boltCountText->GetText(), std::to_string(static_cast<int>(std::ceil(10.25f + r.payout))));
    EXPECT_EQ(ui->fadeCount, 0) << "these stages only pay";
  }
  // Stage 8 ends the level; a second flight started mid-air keeps both amounts.
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
    d.levelInd = 6;
    d.boltCount = 0;
  });
  game::BoltMoveController2D* flight = ui->boltMoveController.Get();
  flight->stage = 7;
  flight->MoveBolts(40, 40);
  Step(0.1f);
  // Changed while the first 40 bolts are in the air, so the combined flight ends with the stage
  // that leaves the level.
  flight->stage = 8;
  flight->MoveBolts(60, 60);
  Step(3);
  // 40 + 60, booked once each; the level then goes from 6 to 7 with one fade.
  EXPECT_FLOAT_EQ(data->boltCount, 100);
  EXPECT_EQ(data->levelInd, 7);
  EXPECT_EQ(ui->fadeCount, 1);
}

TEST_F(InterfaceTest, AWalletFlightIntoTheHandTakesItsPriceAtOnce) {
  Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) {
    d.levelInd = 3;
    d.boltCount = 500.5f;
  });
  game::BoltMoveController2D_New* flight = ui->boltMoveController_New.Get();
  ASSERT_NE(flight, nullptr);
  game::FillHandController* panel = ui->fillHandControllerNormal.Get();
  flight->MoveFromTotalBolt(ui->tapToPlay.Get(), &panel->GetObject(), 200, 2, 20);
  // 500.5 less 200 leaves 300, not 300.5: the part bolt goes as well.
  EXPECT_FLOAT_EQ(data->boltCount, 300) << "taken when the flight starts";
  flight->MoveStart(ui->tapToPlay.Get(), &panel->GetObject(), 40, 0, 20);
  // Counts the 40 of this flight and not the 200 taken from the wallet before it.
  EXPECT_EQ(flight->totalMoveBoltCount, 40);
  Step(4);
  EXPECT_EQ(flight->totalMoveBoltCount, 0);
  // The second flight goes into the hand, so the wallet's label still reads 300.
  EXPECT_EQ(ui->boltCountText->GetText(), "300");
}

// --- The connectivity probe, the scene-change tint and the analytics start ---------------------

/// A loopback endpoint answering every GET with the status the test sets.
class StatusServer {
 public:
  // Binding comes before the thread starts, so the port is known, and Url can be used, as soon as
  // the constructor returns.
  StatusServer() {
    // The pattern matches any path. The handler runs on the server's thread, which is why the
    // status the test sets is atomic.
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      lastPath = req.path;
      res.status = status.load();
      res.set_content("{}", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~StatusServer() { Stop(); }
  // May be called twice: a test stops the server early and the destructor calls it again, when
  // there is no thread left to join. Stopping comes before joining, because the thread returns
  // once listening ends.
  void Stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }
  // Keeps giving the old port after Stop, which is how a test gets an address where nobody
  // answers.
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::atomic<int> status{200};
  std::string lastPath;  // read only after the answer reached the game

 private:
  httplib::Server server_;
  int port_ = 0;
  // Must be joined before it is destroyed, or the program would be terminated; the destructor's
  // Stop sees to that.
  std::thread thread_;
};

TEST_F(InterfaceTest, TheConnectivityProbeSaysActiveOnlyForAnAnswer) {
  struct Row {
    const char* what;
    int status;
    bool serverUp;
    const char* expected;
  };
  const Row rows[] = {
      {"an answer", 200, true, "InternetActive"},
      {"an error page", 503, true, "InternetPassive"},
      {"nobody listening", 200, false, "InternetPassive"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // A server for each row, gone when the row ends.
    StatusServer server;
    server.status = r.status;
    Boot([](game::GameDatasGorvane& d, game::ZefkoPrefabGorvane&) { d.levelInd = 7; });
    // The address is set after Boot, when the interface exists, and before the probe starts.
    ui->countryProbeUrl = server.Url("/country/");
    // Stopped after the address was taken, so the probe is refused a connection rather than sent
    // an error page.
    if (!r.serverUp) server.Stop();
    ui->InternetCheckerController();
    // The answer comes over a real socket from another thread, so the limit is wall-clock time.
    // The loop ends at the first verdict and gives up after 20 s.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Count("InternetActive") + Count("InternetPassive") == 0 && std::chrono::steady_clock::now() < until) {
      e->Step(kFrame);
      // Gives the server and the request time to run between frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Count(r.expected), 1);
    // Exactly one verdict, so a probe that reported both would fail here.
    EXPECT_EQ(Count("InternetActive") + Count("InternetPassive"), 1);
    for (const auto& entry : e->Service<engine::FirstAnalytics>().Record()) {
      if (entry.name == r.expected) {
        // The level goes out with two digits, so 7 becomes "07".
        EXPECT_EQ(entry.params, (engine::AnalyticsParams{{"LevelId", "07"}}));
      }
    }
    // With the server stopped no request arrives, so there is no path to compare. The error page
    // row still checks it.
    if (r.serverUp) {
      EXPECT_EQ(server.lastPath, "/country/");
    }
  }
}

TEST_F(InterfaceTest, TheSceneChangeTintDarkensClearsAndHides) {
  Boot();
  ASSERT_TRUE(ui->changeSceneEffect);
  engine::ui::Image* tint = ui->changeSceneEffect.Get();
  EXPECT_FALSE(tint->GetObject().ActiveInHierarchy());
  ui->StartPlaySceneChangeEffect(99);  // the argument means nothing
  EXPECT_TRUE(tint->GetObject().ActiveInHierarchy());
  // The darkening is over by 0.8 s, and the tint is then opaque.
  Step(0.8f);
  EXPECT_NEAR(tint->GetColor().a, 1, 1e-3f);
  EXPECT_NEAR(tint->GetColor().r, 96 / 255.0f, 1e-3f);
  Step(1.4f);  // 2.2 s: clearing, still shown
  EXPECT_TRUE(tint->GetObject().ActiveInHierarchy());
  EXPECT_LT(tint->GetColor().a, 1);
  // Brings the total to about 2.5 s.
  Step(0.3f);  // past 2.4 s
  EXPECT_FALSE(tint->GetObject().ActiveInHierarchy());

  // The second form only darkens, and the tint stays.
  ui->PlaySceneChangeEffect2();
  // Longer than the whole of the first form, so a tint that was going to clear would have done so
  // by now.
  Step(3);
  EXPECT_TRUE(tint->GetObject().ActiveInHierarchy());
  EXPECT_NEAR(tint->GetColor().a, 1, 1e-3f);
}

TEST_F(InterfaceTest, TheAnalyticsStartSetsTheFirstServiceUp) {
  Boot();
  // Starting the interface does not start analytics; it takes the call below.
  EXPECT_FALSE(ui->analyticsInitialized);
  ui->InitializeAnalytics();
  const auto& first = e->Service<engine::FirstAnalytics>();
  EXPECT_TRUE(ui->analyticsInitialized);
  EXPECT_TRUE(first.IsCollectionEnabled());
  EXPECT_EQ(first.UserProperty("sign_up_method"), ui->signUpMethod);
  EXPECT_FALSE(ui->signUpMethod.empty());
  // The id is asked for again through the same helper, so the service must hold the same one and
  // not a newly made value.
  const std::string id = game::toolkit::ZefkoGamesUtility::GetUserId(*e);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(first.UserId(), id);
  // Half an hour, given in seconds: 30 × 60 = 1800.
  EXPECT_EQ(first.SessionTimeoutSeconds(), 30 * 60);
}

}  // namespace
