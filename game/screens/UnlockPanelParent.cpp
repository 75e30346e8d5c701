/*
 * Celebrates a newly won hand, offers its golden form for a rewarded ad, then passes control to
 * the market, the world map or the level-completed flow. UnlockNewHand shows the hand at once and,
 * after a delay, marks it unlocked in the record and opens the golden offer. From there the player
 * can decline, put the hand in a slot, or watch an ad that leads through UnlockGoldenHand to
 * HandBack. unlockedId and currentUnlockedHand carry the hand between these steps, and three flags
 * keep a running celebration or ad from being started over.
 */
#include "game/screens/UnlockPanelParent.h"

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/MoveAndRotate.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/meta/HandCatalogue.h"
#include "game/meta/MarketController.h"
#include "game/screens/RewardedVideo.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
constexpr int kShowcaseLayer = 24;
constexpr const char* kNotReady = "AD IS NOT READY!";
}  // namespace

void UnlockPanelParent::Fields(engine::FieldVisitor& v) {
  v.Field("unlockTest", unlockTest);
  v.Enum("testEnum", testEnum);
  v.Field("handPrefabs", handPrefabs);
  v.Field("goldenHandPrefabs", goldenHandPrefabs);
  v.Field("confetti", confetti);
  v.Field("unlockedHandName", unlockedHandName);
  v.Field("unlockPanel", unlockPanel);
  v.Field("unlockPanelAnimator", unlockPanelAnimator);
  v.Field("unlockedHandSpawnParent", unlockedHandSpawnParent);
  v.Field("goldenUnlockPanel", goldenUnlockPanel);
  v.Field("goldenUnlockPanelAnimator", goldenUnlockPanelAnimator);
  v.Field("goldenUnlockedHandSpawnParent", goldenUnlockedHandSpawnParent);
  v.Field("goldenHandOfferPanel", goldenHandOfferPanel);
  v.Field("goldenSpawnParent", goldenSpawnParent);
  v.Field("equipPanelCurrentLeftHand", equipPanelCurrentLeftHand);
  v.Field("equipPanelCurrentRightHand", equipPanelCurrentRightHand);
  v.Field("equipButton", equipButton);
  v.Field("equipPanel", equipPanel);
  v.Field("unlockedHandPicture", unlockedHandPicture);
  v.Field("goldenOfferPicture", goldenOfferPicture);
  v.Field("goldenUnlockedHandPicture", goldenUnlockedHandPicture);
}

// Takes the first market entry whose type matches and stops there, even if that entry holds no
// usable sprite. In that case, and when the image, the config or a matching entry is missing, the
// picture already shown stays.
void UnlockPanelParent::ShowPicture(engine::ui::Image* image, HandEnums type, bool golden) {
  UIManagerGorvane* ui = Ui();
  const GameConfigGorvane* config = ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->gameConfig.get() : nullptr;
  if (!image || !config) return;
  for (const MarketDatas& m : config->marketData) {
    if (m.type != type) continue;
    if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(golden ? m.itemGolden : m.itemNormal)) image->SetSprite(sprite);
    return;
  }
}

void UnlockPanelParent::Start() { managerJX = ManagerJX::Instance(GetEngine()); }

void UnlockPanelParent::Update() {
  if (unlockTest) {
    // Cleared before the call, so ticking the flag once gives one unlock instead of one per frame.
    unlockTest = false;
    UnlockNewHand(testEnum);
  }
}

// Prefers the manager above this object in the hierarchy and searches the scene only if there is
// none. It can still return null, which is why callers test the result.
UIManagerGorvane* UnlockPanelParent::Ui() {
  if (auto* ui = GetObject().GetComponentInParent<UIManagerGorvane>()) return ui;
  return GetEngine().FindObjectOfType<UIManagerGorvane>(true);
}

GameDatasGorvane* UnlockPanelParent::Record() {
  UIManagerGorvane* ui = Ui();
  return ui ? ui->Record() : nullptr;
}

MarketController* UnlockPanelParent::Market() { return GetEngine().FindObjectOfType<MarketController>(true); }

bool UnlockPanelParent::IsMarketOpen() {
  MarketController* m = Market();
  return m && m->IsOpen();
}

bool UnlockPanelParent::IsLevelFinished() {
  // Looked up again here in case Start has not run yet or found no manager.
  if (!managerJX) managerJX = ManagerJX::Instance(GetEngine());
  if (managerJX) return managerJX->levelFinished;
  // An interface without a level builder: a win screen's outcome stands for it.
  UIManagerGorvane* ui = Ui();
  return ui && ui->HasOutcome();
}

// True when the level index divides by 5: 5 and 10 qualify, 7 does not, and index 0 does as well.
// Without a UI manager or its prefab the answer is false.
bool UnlockPanelParent::IsBossLevel() {
  UIManagerGorvane* ui = Ui();
  return ui && ui->_zefkoPrefab && ui->_zefkoPrefab->currentLevelInd % 5 == 0;
}

// Children are switched off, not removed, so the child count holds steady during the loop and
// models from earlier showings stay attached to the parent.
void UnlockPanelParent::HideChildren(engine::Object* parent) {
  if (!parent) return;
  engine::Transform& t = parent->GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) t.GetChild(i)->GetObject().SetActive(false);
}

void UnlockPanelParent::HideConfetti() {
  for (auto& c : confetti) {
    if (c) c->SetActive(false);
  }
}

// The numeric value of the hand type is the index into the list, so prefabs must be stored in the
// order of HandEnums. An index outside the list or an empty slot is logged and gives null, and
// callers then carry on without a model. Pass hidden as true when a delayed call is to reveal the
// model later.
engine::Object* UnlockPanelParent::Showcase(const std::vector<engine::Ref<engine::Object>>& prefabs, HandEnums type,
                                            engine::Object* parent, bool hidden) {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(prefabs.size()) || !prefabs[static_cast<size_t>(i)]) {
    Log().Error("UnlockPanelParent: no showcase model for hand " + std::to_string(i) + " (designer error)");
    return nullptr;
  }
  engine::Object* o = GetEngine().Service<engine::Resources>().Instantiate(
      prefabs[static_cast<size_t>(i)].Get(), parent ? &parent->GetTransform() : nullptr);
  if (!o) return nullptr;
  o->SetLayer(kShowcaseLayer);
  o->SetActive(!hidden);
  return o;
}

void UnlockPanelParent::UnlockNewHand(HandEnums handType) {
  GameDatasGorvane* data = Record();
  // One unlock per showing: the same hand handed over again while it is celebrated is ignored.
  if (isUnlocking_ && handType == currentUnlockedHand) return;
  isUnlocking_ = true;
  // Models of earlier unlocks are still under this parent and would show together with the new
  // one.
  HideChildren(unlockedHandSpawnParent.Get());
  // This is the number the equip methods later write into a hand slot of the record.
  unlockedId = static_cast<int>(handType);
  currentUnlockedHand = handType;
  if (const MachineHandsData* h = data ? catalogue::HandData(*data, handType) : nullptr; h && unlockedHandName) {
    unlockedHandName->SetText(h->name);
  }
  ShowPicture(unlockedHandPicture.Get(), handType, false);
  if (unlockPanel) unlockPanel->SetActive(true);
  if (unlockPanelAnimator) unlockPanelAnimator->SetTrigger("UnlockAnim");
  // The model is created hidden and switched on by the 1.1 delay, after the panel and its
  // animation have started.
  if (engine::Object* model = Showcase(handPrefabs, handType, unlockedHandSpawnParent.Get(), true)) {
    model->GetTransform().SetLocalPosition({0, 135, -300});
    model->GetTransform().SetLocalScale({350, 350, 350});
    auto* spin = model->GetComponent<MoveAndRotate>();
    if (!spin) spin = model->AddComponent<MoveAndRotate>();
    spin->rotateDegreesPerSecond.value = {0, 70, 0};
    spin->ignoreTimescale = true;
    engine::Ref<engine::Object> ref = model;
    GetEngine().Tweens().DelayedCall(this, 1.1f, [ref] {
      // The reference is tested when the delay ends, in case the model no longer exists by then.
      if (ref) ref->SetActive(true);
    });
  }
  GetEngine()
      .Tweens()
      .DelayedCall(this, 2.0f, [this, handType] {
        // The record and the UI are fetched afresh when the delay ends, not carried over from the
        // start of the call.
        GameDatasGorvane* d = Record();
        UIManagerGorvane* ui = Ui();
        if (d) {
          MachineHandsData* h = catalogue::HandData(*d, handType);
          // Read before the flag is set, because afterwards the hand would never count as locked
          // and the unlocked index would not be raised. A hand that was already unlocked still
          // gets the celebration and the offer, but leaves the index alone.
          const bool wasLocked = h && !h->isUnlocked;
          if (h) h->isUnlocked = true;
          const GameConfigGorvane* config = ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->gameConfig.get() : nullptr;
          if (config && wasLocked) catalogue::RaiseUnlockedIndex(*d, *config);
        }
        // Released even when there was no record to write, otherwise a later unlock of this same
        // hand would be ignored.
        isUnlocking_ = false;
        OpenGoldenOfferHandPanel(handType);
      })
      .SetUpdate(engine::UpdateType::Fixed);
}

// Second stage, entered from the delayed call in UnlockNewHand. The golden model is visible at
// once, unlike the celebration models. The equip button appears only while the market is closed.
void UnlockPanelParent::OpenGoldenOfferHandPanel(HandEnums type) {
  HideChildren(goldenSpawnParent.Get());
  if (engine::Object* model = Showcase(goldenHandPrefabs, type, goldenSpawnParent.Get(), false)) {
    auto* spin = model->GetComponent<MoveAndRotate>();
    if (!spin) spin = model->AddComponent<MoveAndRotate>();
    spin->rotateDegreesPerSecond.value = {0, 70, 0};
    spin->ignoreTimescale = true;
  }
  ShowPicture(goldenOfferPicture.Get(), type, true);
  if (equipButton) equipButton->SetActive(!IsMarketOpen());
  if (goldenHandOfferPanel) goldenHandOfferPanel->SetActive(true);
}

// Describes the ad through callbacks and then shows it. The pending flag goes up when the video
// starts and comes down on failure, closing or reward; the banner is hidden and brought back along
// with it. Each callback looks the UI up again, so it copes with a manager that is gone by then.
// The level id falls back to index 0 when no prefab is available.
void UnlockPanelParent::ShowRewardedTirnel(const std::string& placement) {
  UIManagerGorvane* ui = Ui();
  const std::string level = AnalyticsEvents::LevelIdText(ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0);
  RewardedVideo v;
  v.placement = placement;
  v.place = "GoldenHand";
  v.closedAction = "RewardReceived";
  v.placeParams = {{"levelId", level}};
  v.generalParams = RewardedVideo::LevelAndPlace(level, v.place);
  v.notReady = [this] {
    if (UIManagerGorvane* u = Ui()) u->ShowImportantMessage(kNotReady);
  };
  v.started = [this] {
    isVideoPending_ = true;
    if (UIManagerGorvane* u = Ui()) u->HideBannerTirnel();
  };
  v.failed = [this] {
    isVideoPending_ = false;
    if (UIManagerGorvane* u = Ui()) {
      u->ShowBannerTirnel();
      u->ShowImportantMessage(kNotReady);
    }
  };
  v.closed = [this] {
    isVideoPending_ = false;
    if (UIManagerGorvane* u = Ui()) u->ShowBannerTirnel();
  };
  v.rewarded = [this] {
    isVideoPending_ = false;
    UIManagerGorvane* u = Ui();
    if (u) u->ShowBannerTirnel();
    // Only the per-level watch count depends on the record and the prefab. The golden hand is
    // granted below even if the count could not be raised.
    if (GameDatasGorvane* d = Record(); d && u && u->_zefkoPrefab) {
      GameDatasGorvane::CountSlot(d->rewardedWatchCounts, u->_zefkoPrefab->currentLevelInd) += 1;
    }
    GoldenHandUnlockedSuccess();
  };
  v.Show(GetEngine(), this);
}

void UnlockPanelParent::GoldenHandUnlockButtonClicked() {
  // Clicks are dropped while a video is pending, while a golden celebration runs, or when the
  // offer is not showing, so neither the events nor the ad request go out twice during those
  // stages.
  if (isVideoPending_ || isGolden_ || !goldenHandOfferPanel || !goldenHandOfferPanel->ActiveInHierarchy()) return;
  UIManagerGorvane* ui = Ui();
  const std::string level = AnalyticsEvents::LevelIdText(ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0);
  AnalyticsEvents::Send(GetEngine(), "RV_clicked_golden_hand_unlock", {{"levelId", level}});
  AnalyticsEvents::Send(GetEngine(), "GoldenHandUnlockClicked", {{"levelId", level}});
  placementType = "R_GoldenHand";
  ShowRewardedTirnel(placementType);
}

// Closes the unlock and offer panels before the golden celebration opens its own. The hand
// upgraded is the one UnlockNewHand stored last.
void UnlockPanelParent::GoldenHandUnlockedSuccess() {
  if (unlockPanel) unlockPanel->SetActive(false);
  if (goldenHandOfferPanel) goldenHandOfferPanel->SetActive(false);
  UnlockGoldenHand(currentUnlockedHand);
}

// Also serves the "Continue" button. A finished level 10 goes to the world map, a finished level 7
// to the level-completed flow, and an unfinished level of either kind to the hand market. The
// click is ignored while an ad is pending, so that the reward still finds its panels in place.
void UnlockPanelParent::GoldenHandPanelNoThanksClicked() {
  if (isVideoPending_ || !goldenHandOfferPanel || !goldenHandOfferPanel->ActiveSelf()) return;
  if (unlockPanel) unlockPanel->SetActive(false);
  goldenHandOfferPanel->SetActive(false);
  if (equipPanel) equipPanel->SetActive(false);
  if (IsBossLevel() && IsLevelFinished()) {
    if (UIManagerGorvane* ui = Ui()) ui->ShowWorldMap();
    return;
  }
  HideConfetti();
  if (IsLevelFinished()) {
    if (UIManagerGorvane* ui = Ui()) ui->LevelCompletedFinish();
  } else if (MarketController* m = Market()) {
    m->LoadHandMarket();
  }
}

void UnlockPanelParent::UnlockGoldenHand(HandEnums handType) {
  // The flag stays up until the 3.0 delay ends, so a second call in that time cannot restart the
  // show or change the current hand.
  if (isGolden_) return;
  isGolden_ = true;
  HideConfetti();
  HideChildren(goldenUnlockedHandSpawnParent.Get());
  currentUnlockedHand = handType;
  ShowPicture(goldenUnlockedHandPicture.Get(), handType, true);
  if (goldenUnlockPanel) goldenUnlockPanel->SetActive(true);
  if (goldenUnlockPanelAnimator) goldenUnlockPanelAnimator->SetTrigger("UnlockAnim");
  if (engine::Object* model = Showcase(goldenHandPrefabs, handType, goldenUnlockedHandSpawnParent.Get(), true)) {
    model->SetName("NewItem");
    // A lone child is hidden; a model with no children or with several is left as it is.
    if (model->GetTransform().ChildCount() == 1) model->GetTransform().GetChild(0)->GetObject().SetActive(false);
    model->GetTransform().SetLocalPosition({0, 135, -300});
    model->GetTransform().SetLocalScale({350, 350, 350});
    auto* spin = model->GetComponent<MoveAndRotate>();
    if (!spin) spin = model->AddComponent<MoveAndRotate>();
    spin->rotateDegreesPerSecond.value = {0, 70, 0};
    spin->ignoreTimescale = true;
    engine::Ref<engine::Object> ref = model;
    GetEngine().Tweens().DelayedCall(this, 0.5f, [ref] {
      if (ref) ref->SetActive(true);
    });
  }
  GetEngine()
      .Tweens()
      .DelayedCall(this, 3.0f, [this, handType] {
        if (GameDatasGorvane* d = Record()) {
          // The upgrade reaches the record only when the celebration ends, not when the ad pays
          // out.
          if (MachineHandsData* h = catalogue::HandData(*d, handType)) h->isUpgraded = true;
        }
        // Lowered before HandBack, so whatever opens next can already start another golden unlock.
        // This and the steps after it run even if the record had no entry for the hand.
        isGolden_ = false;
        if (goldenUnlockPanel) goldenUnlockPanel->SetActive(false);
        HandBack();
      })
      .SetUpdate(engine::UpdateType::Fixed);
}

// An open market comes first, even after a finished level, and has both its used-hands panel and
// its hand list reloaded. Next comes a finished level, which splits between world map and
// level-completed flow. Otherwise the closed market, if one exists, loads its hand list.
void UnlockPanelParent::HandBack() {
  MarketController* m = Market();
  if (m && m->IsOpen()) {
    m->LoadCurrentUsedHandsPanel();
    m->LoadHandMarket();
  } else if (IsLevelFinished()) {
    UIManagerGorvane* ui = Ui();
    if (!ui) return;
    if (IsBossLevel()) {
      ui->ShowWorldMap();
    } else {
      ui->LevelCompletedFinish();
    }
  } else if (m) {
    m->LoadHandMarket();
  }
}

// --- Equipping ------------------------------------------------------------------------------------

void UnlockPanelParent::OpenEquipToPanel() {
  // The offer gives way to the equip panel; choosing a side or leaving the panel brings it back.
  if (equipButton) equipButton->SetActive(false);
  if (goldenHandOfferPanel) goldenHandOfferPanel->SetActive(false);
  GameDatasGorvane* data = Record();
  UIManagerGorvane* ui = Ui();
  const GameConfigGorvane* config = ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->gameConfig.get() : nullptr;
  if (data && config) {
    // Finds the normal picture for a stored hand id. An id with no market entry leaves the image
    // unchanged.
    auto picture = [&](engine::ui::Image* image, int handId) {
      if (!image) return;
      for (const MarketDatas& m : config->marketData) {
        if (static_cast<int>(m.type) != handId) continue;
        if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(m.itemNormal)) {
          image->SetSprite(sprite);
        }
        return;
      }
    };
    picture(equipPanelCurrentLeftHand.Get(), data->leftHandId);
    picture(equipPanelCurrentRightHand.Get(), data->rightHandId);
  }
  if (equipPanel) equipPanel->SetActive(true);
}

// Puts the unlocked hand in the left slot and returns to the offer. The equip button stays hidden
// afterwards, since the choice has been made. Without a record nothing happens and the panel stays
// open.
void UnlockPanelParent::LeftEquipButtonClicked() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  if (equipButton) equipButton->SetActive(false);
  if (goldenHandOfferPanel) goldenHandOfferPanel->SetActive(true);
  data->leftHandId = unlockedId;
  if (equipPanel) equipPanel->SetActive(false);
  data->handEquippedFirstTime = true;
  data->marketTutorialIsDone = true;
}

// Mirrors the left choice for the right slot, including the two progress flags.
void UnlockPanelParent::RightEquipButtonClicked() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  if (equipButton) equipButton->SetActive(false);
  if (goldenHandOfferPanel) goldenHandOfferPanel->SetActive(true);
  data->rightHandId = unlockedId;
  if (equipPanel) equipPanel->SetActive(false);
  data->handEquippedFirstTime = true;
  data->marketTutorialIsDone = true;
}

// Leaves both slots untouched and shows the equip button again, so the player can still change
// their mind.
void UnlockPanelParent::EquipPanelExitClicked() {
  if (equipPanel) equipPanel->SetActive(false);
  if (equipButton) equipButton->SetActive(true);
  if (goldenHandOfferPanel) goldenHandOfferPanel->SetActive(true);
}

// Alternates sides through a flag kept in the record: if it is true, this hand goes left and the
// flag turns false, so the next one goes right. Without a record neither slot nor flag changes.
void UnlockPanelParent::EquipHandAutomic() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  if (data->isLeftHandEquip) {
    data->leftHandId = unlockedId;
  } else {
    data->rightHandId = unlockedId;
  }
  data->isLeftHandEquip = !data->isLeftHandEquip;
}

// Maps the method name carried by a button to a member function. A new button needs a row in the
// table, and the name must match exactly. Returning false tells the caller that the name was not
// handled here.
bool UnlockPanelParent::OnButtonCall(const engine::ui::ButtonCall& call) {
  using Fn = void (UnlockPanelParent::*)();
  static const std::pair<const char*, Fn> kCalls[] = {
      {"GoldenHandUnlockButtonClicked", &UnlockPanelParent::GoldenHandUnlockButtonClicked},
      {"GoldenHandPanelNoThanksClicked", &UnlockPanelParent::GoldenHandPanelNoThanksClicked},
      {"OpenEquipToPanel", &UnlockPanelParent::OpenEquipToPanel},
      {"LeftEquipButtonClicked", &UnlockPanelParent::LeftEquipButtonClicked},
      {"RightEquipButtonClicked", &UnlockPanelParent::RightEquipButtonClicked},
      {"EquipPanelExitClicked", &UnlockPanelParent::EquipPanelExitClicked},
      {"Continue", &UnlockPanelParent::GoldenHandPanelNoThanksClicked},
  };
  for (const auto& [name, fn] : kCalls) {
    if (call.method == name) {
      (this->*fn)();
      return true;
    }
  }
  return false;
}

}  // namespace game
