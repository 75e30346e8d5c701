// The level's offers on the authored interface: the turret cards' layout table, a choice of an
// unlocked turret up to its first shot, the tutorial level's overlay, the bounds of the cards,
// the golden drone's decline and the way out of the bonus offer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/Barrow.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/levels/PointControl.h"
#include "game/levels/TurretController.h"
#include "game/screens/TurretCardLayout.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/screens/UIShineEffect.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/PointerTap.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

namespace fs = std::filesystem;
using game::TurretCardLayout;
using Bg = TurretCardLayout::Background;
// One simulated frame at 60 frames per second, the step that every engine advance here uses.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kCards = "ZefkoPrefabGorvane/GameUI/TurretChoice/Panel/Content/";

// Each row's strings are read by card index, one character per card. For "next, 1", cards 0 and 1
// are shown; card 0 is unlocked yet keeps the ad background, while card 1, the first locked one,
// is special, shines and owns the animator.
TEST(TurretCardLayoutTable, OfferAllTurretsTimesTurretsUnlocked) {
  struct Row {
    bool offerAll;
    int unlocked;        // turrets 0 … unlocked − 1 are unlocked
    const char* shown;   // per card: 1 shown
    const char* faces;   // per card background: N normal, A ad, S special
    // C implies the button's shine as well, since the check below takes any character but '-' as a
    // shining button.
    const char* shine;   // per card: C card and button, B button only, - none
    float width;
  };
  const Row rows[] = {
      {true, 0, "1111", "AAAA", "BBBB", 1400}, {true, 1, "1111", "NAAA", "BBBB", 1400},
      {true, 2, "1111", "NNAA", "BBBB", 1400}, {true, 4, "1111", "NNNN", "BBBB", 1400},
      {false, 0, "1000", "SAAA", "C---", 1050},  // none unlocked: card 0 alone is the offer
      {false, 1, "1100", "ASAA", "-C--", 1050}, {false, 2, "0110", "NASA", "--C-", 1050},
      {false, 3, "0011", "NNAS", "---C", 1050}, {false, 4, "1111", "NNNN", "BBBB", 1400},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.offerAll ? "all, " : "next, ") + std::to_string(r.unlocked));
    // The unlocked turrets always form a run from index 0, so the count alone also tells which
    // card is the first locked one.
    std::vector<bool> unlocked(4, false);
    for (int i = 0; i < r.unlocked; ++i) unlocked[static_cast<size_t>(i)] = true;
    const TurretCardLayout layout = TurretCardLayout::For(r.offerAll, unlocked);
    // Fatal, because the loop below indexes the four cards.
    ASSERT_EQ(layout.cards.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const auto& card = layout.cards[i];
      EXPECT_EQ(card.shown, r.shown[i] == '1');
      const Bg want = r.faces[i] == 'N' ? Bg::Normal : r.faces[i] == 'A' ? Bg::Ad : Bg::Special;
      EXPECT_EQ(card.background, want);
      EXPECT_EQ(card.cardShine, r.shine[i] == 'C');
      EXPECT_EQ(card.buttonShine, r.shine[i] != '-');
      EXPECT_EQ(card.useFace, static_cast<int>(i) < r.unlocked);
      // With all four unlocked no index equals 4, so no card may carry the animator.
      EXPECT_EQ(card.animator, static_cast<int>(i) == r.unlocked) << "the first locked turret's button";
    }
    EXPECT_FLOAT_EQ(layout.contentWidth, r.width);
  }
}

class OffersTest : public ::testing::Test {
 protected:
  OffersTest() { dir = gametest::FreshDataDir("offers"); }
  // The flag is reached through the engine, so it is put back before the engine goes, and a test
  // must have called Boot by then. The directory is removed last, once the engine working on it is
  // gone.
  ~OffersTest() override {
    game::RemoteConfigValues::Of(*e).OfferAllTurrets = true;
    e.reset();
    fs::remove_all(dir);
  }

  /// The authored hub at `level`, with a level builder that only holds what the offers read.
  void Boot(int level, int unlocked = 1) {
    e = gametest::MakeGameEngine(dir);
    auto& resources = e->Service<engine::Resources>();
    engine::Object* made = resources.Instantiate(resources.Load("ZefkoPrefabGorvane"));
    // A fatal check needs a function that returns nothing, which is why Boot hands its results
    // over in the fixture's fields.
    ASSERT_NE(made, nullptr);
    hub = made->GetComponent<game::ZefkoPrefabGorvane>();
    // The hub gets a record of its own, so a test can change levels and turrets without writing to
    // the authored one.
    data = std::make_shared<game::GameDatasGorvane>();
    *data = *hub->gameData;
    data->levelInd = level;
    for (size_t i = 0; i < data->turretData.size(); ++i) data->turretData[i].isUnlocked = static_cast<int>(i) < unlocked;
    // The new record is in place before the interface is switched on below, so the interface
    // starts from the test's level and turrets.
    hub->gameData = data;
    hub->currentLevelInd = level;
    hub->black = nullptr;
    hub->gameUI->SetActive(true);
    ui = hub->gameUI->GetComponent<game::UIManagerGorvane>();
    builder = e->CreateObject("LevelBuilder")->AddComponent<game::ManagerJX>();
    builder->SetEnabled(false);
    // The links go both ways: the builder knows the hub and the interface, and the interface
    // reaches the builder, where the drone test leaves its clicked drone.
    builder->_zefkoPrefab = hub;
    builder->_gameUIManager = ui;
    ui->_gameManager = builder;
    e->Step(kFrame);
  }
  /// A turret point whose first model has a live controller, and the path that shows it.
  game::TurretController* TurretPoint() {
    // The gun hangs two levels down, as point, Models, Gun. The path lists the point's control and
    // names the gun itself as its turret. The returned pointer belongs to the engine.
    engine::Object* point = e->CreateObject("TurretPoint");
    auto* control = point->AddComponent<game::PointControl>();
    control->isTurret = control->isStop = true;
    engine::Object* models = e->CreateObject("Models");
    models->GetTransform().SetParent(&point->GetTransform(), false);
    engine::Object* model = e->CreateObject("Gun");
    model->GetTransform().SetParent(&models->GetTransform(), false);
    auto* turret = model->AddComponent<game::TurretController>();
    auto* path = e->CreateObject("Path")->AddComponent<game::PlayerPoints>();
    path->playerPointList.emplace_back(control);
    path->turretTransform = model;
    return turret;
  }
  // Runs whole frames until the time is covered, so 0.5 s is about 30 frames and a part of a frame
  // is rounded up.
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) e->Step(kFrame);
  }
  // Compares whole names, so "TurretUse1" does not count "TurretUse10". Each match adds one, as a
  // true comparison converts to 1.
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& entry : e->Service<engine::FirstAnalytics>().Record()) n += entry.name == name;
    return n;
  }
  // An empty reference counts as not shown, and so does an active object under an inactive parent.
  bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveInHierarchy(); }
  bool CardShown(int i) const { return Shown(ui->turretItems[static_cast<size_t>(i)]); }

  fs::path dir;
  // Owns the objects behind the raw pointers below, which are valid until the engine is reset or
  // replaced.
  std::unique_ptr<engine::Engine> e;
  game::ZefkoPrefabGorvane* hub = nullptr;
  game::UIManagerGorvane* ui = nullptr;
  game::ManagerJX* builder = nullptr;
  std::shared_ptr<game::GameDatasGorvane> data;
};

TEST_F(OffersTest, TheAuthoredCardsFollowTheLayout) {
  Boot(7, 2);
  // Set after Boot, because the values are reached through the engine, and before the cards are
  // laid out.
  game::RemoteConfigValues::Of(*e).OfferAllTurrets = false;
  ui->ShowTurretUI();
  EXPECT_FLOAT_EQ(e->TimeScale(), 0);
  ASSERT_TRUE(Shown(ui->turretHolder));
  EXPECT_FALSE(CardShown(0));
  EXPECT_TRUE(CardShown(1));
  EXPECT_TRUE(CardShown(2));
  EXPECT_FALSE(CardShown(3));
  // Background and button face are separate choices: unlocked card 1 has the ad background but the
  // "use" button, while locked card 2 has the special background and the "unlock" button.
  EXPECT_EQ(ui->turretBGList[1]->GetSprite(), ui->turretBGAdSprite);
  EXPECT_EQ(ui->turretBGList[2]->GetSprite(), ui->turretBGSpriteSpecial);
  EXPECT_TRUE(ui->turretItems[2]->GetComponent<game::UIShineEffect>()->Enabled());
  EXPECT_EQ(ui->turretButtons[2]->GetSprite(), ui->turretUnlockSprite);
  EXPECT_EQ(ui->turretButtons[1]->GetSprite(), ui->turretUseSprite);
  auto* content = ui->turretContent->GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(content->SizeDelta().x, 1050);
  // The two shown cards stand side by side, centred.
  const float x1 = ui->turretItems[1]->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().x;
  const float x2 = ui->turretItems[2]->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().x;
  // Two cards 350 apart around zero lie at −175 and +175; 350 is also the full width of 1400
  // shared by four cards.
  EXPECT_FLOAT_EQ(x1, -175);
  EXPECT_FLOAT_EQ(x2, 175);

  game::RemoteConfigValues::Of(*e).OfferAllTurrets = true;
  // Four fresh entries, all unlocked below, so the second layout has a turret for each card
  // whatever the authored record held.
  data->turretData.assign(4, {});
  for (auto& t : data->turretData) t.isUnlocked = true;
  ui->ShowTurretUI();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(CardShown(i));
  EXPECT_FLOAT_EQ(content->SizeDelta().x, 1400);
  // Opening the cards stopped time, and no choice was made here to start it again.
  e->SetTimeScale(1);
}

TEST_F(OffersTest, AnUnlockedCardChoosesWithoutAVideoAndTheOverlayTapStartsTheShooting) {
  Boot(7, 2);
  game::TurretController* turret = TurretPoint();
  e->Step(kFrame);
  ui->ShowTurretUI();
  // Card1 is index 1, the second of the two unlocked turrets.
  ASSERT_TRUE(engine::ui::PressButton(*e, std::string(kCards) + "Card1/Button"));
  EXPECT_EQ(Count("TurretUse1"), 1);
  EXPECT_EQ(Count("TurretAdClicked"), 0) << "no video";
  EXPECT_EQ(data->turretIndex, 1);
  EXPECT_FALSE(Shown(ui->turretHolder));
  EXPECT_FLOAT_EQ(e->TimeScale(), 1);
  ASSERT_TRUE(Shown(ui->turretTutorial));
  // The overlay is active but fully transparent, so it can take the tap without covering the
  // picture.
  EXPECT_FLOAT_EQ(ui->turretTutorial->GetComponent<engine::ui::Image>()->GetColor().a, 0) << "waits unseen";
  for (const auto& face : ui->turretButtons) {
    EXPECT_FALSE(face->GetObject().GetComponent<engine::ui::Button>()->Interactable()) << "one press per choice";
  }

  // Time runs again after the choice, so this half second would be long enough for the turret to
  // become ready if the shooting did not wait for the tap.
  Step(0.5f);
  EXPECT_FALSE(turret->isTurretReady) << "nothing fires before the tap";
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/TurretTutorial"));
  EXPECT_FALSE(Shown(ui->turretTutorial));
  // The two checks enclose the expected 0.2 + 0.3 = 0.5 s: not ready at 0.45 s, ready by 0.6 s.
  Step(0.45f);
  EXPECT_FALSE(turret->isTurretReady);
  Step(0.15f);
  EXPECT_TRUE(turret->isTurretReady) << "started 0.2 s after the tap, ready 0.3 s later";
}

TEST_F(OffersTest, TheTutorialLevelShowsOnlyTheOverlayAndItsTapChoosesTurretZero) {
  // No turret is unlocked, so the unlocked turret 0 found at the end comes from the tap.
  Boot(3, 0);
  ui->ShowTurretUI();
  EXPECT_FALSE(Shown(ui->turretHolder)) << "no choice on the tutorial level";
  ASSERT_TRUE(Shown(ui->turretTutorial));
  EXPECT_GT(ui->turretTutorial->GetComponent<engine::ui::Image>()->GetColor().a, 0.3f) << "seen, as authored";
  EXPECT_FLOAT_EQ(e->TimeScale(), 0);
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/TurretTutorial"));
  EXPECT_EQ(data->turretIndex, 0);
  EXPECT_TRUE(data->turretData[0].isUnlocked);
  EXPECT_FLOAT_EQ(e->TimeScale(), 1);
}

TEST_F(OffersTest, ACardPressOutsideTheCardsIsIgnored) {
  Boot(7, 1);
  ui->ShowTurretUI();
  // One below the first card, one past the last of four, and one far outside. The offer must stay
  // open after each, so the next index meets the same state.
  for (int index : {-1, 4, 99}) {
    SCOPED_TRACE(index);
    ui->TurretButtonClicked(index);
    EXPECT_TRUE(Shown(ui->turretHolder));
    EXPECT_EQ(data->turretIndex, 0);
    EXPECT_EQ(ui->turretClickedIndex, 0);
  }
  EXPECT_TRUE(e->Log().Contains("no turret card 4"));
  e->SetTimeScale(1);
}

TEST_F(OffersTest, DecliningTheDroneMakesItTappableAgainThreeSecondsLaterIfItIsStillThere) {
  // In the second round the drone is destroyed during the wait, and the test is that the delayed
  // call gets through without it.
  for (bool droneGone : {false, true}) {
    SCOPED_TRACE(droneGone);
    Boot(7);
    engine::Object* drone = e->CreateObject("GoldenDrone");
    auto* box = drone->AddComponent<engine::BoxCollider>();
    // The drone starts out untappable, with its collider off and on another layer; the delayed
    // call must undo both.
    box->SetEnabled(false);
    drone->SetLayer(2);
    builder->clickedDroneBarrow = drone->AddComponent<game::Barrow>();
    e->SetTimeScale(0);
    ui->ShowAreYouSurePopup();
    ui->HideAreYouSurePopup();
    EXPECT_FLOAT_EQ(e->TimeScale(), 1);
    EXPECT_FALSE(Shown(ui->areYouSureDroneUI));
    EXPECT_EQ(Count("GoldenDroneClickedInGamePopup_No"), 1);
    e->SetTimeScale(0);  // paused again meanwhile: the delay runs on real time
    if (droneGone) e->Destroy(drone);
    // Just short of the three seconds; the next step brings the total to 3.1 s.
    Step(2.9f);
    // The collider goes with the drone, so box may be read only in the round that keeps it.
    if (!droneGone) {
      EXPECT_FALSE(box->Enabled());
    }
    Step(0.2f);
    if (!droneGone) {
      EXPECT_TRUE(box->Enabled());
      EXPECT_EQ(drone->Layer(), engine::kLayerDefault);
    }
    e->SetTimeScale(1);
  }
}

TEST_F(OffersTest, LeavingTheBonusOfferPlaysTheNormalLevelOfItsIndex) {
  Boot(4);
  data->openNormalLevel = false;  // a bonus index met for the first time
  data->lastBonusLevelId = 0;
  // Confirms the starting point: with these two fields index 4 gives a bonus level, so the normal
  // level at the end is the work of the exit button.
  ASSERT_EQ(builder->ChooseTemplate(4).path, "Levels/BonusLevelType1");
  ui->bonusLevelHolder->SetActive(true);
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/BonusOffer/Panel/Exit"));
  EXPECT_FALSE(Shown(ui->bonusLevelHolder));
  EXPECT_EQ(ui->fadeCount, 1) << "on to a level at once, no video asked";
  // The index does not move; what changes is which template index 4 gives.
  EXPECT_EQ(data->levelInd, 4);
  EXPECT_EQ(builder->ChooseTemplate(4).path, "Levels/Level4") << "the normal level of the same index";
  EXPECT_FALSE(builder->ChooseTemplate(4).isBonus);
}

// A locked turret taken by video: its reward's events name the video, then the turret, then the
// placement, each keyed level, place, turret.
class TurretVideoTest : public economytest::EconomyRig {};

TEST_F(TurretVideoTest, TheRewardsEventsComeInOrderWithTheirKeysInOrder) {
  Boot(economytest::kAdsReady, [](game::GameDatasGorvane& d) {
    d.levelInd = 7;
    // Only turret 0 is open, so card 1 has to go through the video.
    for (size_t i = 0; i < d.turretData.size(); ++i) d.turretData[i].isUnlocked = i == 0;
  });
  // Switched off so that the black-out cannot lie over the card when it is tapped.
  engine::ui::FindByPath(*e, "ZefkoPrefabGorvane/Black")->SetActive(false);
  game::RemoteConfigValues::Of(*e).OfferAllTurrets = true;
  ui->ShowTurretUI();
  ASSERT_TRUE(gametest::Tap(*e, std::string(kCards) + "Card1/Button"));
  Step(1.0f);
  std::vector<std::string> finished;
  for (const auto& entry : e->Service<engine::FirstAnalytics>().Record()) {
    // A match at position 0 is a starts-with test. Other events are left out, and the rest keep
    // the order in which they were recorded.
    if (entry.name.rfind("RewardedAdFinished", 0) == 0 || entry.name.rfind("TurretUse", 0) == 0) finished.push_back(entry.name);
  }
  EXPECT_EQ(finished, (std::vector<std::string>{"RewardedAdFinished_Turret", "RewardedAdFinished_Turret1", "RewardedAdFinished",
                                                "TurretUse1"}));
  EXPECT_EQ(Keys("RewardedAdFinished"), (std::vector<std::string>{"levelId", "place", "turretId"}));
  // The event that names the turret has no place key, unlike the general one.
  EXPECT_EQ(Keys("RewardedAdFinished_Turret1"), (std::vector<std::string>{"levelId", "turretId"}));
  EXPECT_EQ(data->turretIndex, 1);
  e->SetTimeScale(1);
}

}  // namespace
