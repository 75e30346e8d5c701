/*
 * Runs the hand market: it builds one card per entry of the config's market list, redraws them
 * from the player's record, and handles deposits, rewarded videos, equipping and the equip
 * tutorial. LoadHandMarket is the centre: opening, equipping and finishing the build all lead to
 * it, and it may itself start a deposit or the tutorial. Payments are booked through BoltLedger
 * first, and only then do shownPaid_ and shownWallet_ animate towards the booked values. Cards are
 * addressed by their index in loadedItems, which matches the index in marketData. stopClick blocks
 * taps and closing while a payment runs.
 */
#include "game/meta/MarketController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/BoltMoveController2D_New.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/meta/BoltLedger.h"
#include "game/meta/HandCatalogue.h"
#include "game/meta/MarketHandItem.h"
#include "game/screens/InterfaceRules.h"
#include "game/screens/RewardedVideo.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/screens/UnlockPanelParent.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
constexpr const char* kNotReady = "AD IS NOT READY!";
// The number of steps a deposit is shown in, whatever its amount, so a large payment takes no more
// steps than a small one.
constexpr int kDepositBolts = 20;
constexpr float kCardStepX = 290, kCardStepY = 290, kCardTop = 145;  // canvas units
// These values index the string tables in Video, so their order must match the order of the
// entries there.
enum Kind { kHalf = 0, kFinish = 1, kGolden = 2 };

// An asset that is null or not a sprite leaves the image's present picture in place.
void ShowSprite(engine::ui::Image* image, const std::shared_ptr<engine::Asset>& asset) {
  if (!image) return;
  if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(asset)) {
    // The card's frame sizes the picture (its aspect kept), not the sprite's pixels.
    image->SetSprite(sprite);
  }
}

void ShowButton(const engine::Ref<engine::ui::Button>& b, bool on) {
  if (b) b->GetObject().SetActive(on);
}
}  // namespace

MarketController* MarketController::Instance(engine::Engine& engine) { return engine.FindObjectOfType<MarketController>(true); }

void MarketController::Fields(engine::FieldVisitor& v) {
  v.Field("marketHolder", marketHolder);
  v.Field("equipPanel", equipPanel);
  v.Field("content", content);
  v.Field("itemSpawnParent", itemSpawnParent);
  v.Field("itemPrefab", itemPrefab);
  v.Field("itemComingSoonPrefab", itemComingSoonPrefab);
  v.Field("comingSoonSprites", comingSoonSprites);
  v.Field("boltCountText", boltCountText);
  v.Field("boltMoveStartPoint", boltMoveStartPoint);
  v.Field("currentLeftHandImage", currentLeftHandImage);
  v.Field("currentRightHandImage", currentRightHandImage);
  v.Field("equipPanelCurrentLeftHand", equipPanelCurrentLeftHand);
  v.Field("equipPanelCurrentRightHand", equipPanelCurrentRightHand);
  v.Field("tutorialBG", tutorialBG);
  v.Field("tutorialEquipBG", tutorialEquipBG);
  v.Field("equipTutorialHand", equipTutorialHand);
  v.Field("blueprintObject", blueprintObject);
}

// Prefers the UI manager above this object and searches the whole engine only when there is none.
// The result can be null, and so can Record and Config, which are built on it; callers test for
// that.
UIManagerGorvane* MarketController::Ui() {
  if (auto* ui = GetObject().GetComponentInParent<UIManagerGorvane>()) return ui;
  return GetEngine().FindObjectOfType<UIManagerGorvane>(true);
}

GameDatasGorvane* MarketController::Record() {
  UIManagerGorvane* ui = Ui();
  return ui ? ui->Record() : nullptr;
}

const GameConfigGorvane* MarketController::Config() {
  UIManagerGorvane* ui = Ui();
  return ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->gameConfig.get() : nullptr;
}

UnlockPanelParent* MarketController::UnlockPanel() {
  UIManagerGorvane* ui = Ui();
  if (ui && ui->unlockPanelParent) return ui->unlockPanelParent.Get();
  return GetEngine().FindObjectOfType<UnlockPanelParent>(true);
}

// Returns null both for an index out of range and for the empty slot of a card that could not be
// built, so each caller needs just one test.
MarketHandItem* MarketController::Card(int i) {
  if (i < 0 || i >= static_cast<int>(loadedItems.size())) return nullptr;
  return loadedItems[static_cast<size_t>(i)].Get();
}

std::string MarketController::LevelIdText() {
  UIManagerGorvane* ui = Ui();
  return AnalyticsEvents::LevelIdText(ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0);
}

void MarketController::Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

MachineHandsData* MarketController::GetHandDataWithEnum(HandEnums type) {
  GameDatasGorvane* data = Record();
  return data ? catalogue::HandData(*data, type) : nullptr;
}

// Despite its name, HandIndex is compared with the ids of the equipped hands. Callers pass a hand
// type's enum value, not a card index.
bool MarketController::IsBeingUsed(int HandIndex) {
  const GameDatasGorvane* data = Record();
  return data && (data->rightHandId == HandIndex || data->leftHandId == HandIndex);
}

// --- Building ---------------------------------------------------------------------------------------

void MarketController::Start() {
  // The wait is shorter than the 1.2 s in OnEnable, so when both start together the cards and
  // unlockedIndex are ready before the scroll position is chosen from them.
  GetEngine().Tweens().DelayedCall(this, 0.7f, [this] { BuildCards(); }).SetUpdate(engine::UpdateType::Fixed);
}

void MarketController::OnEnable() {
  GetEngine()
      .Tweens()
      .DelayedCall(this, 1.2f,
                   [this] {
                     // The list is scrolled only when there is something to buy: the tutorial is
                     // over, a hand is still locked and the wallet is not empty. The record is
                     // read when the delay ends, not when it is set up.
                     const GameDatasGorvane* data = Record();
                     if (!data || !data->marketTutorialIsDone || !catalogue::AnyLocked(*data) || data->boltCount <= 0) return;
                     if (!content) return;
                     if (auto* rt = content->GetComponent<engine::ui::RectTransform>()) {
                       engine::Vec2 p = rt->AnchoredPosition();
                       // Cards lie three to a row, so indices 0 to 5 fill the first two rows and
                       // need no scrolling. From index 6, the start of the third row, the list is
                       // moved by 640 units to bring the next hand into view.
                       p.y = data->unlockedIndex < 6 ? 0.0f : 640.0f;
                       rt->SetAnchoredPosition(p);
                     }
                   })
      .SetUpdate(engine::UpdateType::Fixed)
      .SetId("Content");
}

// Drops a scroll still waiting for its delay, so it does not run after the market was disabled.
void MarketController::OnDisable() { GetEngine().Tweens().Kill("Content"); }

// Does its work once; later calls return at the isBuilt_ test. Cards are made in the order of
// marketData, and everything else relies on that order.
void MarketController::BuildCards() {
  if (isBuilt_) return;
  isBuilt_ = true;
  GameDatasGorvane* data = Record();
  const GameConfigGorvane* config = Config();
  if (!data || !config) return;
  if (config->marketData.empty()) Log().Error("MarketController: the market list is empty (designer error)");
  data->unlockedIndex = 0;
  auto& resources = GetEngine().Service<engine::Resources>();
  // Without a spawn parent the cards are placed directly under this object.
  engine::Transform* parent = itemSpawnParent ? &itemSpawnParent->GetTransform() : &GetTransform();
  for (int i = 0; i < static_cast<int>(config->marketData.size()); ++i) {
    const MarketDatas& entry = config->marketData[static_cast<size_t>(i)];
    engine::Object* o = itemPrefab ? resources.Instantiate(itemPrefab.Get(), parent) : nullptr;
    MarketHandItem* card = o ? o->GetComponent<MarketHandItem>() : nullptr;
    if (!card) {
      Log().Error("MarketController: the card template has no MarketHandItem (designer error)");
      // The empty slot keeps loadedItems in step with marketData. Without it, each card after a
      // failed one would sit one index too low, and the golden picture and the equip lookup would
      // use the wrong entry.
      loadedItems.emplace_back();
      continue;
    }
    o->SetActive(true);
    PlaceCard(*o, static_cast<int>(loadedItems.size()));
    loadedItems.emplace_back(card);
    card->type = entry.type;
    ShowSprite(card->grayImage.Get(), entry.itemGray);
    ShowSprite(card->handImage.Get(), entry.itemNormal);
    if (card->useButtons) {
      // Listeners are cleared before one is added, so handlers do not pile up. The lambda copies
      // i, which gives each button the index of its own card.
      card->useButtons->RemoveAllListeners();
      card->useButtons->AddListener(this, [this, i] { HandUseButtonClicked(i); });
    }
    if (card->adButton) {
      card->adButton->RemoveAllListeners();
      card->adButton->AddListener(this, [this, i] { FrameAdButtonClicked(i); });
    }
    if (card->unlockNowBtn) {
      card->unlockNowBtn->RemoveAllListeners();
      card->unlockNowBtn->AddListener(this, [this, i] { UnlockNowClicked(i); });
    }
  }
  // The next hand is the first one still locked: a hand won out of market order (chest,
  // machine) is owned, not next, and the hand before it is still for sale.
  data->unlockedIndex = catalogue::FirstLockedIndex(*config, *data);
  // Coming-soon cards continue the grid after the real ones but are not added to loadedItems, so
  // Card never returns them and no redraw, tutorial or button handler touches them. The counter
  // moves only for a usable card, so a failed one leaves no gap.
  int placed = static_cast<int>(loadedItems.size());
  for (const auto& sprite : comingSoonSprites) {
    engine::Object* o = itemComingSoonPrefab ? resources.Instantiate(itemComingSoonPrefab.Get(), parent) : nullptr;
    MarketHandItem* card = o ? o->GetComponent<MarketHandItem>() : nullptr;
    if (!card) continue;
    o->SetActive(true);
    PlaceCard(*o, placed++);
    if (card->grayImage) {
      card->grayImage->SetSprite(sprite);
    }
    if (card->lockImage) card->lockImage->GetObject().SetActive(false);
  }
  // The tutorial waits for a third owned hand (where hands are unlocked in market order, the
  // next-hand index past 2).
  const bool tutorialPending = !data->marketTutorialIsDone && catalogue::CountUnlocked(*config, *data) > 2;
  // The canvases and raycasters on the cards serve the tutorial, which uses them to lift a card
  // above its background. When it is not due they are removed here, which is why later code tests
  // card->canvas before use.
  if (!tutorialPending) {
    for (auto& ref : loadedItems) {
      MarketHandItem* card = ref.Get();
      if (!card) continue;
      if (card->canvas) GetEngine().Destroy(card->canvas.Get());
      if (auto* ray = card->GetComponent<engine::ui::GraphicRaycaster>()) GetEngine().Destroy(ray);
    }
  }
  // Opened before its cards existed: show them now.
  if (IsOpen()) LoadHandMarket();
}

void MarketController::PlaceCard(engine::Object& card, int index) {
  // Three cards a row, top down, in the card list's own space.
  auto* rt = card.GetComponent<engine::ui::RectTransform>();
  if (!rt) return;
  // Both anchors are set to the top centre of the parent, so positions count from there and rows
  // go down with negative y.
  rt->SetAnchorMin({0.5f, 1});
  rt->SetAnchorMax({0.5f, 1});
  // Index 4 gives column 0 and row 1, so x is 0 and y is -145 - 290 = -435. Index 5 lies in the
  // same row at x 290.
  rt->SetAnchoredPosition({static_cast<float>(index % 3 - 1) * kCardStepX, -kCardTop - static_cast<float>(index / 3) * kCardStepY});
}

// --- Refresh ------------------------------------------------------------------------------------------

void MarketController::ShowCardFill(MarketHandItem& card, float paid, int price) {
  // A price of zero or less shows as 0% instead of dividing by it. With 300 paid of 1200 the
  // picture is filled to 0.25.
  const float f = price > 0 ? paid / static_cast<float>(price) : 0.0f;
  if (card.handImage) card.handImage->SetFillAmount(f);
  if (card.filledAmountText) card.filledAmountText->SetText(catalogue::PercentText(f));
}

// Redraws the cards from the record and is run again after each change. It has side effects beyond
// drawing: it can start a deposit from the wallet and can open the tutorial.
void MarketController::LoadHandMarket() {
  // State left from an earlier payment is cleared before the cards are visited, because
  // StartDeposit further down sets stopClick again. Clearing the two started flags makes the next
  // deposit count its steps afresh.
  stopClick = false;
  unlocked = false;
  boltMoveStarted = false;
  boltCountDownStarted = false;
  tempBoltCount = 0;
  moveBoltDownCount = 0;
  GameDatasGorvane* data = Record();
  if (!data) return;
  if (boltCountText) boltCountText->SetText(std::to_string(SaturatingInt(data->boltCount)));
  // A hand unlocked since the last move of the index (at the machine) may be the one it names.
  if (const GameConfigGorvane* config = Config()) data->unlockedIndex = catalogue::FirstLockedIndex(*config, *data);
  // These flags split the locked cards into first, second and later. For owned, locked, locked,
  // owned, locked: the second card shows its progress, the third triggers the tutorial check, the
  // fourth is drawn as owned and the fifth is skipped.
  bool metLocked = false, pastSecondLocked = false;
  currentUnlockingIndex = -1;
  for (int i = 0; i < static_cast<int>(loadedItems.size()); ++i) {
    MarketHandItem* card = Card(i);
    if (!card) continue;
    MachineHandsData* h = catalogue::HandData(*data, card->type);
    if (!h) continue;
    // Past the second locked card only owned hands are refreshed: a hand won out of order
    // shows as owned and can be equipped; locked ones keep their template's look.
    if (pastSecondLocked && !h->isUnlocked) continue;
    // Animators are stopped on each card drawn and restarted below only for the next hand, so a
    // card that was next before the redraw stops moving.
    card->DisableAnimators();
    ShowButton(card->upgradeButton, false);
    if (h->isUnlocked) {
      if (card->handImage) card->handImage->SetFillAmount(1);
      ShowButton(card->adButton, false);
      ShowButton(card->unlockNowBtn, false);
      if (card->lockImage) card->lockImage->GetObject().SetActive(false);
      if (card->filledAmountText) card->filledAmountText->GetObject().SetActive(false);
      if (card->filledTextParent) card->filledTextParent->GetObject().SetActive(false);
      ShowButton(card->useButtons, true);
      if (card->grayImage) card->grayImage->SetColor(engine::Color(1, 1, 1, 1));
      if (h->isUpgraded) {
        const GameConfigGorvane* config = Config();
        // The card's index is used directly on the market list, which works because loadedItems
        // has a slot for each entry.
        if (config && i < static_cast<int>(config->marketData.size())) {
          ShowSprite(card->handImage.Get(), config->marketData[static_cast<size_t>(i)].itemGolden);
        }
      }
    } else {
      if (i == data->unlockedIndex) {
        // Video accepts the half and finish offers only for this index. It stays -1 when no card
        // drawn is the next hand, and then those offers are refused.
        currentUnlockingIndex = i;
        card->EnableAnimators();
        if (card->lockImage) card->lockImage->GetObject().SetActive(false);
        if (card->filledTextParent) card->filledTextParent->GetObject().SetActive(true);
        // From half the price upwards the finish button replaces the half-price one. At price 1000
        // the switch comes with 500 paid.
        const bool half = catalogue::PaidFraction(*h) >= 0.5f;
        ShowButton(card->unlockNowBtn, half);
        ShowButton(card->adButton, !half);
      }
      if (metLocked) {
        // Called at the second locked card, because by then the first has been drawn and could set
        // currentUnlockingIndex, which the check uses to quiet the next hand's card.
        RunTutorialCheck();
        pastSecondLocked = true;
        continue;
      }
      metLocked = true;
      if (card->grayImage) card->grayImage->SetColor(engine::Color(1, 1, 1, 1));
      shownPaid_ = h->amountSpendPrice;
      ShowCardFill(*card, h->amountSpendPrice, h->buyPrice);
      if (card->filledAmountText) card->filledAmountText->GetObject().SetActive(true);
      // No tap is needed: drawing the next hand with bolts in the wallet is enough to start paying
      // for it.
      if (data->boltCount > 0 && i == data->unlockedIndex) StartDeposit(i);
    }
    // An equipped hand has nothing to equip, so its use button gives way to the golden upgrade if
    // it has not had one. The conditions agree with those Video checks for that upgrade.
    if (IsBeingUsed(static_cast<int>(card->type))) {
      ShowButton(card->useButtons, false);
      if (!h->isUpgraded && card->upgradeButton) {
        card->upgradeButton->GetObject().SetActive(true);
        // This runs on each redraw, so the previous listener has to go first; otherwise one tap
        // would ask for a video several times.
        card->upgradeButton->RemoveAllListeners();
        card->upgradeButton->AddListener(this, [this, i] { MakeItGoldenBtnClicked(i); });
      }
    }
  }
}

void MarketController::LoadCurrentUsedHandsPanel() {
  const GameDatasGorvane* data = Record();
  const GameConfigGorvane* config = Config();
  if (!data || !config) return;
  // Finds the hand by its id in the market list and picks the golden picture if it is upgraded. An
  // id that is not in the list leaves the old picture.
  auto picture = [&](engine::ui::Image* image, int handId) {
    if (!image) return;
    for (const MarketDatas& m : config->marketData) {
      if (static_cast<int>(m.type) != handId) continue;
      const MachineHandsData* h = catalogue::HandData(*data, m.type);
      ShowSprite(image, h && h->isUpgraded ? m.itemGolden : m.itemNormal);
      return;
    }
  };
  picture(currentLeftHandImage.Get(), data->leftHandId);
  picture(currentRightHandImage.Get(), data->rightHandId);
}

// --- Deposit -----------------------------------------------------------------------------------------

void MarketController::StartDeposit(int i) {
  GameDatasGorvane* data = Record();
  MarketHandItem* card = Card(i);
  MachineHandsData* h = card && data ? catalogue::HandData(*data, card->type) : nullptr;
  if (!h) return;
  // A bad price is logged and ends the deposit here, before stopClick is set, so the market
  // remains usable.
  if (const std::string error = catalogue::PriceError(*h); !error.empty()) {
    Log().Error("MarketController: " + error);
    return;
  }
  // Locks input before the 0.3 s delay begins, not when the bolts start to move, so no tap or
  // close can slip in between. FillMarketWithMoveBolt or the next LoadHandMarket releases it.
  stopClick = true;
  // The deposit is the smaller of the wallet and what is still owed. With 400 owed, a wallet of
  // 250 gives 250 and a wallet of 1000 gives 400.
  const float remaining = catalogue::Remaining(*h);
  // Never negative: a hand paid past its price takes nothing.
  const int amount = data->boltCount - remaining <= 0 ? SaturatingInt(data->boltCount) : std::max(0, SaturatingInt(remaining));
  depositCard_ = i;
  GetEngine()
      .Tweens()
      .DelayedCall(this, 0.3f,
                   [this, i, amount] {
                     // The record and card are looked up again because time has passed since the
                     // deposit was planned; if either is gone, nothing is booked.
                     GameDatasGorvane* d = Record();
                     MarketHandItem* c = Card(i);
                     if (!d || !c) return;
                     auto& ledger = GetEngine().Service<BoltLedger>();
                     // The shown values are taken before the ledger calls, so the animation starts
                     // from the old totals and runs to the new ones.
                     shownWallet_ = d->boltCount;
                     shownPaid_ = catalogue::HandData(*d, c->type)->amountSpendPrice;
                     // The fraction is cut off first so that a whole amount is taken from a whole
                     // wallet: 250.7 becomes 250, and paying 250 leaves exactly 0.
                     ledger.SetWallet(*d, std::trunc(d->boltCount), BoltCause::Truncation);
                     // The full amount leaves the wallet and reaches the hand here, with the same
                     // figure on both sides. The steps that follow only change what is shown, so
                     // an interrupted animation does not change what was paid.
                     ledger.Wallet(*d, -static_cast<float>(amount), BoltCause::Purchase);
                     ledger.Hand(*d, static_cast<int>(c->type), static_cast<float>(amount), BoltCause::Purchase);
                     tempBoltCount = SaturatingInt(d->boltCount);
                     depositAmount_ = amount;
                     depositLandings_ = depositDepartures_ = 0;
                     UIManagerGorvane* ui = Ui();
                     BoltMoveController2D_New* flight = ui ? ui->boltMoveController_New.Get() : nullptr;
                     engine::Object* to = c->handImage ? &c->handImage->GetObject() : &c->GetObject();
                     if (flight) {
                       flight->MoveFromTotalBolt(boltMoveStartPoint.Get(), to, amount, 3, kDepositBolts, true);
                     } else {
                       // With no flight to drive them, all steps run at once. Departures go first
                       // because the last landing can unlock the hand and redraw the market, which
                       // resets the step counters.
                       for (int k = 0; k < kDepositBolts; ++k) DownTotalBoltCount(static_cast<float>(amount), kDepositBolts);
                       for (int k = 0; k < kDepositBolts; ++k) FillMarketWithMoveBolt(kDepositBolts, static_cast<float>(amount));
                     }
                   })
      .SetUpdate(engine::UpdateType::Fixed);
}

// One bolt leaves the wallet display. moveCount is read only on the first call after a redraw, and
// calls beyond that number are ignored.
void MarketController::DownTotalBoltCount(float price, int moveCount) {
  const GameDatasGorvane* data = Record();
  if (!data) return;
  if (!boltCountDownStarted) {
    boltCountDownStarted = true;
    moveBoltDownCount = std::max(moveCount, 1);
  }
  if (moveBoltDownCount <= 0) return;
  shownWallet_ = std::max(0.0f, shownWallet_ - price / static_cast<float>(moveBoltDownCount));
  --moveBoltDownCount;
  ++depositDepartures_;
  // The last departure takes the wallet's recorded value, so the counter ends on the true total
  // however the steps before it added up.
  if (moveBoltDownCount == 0) shownWallet_ = std::max(0.0f, data->boltCount);
  if (boltCountText) boltCountText->SetText(std::to_string(SaturatingInt(shownWallet_)));
}

// One bolt reaches the card chosen by StartDeposit. The earlier landings only move the fill; the
// last one decides whether the hand is paid.
void MarketController::FillMarketWithMoveBolt(int moveCount, float price) {
  GameDatasGorvane* data = Record();
  MarketHandItem* card = Card(depositCard_);
  MachineHandsData* h = card && data ? catalogue::HandData(*data, card->type) : nullptr;
  if (!h) return;
  if (!boltMoveStarted) {
    boltMoveStarted = true;
    totalBoltMoveCount = 0;
  }
  ++totalBoltMoveCount;
  // Each landing adds an equal share: 300 over 20 bolts is 15, so a hand at 700 shows 715, then
  // 730. The recorded amount is the ceiling, and the last landing sets exactly that, which removes
  // rounding drift.
  shownPaid_ = std::min(h->amountSpendPrice, shownPaid_ + price / static_cast<float>(std::max(moveCount, 1)));
  if (totalBoltMoveCount >= std::max(moveCount, 1)) shownPaid_ = h->amountSpendPrice;
  ShowCardFill(*card, shownPaid_, h->buyPrice);
  if (totalBoltMoveCount < std::max(moveCount, 1)) return;
  // A remainder of one bolt or less counts as paid, so a fraction lost to rounding does not keep
  // the hand locked.
  const bool paid = catalogue::Remaining(*h) <= 1.0f || h->amountSpendPrice >= static_cast<float>(h->buyPrice);
  if (paid && !unlocked) {
    // Guards against announcing the same hand twice; LoadHandMarket clears it. On this path
    // stopClick stays set until that redraw.
    unlocked = true;
    if (card->filledTextParent) card->filledTextParent->GetObject().SetActive(false);
    ShowButton(card->adButton, false);
    ShowButton(card->unlockNowBtn, false);
    if (UnlockPanelParent* panel = UnlockPanel()) {
      panel->UnlockNewHand(card->type);
    } else {
      Log().Warning("MarketController: no unlock panel; the hand is unlocked at once");
      // The hand must be marked before LoadHandMarket runs, or the redraw would still treat it as
      // locked and next in line.
      h->isUnlocked = true;
      if (const GameConfigGorvane* config = Config()) catalogue::RaiseUnlockedIndex(*data, *config);
      LoadHandMarket();
    }
    return;
  }
  if (!paid) {
    // The deposit may have carried the hand past half its price, so the buttons are switched here
    // without a full redraw, which would also start another deposit if bolts were left.
    if (catalogue::PaidFraction(*h) >= 0.5f) {
      ShowButton(card->adButton, false);
      ShowButton(card->unlockNowBtn, true);
    }
    stopClick = false;
  }
}

// --- Videos -------------------------------------------------------------------------------------------

void MarketController::FrameAdButtonClicked(int id) { Video(id, kHalf); }
void MarketController::UnlockNowClicked(int id) { Video(id, kFinish); }
void MarketController::MakeItGoldenBtnClicked(int id) { Video(id, kGolden); }

// Checks that the offer still applies, reports the click and the request, then shows a rewarded
// video whose callbacks end in Grant. The checks are repeated here because a button's visibility
// reflects the last redraw, not necessarily the present record.
void MarketController::Video(int id, int kind) {
  GameDatasGorvane* data = Record();
  MarketHandItem* card = Card(id);
  const MachineHandsData* h = card && data ? catalogue::HandData(*data, card->type) : nullptr;
  if (stopClick || isVideoPending_ || !h) return;
  // Half and finish offers hold only for the locked hand now being unlocked; the golden offer
  // needs an owned, equipped hand without the upgrade.
  if (kind != kGolden && (id != currentUnlockingIndex || h->isUnlocked)) return;
  if (kind == kGolden && (!h->isUnlocked || h->isUpgraded || !IsBeingUsed(static_cast<int>(h->type)))) return;
  static const char* kClick1[] = {"RV_clicked_hand_partial_unlock_market", "RV_clicked_hand_full_unlock_market",
                                  "RV_clicked_golden_hand_unlock_market"};
  static const char* kClick2[] = {"HandPartialUnlockClickMarket", "HandFullUnlockClickMarket", "GoldenHandClickMarket"};
  static const char* kPlacement[] = {"R_HandPartialUnlockMarket", "R_HandFullUnlockMarket", "R_GoldenHandMarket"};
  static const char* kPlace[] = {"HandPartialUnlockMarket", "HandFullUnlockMarket", "GoldenHandMarket"};
  const std::string level = LevelIdText();
  AnalyticsEvents::Send(GetEngine(), kClick1[kind], {{"levelId", level}});
  AnalyticsEvents::Send(GetEngine(), kClick2[kind], {{"levelId", level}});
  placementType = kPlacement[kind];
  if (kind == kGolden) makeGoldenItemIndex = id;
  AnalyticsEvents::SendAdEvent(GetEngine(), "Request", "RewardedVideo", placementType);
  RewardedVideo v;
  v.placement = placementType;
  v.place = kPlace[kind];
  if (kind == kFinish) v.finishedPlace = "HandFullMarket";
  v.placeParams = {{"levelId", level}};
  v.generalParams = RewardedVideo::LevelAndPlace(level, v.place);
  v.notReady = [this] {
    if (UIManagerGorvane* u = Ui()) u->ShowImportantMessage(kNotReady);
  };
  // The pending flag is raised when the video starts and lowered by failed, closed and rewarded
  // alike. Any ending that left it set would block all later videos in the market.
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
  v.rewarded = [this, id, kind] {
    isVideoPending_ = false;
    UIManagerGorvane* u = Ui();
    // The watch is counted against the current level if the record and prefab can be reached. The
    // reward does not depend on that count.
    if (GameDatasGorvane* d = Record(); d && u && u->_zefkoPrefab) {
      GameDatasGorvane::CountSlot(d->rewardedWatchCounts, u->_zefkoPrefab->currentLevelInd) += 1;
    }
    Grant(id, kind);
  };
  v.Show(GetEngine(), this);
}

// Applies the reward of a watched video. The golden kind is passed to the unlock panel and books
// no bolts; the other two raise the paid amount and animate the card.
void MarketController::Grant(int id, int kind) {
  GameDatasGorvane* data = Record();
  MarketHandItem* card = Card(id);
  MachineHandsData* h = card && data ? catalogue::HandData(*data, card->type) : nullptr;
  if (!h) return;
  if (kind == kGolden) {
    if (UnlockPanelParent* panel = UnlockPanel()) panel->UnlockGoldenHand(card->type);
    return;
  }
  // A success on a hand already paid does nothing.
  if (h->isUnlocked || (kind == kFinish && unlocked)) return;
  stopClick = true;
  ShowButton(kind == kHalf ? card->adButton : card->unlockNowBtn, false);
  const float from = h->amountSpendPrice;
  const float price = static_cast<float>(h->buyPrice);
  // Half adds 50% of the price, capped at the price: at 1000 with 300 paid it goes to 800. Finish
  // goes to the full price, and taking the larger value means the paid amount is never lowered.
  const float to = kind == kHalf ? std::min(price, from + 0.5f * price) : std::max(from, price);
  // The new amount is booked before the one-second animation, which then changes only shownPaid_,
  // so leaving the market midway does not lose the reward.
  GetEngine().Service<BoltLedger>().SetHand(*data, static_cast<int>(card->type), to, BoltCause::VideoGrant);
  shownPaid_ = from;
  const HandEnums type = card->type;
  GetEngine()
      .Tweens()
      .To<float>(
          this, [this] { return shownPaid_; },
          [this, id, kind, type](float v) {
            shownPaid_ = v;
            // The card and the record are looked up on each step, because either may disappear
            // while the animation runs.
            MarketHandItem* c = Card(id);
            const MachineHandsData* t = GetHandDataWithEnum(type);
            if (!c || !t) return;
            ShowCardFill(*c, v, t->buyPrice);
            // The unlock is announced when the fill reaches the price, not when the video ends.
            // The unlocked flag keeps further steps at that value from announcing it again.
            if (kind == kFinish && v >= static_cast<float>(t->buyPrice) && !unlocked) {
              unlocked = true;
              if (c->filledTextParent) c->filledTextParent->GetObject().SetActive(false);
              if (UnlockPanelParent* panel = UnlockPanel()) panel->UnlockNewHand(type);
            }
          },
          to, 1.0f)
      .SetId("MarketHandFill")
      .OnComplete([this, id, kind, type] {
        // Only the half reward gives input back here. After a finish reward stopClick stays set
        // until the next LoadHandMarket.
        if (kind != kHalf) return;
        MarketHandItem* c = Card(id);
        const MachineHandsData* t = GetHandDataWithEnum(type);
        if (c && t && catalogue::PaidFraction(*t) >= 0.5f) {
          ShowButton(c->adButton, false);
          ShowButton(c->unlockNowBtn, true);
        }
        stopClick = false;
      });
}

// --- Equipping ---------------------------------------------------------------------------------------

void MarketController::HandUseButtonClicked(int id) {
  if (stopClick) return;
  AnalyticsEvents::Send(GetEngine(), "HandUseButtonClickedMarket", {{"levelId", LevelIdText()}});
  // The equip panel does not know which card opened it; both equip handlers read the index from
  // here.
  currentUseBtnIndex = id;
  const GameDatasGorvane* data = Record();
  const GameConfigGorvane* config = Config();
  if (data && config) {
    auto picture = [&](engine::ui::Image* image, int handId) {
      if (!image) return;
      for (const MarketDatas& m : config->marketData) {
        if (static_cast<int>(m.type) != handId) continue;
        const MachineHandsData* h = catalogue::HandData(*data, m.type);
        ShowSprite(image, h && h->isUpgraded ? m.itemGolden : m.itemNormal);
        return;
      }
    };
    // During the tutorial the left arm's picture in the panel is left as it is, since the lesson
    // is about the right arm.
    if (!tutorialOn) picture(equipPanelCurrentLeftHand.Get(), data->leftHandId);
    picture(equipPanelCurrentRightHand.Get(), data->rightHandId);
  }
  Show(equipPanel.Get(), true);
  // Second step of the tutorial: the highlight moves from the card in the list to the right arm in
  // the equip panel.
  if (tutorialOn) {
    Show(tutorialBG.Get(), false);
    if (tutorialItem && tutorialItem->tutorialHand) tutorialItem->tutorialHand->SetActive(false);
    Show(tutorialEquipBG.Get(), true);
    Show(equipTutorialHand.Get(), true);
    if (equipPanelCurrentRightHand) {
      // The canvas to raise is looked up two levels above the picture, and nothing is raised if
      // either level or the canvas is missing.
      engine::Transform* t = equipPanelCurrentRightHand->GetTransform().Parent();
      t = t ? t->Parent() : nullptr;
      if (auto* c = t ? t->GetObject().GetComponent<engine::ui::Canvas>() : nullptr) {
        c->SetOverrideSorting(true);
        // Higher than the 53 given to the tutorial's card, so the panel's right arm is drawn above
        // it.
        c->SetSortingOrder(55);
      }
    }
  }
}

void MarketController::RightHandEquipClicked() {
  GameDatasGorvane* data = Record();
  const GameConfigGorvane* config = Config();
  if (!data || !config || config->marketData.empty()) return;
  const MarketDatas* entry = catalogue::EntryAt(*config, currentUseBtnIndex);
  // The record stores the hand's enum value, not the card's index, and IsBeingUsed compares
  // against the same value.
  data->rightHandId = static_cast<int>(entry->type);
  Show(equipPanel.Get(), false);
  if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFX(6);
  Pulse(currentRightHandImage.Get(), true);
  data->handEquippedFirstTime = true;
  // The tutorial must end before the redraw. EndTutorial marks it done in the record; otherwise
  // RunTutorialCheck, reached through LoadHandMarket, could start it over.
  if (tutorialOn) EndTutorial();
  LoadHandMarket();
}

// Works like the right arm, except that it does not end the tutorial: while that is on, the choice
// is stored but the arm's picture neither pulses nor reloads.
void MarketController::LeftHandEquipClicked() {
  GameDatasGorvane* data = Record();
  const GameConfigGorvane* config = Config();
  if (!data || !config || config->marketData.empty()) return;
  const MarketDatas* entry = catalogue::EntryAt(*config, currentUseBtnIndex);
  data->leftHandId = static_cast<int>(entry->type);
  Show(equipPanel.Get(), false);
  if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFX(6);
  data->handEquippedFirstTime = true;
  LoadHandMarket();
  if (!tutorialOn) Pulse(currentLeftHandImage.Get(), true);
}

void MarketController::CloseEquipPanel() { Show(equipPanel.Get(), false); }

// Swells the picture to 1.25 and back over 0.45 s, then reloads both arm pictures, so the new hand
// appears after the pulse. The reload argument matters only when there is no picture to animate.
void MarketController::Pulse(engine::ui::Image* picture, bool reload) {
  if (!picture) {
    if (reload) LoadCurrentUsedHandsPanel();
    return;
  }
  auto& tw = GetEngine().Tweens();
  auto seq = tw.CreateSequence(this);
  engine::Transform& t = picture->GetTransform();
  seq.Append(tw.Scale(t, 1.25f, 0.15f).SetEase(engine::Ease::Linear))
      .Append(tw.Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::Linear))
      .OnComplete([this] { LoadCurrentUsedHandsPanel(); });
}

// --- Tutorial ------------------------------------------------------------------------------------------

void MarketController::RunTutorialCheck() {
  const GameDatasGorvane* data = Record();
  const GameConfigGorvane* config = Config();
  // Needs more than two owned hands, since two can both be on the arms already. The tutorialOn
  // test keeps a redraw in the middle of the lesson from starting it again.
  if (!data || !config || data->marketTutorialIsDone || catalogue::CountUnlocked(*config, *data) <= 2 || tutorialOn) return;
  // Only an unlocked card on neither arm can be equipped; without one the tutorial waits.
  MarketHandItem* pick = nullptr;
  // Takes the first match in market order, so the card highest in the list is preferred.
  for (auto& ref : loadedItems) {
    MarketHandItem* c = ref.Get();
    if (!c) continue;
    const MachineHandsData* h = catalogue::HandData(*data, c->type);
    if (h && h->isUnlocked && !IsBeingUsed(static_cast<int>(c->type))) {
      pick = c;
      break;
    }
  }
  if (!pick) return;
  tutorialItem = pick;
  if (MarketHandItem* next = Card(currentUnlockingIndex)) next->DisableAnimators();
  if (equipPanel) {
    // The button on the panel itself is switched off for the lesson, and EndTutorial switches it
    // on again.
    if (auto* b = equipPanel->GetComponent<engine::ui::Button>()) b->SetInteractable(false);
  }
  engine::ui::ScrollRect* scroll = nullptr;
  if (content) {
    engine::Transform* p = content->GetTransform().Parent();
    p = p ? p->Parent() : nullptr;
    if (p) scroll = p->GetObject().GetComponent<engine::ui::ScrollRect>();
  }
  // Scrolling is frozen so the highlighted card cannot be moved away from its place. The scroll
  // view is looked up two levels above the content, and EndTutorial uses the same path to release
  // it.
  if (scroll) scroll->SetVertical(false);
  if (pick->canvas) {
    // Gives the card its own sorting order, independent of the list it sits in, so it can stand
    // out while the tutorial's background is shown.
    pick->canvas->SetOverrideSorting(true);
    pick->canvas->SetSortingOrder(53);
  }
  if (MarketHandItem* third = Card(2); third && third->canvas) third->canvas->SetOverrideSorting(true);
  Show(tutorialBG.Get(), true);
  if (pick->tutorialHand) pick->tutorialHand->SetActive(true);
  tutorialOn = true;
}

// Undoes what RunTutorialCheck changed and records the lesson as done, so it does not start again.
// The cards lose their canvases and raycasters too, as nothing will lift them any more.
void MarketController::EndTutorial() {
  Show(tutorialEquipBG.Get(), false);
  Show(equipTutorialHand.Get(), false);
  if (content) {
    engine::Transform* p = content->GetTransform().Parent();
    p = p ? p->Parent() : nullptr;
    if (auto* scroll = p ? p->GetObject().GetComponent<engine::ui::ScrollRect>() : nullptr) scroll->SetVertical(true);
  }
  tutorialOn = false;
  if (GameDatasGorvane* data = Record()) data->marketTutorialIsDone = true;
  if (equipPanel) {
    if (auto* b = equipPanel->GetComponent<engine::ui::Button>()) b->SetInteractable(true);
  }
  for (auto& ref : loadedItems) {
    MarketHandItem* card = ref.Get();
    if (!card) continue;
    if (card->canvas) GetEngine().Destroy(card->canvas.Get());
    if (auto* ray = card->GetComponent<engine::ui::GraphicRaycaster>()) GetEngine().Destroy(ray);
  }
}

// --- Opening and closing ---------------------------------------------------------------------------

void MarketController::OpenMarket() {
  Show(marketHolder.Get(), true);
  // If the cards are not built yet, this finds an empty list and draws none; BuildCards sees that
  // the market is open and calls it again when it finishes.
  LoadHandMarket();
  LoadCurrentUsedHandsPanel();
  Show(equipPanel.Get(), false);
  UIManagerGorvane* ui = Ui();
  if (!ui) return;
  if (ui->marketWarning) ui->marketWarning->SetActive(false);
  if (GameDatasGorvane* data = Record()) data->showMarketWarning = false;
  // The bolt keeper's state is saved before it is hidden, so CloseMarket can restore it and does
  // not show one that was hidden beforehand.
  boltKeperWasActive = ui->boltKeeper && ui->boltKeeper->ActiveSelf();
  if (ui->boltKeeper) ui->boltKeeper->SetActive(false);
}

void MarketController::CloseMarket() {
  // Closing is refused while a payment is running, so the animation and any unlock that follows
  // can finish on screen.
  if (stopClick) return;
  Show(marketHolder.Get(), false);
  UIManagerGorvane* ui = Ui();
  if (!ui) return;
  ManagerJX* builder = ManagerJX::Instance(GetEngine());
  // After a finished level, leaving the market leads on to the next level; otherwise the market is
  // simply closed.
  if (builder && builder->levelFinished) {
    ui->NextLevelExecute();
  } else {
    ui->CloseMarket();
  }
  if (ui->boltKeeper) ui->boltKeeper->SetActive(boltKeperWasActive);
  // The equipped hands may have been changed in the market, so the player's path is told to update
  // its hand.
  if (PlayerPoints* path = PlayerPoints::Instance(GetEngine())) path->ChangeHand();
  ui->RateUs();
}

// Maps a button's method name to its handler and returns false for a name not known here. True
// means the name was recognised, not that the action took place: CloseMarket may still refuse.
bool MarketController::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method == "CloseMarket") {
    CloseMarket();
  } else if (call.method == "RightHandEquipClicked") {
    RightHandEquipClicked();
  } else if (call.method == "LeftHandEquipClicked") {
    LeftHandEquipClicked();
  } else if (call.method == "CloseEquipPanel") {
    CloseEquipPanel();
  } else {
    return false;
  }
  return true;
}

}  // namespace game
