#include "game/meta/ChestManager.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/SoundManager.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/GemParticleController.h"
#include "game/levels/PlayerController.h"
#include "game/meta/BoltLedger.h"
#include "game/meta/ChestRules.h"
#include "game/meta/HandCatalogue.h"
#include "game/screens/InterfaceRules.h"
#include "game/screens/RewardedVideo.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
constexpr const char* kNotReady = "AD IS NOT READY!";
constexpr const char* kPlacement = "R_EarnChestKey";
constexpr float kHandShowDelay = 1.15f;  // scaled seconds
constexpr float kBoltShowDelay = 1.1f;   // scaled seconds
enum SoundId { kOpenRoom, kOpen, kAddKey, kLocked };

void Show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}
void ShowAt(const std::vector<engine::Ref<engine::Object>>& list, int i, bool on) {
  if (engine::Object* o = At(list, i)) o->SetActive(on);
}
void ShowComponentAt(const auto& list, int i, bool on) {
  if (auto* c = At(list, i)) c->GetObject().SetActive(on);
}
}  // namespace

void ChestManager::Fields(engine::FieldVisitor& v) {
  v.Field("holder", holder);
  v.Field("ChestsAnimator", ChestsAnimator);
  v.Field("SecurePanel", SecurePanel);
  v.Field("GemImages", GemImages);
  v.Field("texts", texts);
  v.Field("itemSpawnPoints", itemSpawnPoints);
  v.Field("keys", keys);
  v.Field("KeysSprite_Fill", KeysSprite_Fill);
  v.Field("KeysSprite_Empty", KeysSprite_Empty);
  v.Field("GetKeyBtn", GetKeyBtn);
  v.Field("KeysBG", KeysBG);
  v.Field("nextBtn", nextBtn);
  v.Field("ChestBlackPanelFadeOut", ChestBlackPanelFadeOut);
  v.Field("ChestBlackPanelFadeIn", ChestBlackPanelFadeIn);
  v.Field("gemTxt", gemTxt);
  v.Field("bgBestPrize", bgBestPrize);
  v.Field("bestPrizeHolder", bestPrizeHolder);
  v.Field("bestPrizeHandUI", bestPrizeHandUI);
  v.Field("bestPriceHandBgParticle", bestPriceHandBgParticle);
  v.Field("isBlueprint", isBlueprint);
  v.Field("blueprintPrefab", blueprintPrefab);
  v.Field("handUnlockMinValue", handUnlockMinValue);
  v.Field("handUnlockMaxValue", handUnlockMaxValue);
  v.Field("gameConfig", gameConfig);
}

UIManagerGorvane* ChestManager::Ui() {
  if (!ui_) ui_ = GetEngine().FindObjectOfType<UIManagerGorvane>(true);
  return ui_.Get();
}

GameDatasGorvane* ChestManager::Record() {
  UIManagerGorvane* ui = Ui();
  return ui ? ui->Record() : nullptr;
}

const GameConfigGorvane* ChestManager::Config() {
  if (gameConfig) return gameConfig.get();
  UIManagerGorvane* ui = Ui();
  return ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->gameConfig.get() : nullptr;
}

void ChestManager::Play(int which) {
  SoundManager* s = SoundManager::Instance(GetEngine());
  if (!s) return;
  SoundManager::Sound* sounds[] = {&s->OpenChestRoom, &s->OpenChest, &s->AddKey, &s->chestLocked};
  s->PlaySound(*sounds[which]);
}

void ChestManager::Trigger(int index, const char* trigger) {
  engine::Object* o = At(ChestsAnimator, index);
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>()) a->SetTrigger(trigger);
}

// --- Opening ------------------------------------------------------------------------------------

void ChestManager::ActiveChest(std::function<void()> afterLeaving) {
  GameDatasGorvane* data = Record();
  UIManagerGorvane* ui = Ui();
  if (!data || !ui) {
    Log().Error("ChestManager: no interface or record; the room does not open");
    if (afterLeaving) afterLeaving();
    return;
  }
  Log().Info("Chest room: opened");
  isActive = true;
  isSetUp_ = false;
  ++visit_;
  afterLeaving_ = std::move(afterLeaving);
  Play(kOpenRoom);
  if (gemTxt) gemTxt->SetText(std::to_string(SaturatingInt(data->boltCount)));
  Show(ui->boltKeeper, false);
  Show(ui->levelCompletedAnimator, false);
  Show(ui->levelCompletedBonusLevelAnimator, false);
  Show(ui->levelCompletedAnimatorAfterBoss, false);
  Show(holder, true);
  handUnlocked = false;
  bestPriceCanvasGroup = bgBestPrize ? bgBestPrize->GetComponent<engine::ui::CanvasGroup>() : nullptr;
  const int visit = visit_;
  GetEngine().Tweens().DelayedCall(this, 0, [this, visit] {
    if (visit == visit_ && isActive) SetUpVisit();
  });
}

void ChestManager::SetUpVisit() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  for (int i = 0; i < kChests; ++i) {
    ShowComponentAt(texts, i, false);
    ShowAt(GemImages, i, false);
    ShowAt(SecurePanel, i, false);
  }
  data->chestData.assign(kChests, ChestData{});
  data->unlockedCount = 0;
  turnOffGetKeyBtn = false;
  ResetChests();
  Show(ChestBlackPanelFadeOut, true);
  Show(ChestBlackPanelFadeIn, false);
  if (bestPrizeHandUI) bestPrizeHandUI->SetEnabled(!isBlueprint);
  if (UIManagerGorvane* ui = Ui()) Show(ui->keyHolder, false);
  UpdateKeyIcons();
  UpdateButtons();
  for (int i = 0; i < kChests; ++i) ShowAt(ChestsAnimator, i, true);
  BestPrize();
  isSetUp_ = true;
}

void ChestManager::BestPrize() {
  GameDatasGorvane* data = Record();
  const GameConfigGorvane* config = Config();
  if (!data || !config) return;
  const bool handsLeft = catalogue::CountUnlocked(*config, *data) < static_cast<int>(config->marketData.size());
  Show(bgBestPrize, handsLeft);
  Show(bestPrizeHolder, handsLeft);
  Show(bestPriceHandBgParticle, handsLeft);
  if (bestPriceCanvasGroup) bestPriceCanvasGroup->SetAlpha(handsLeft ? 1.0f : 0.0f);
  if (!handsLeft) return;
  if (isBlueprint) {
    if (blueprintPrefab && bestPrizeHandUI) {
      engine::Object* o = GetEngine().Service<engine::Resources>().Instantiate(blueprintPrefab.Get(),
                                                                               &bestPrizeHandUI->GetTransform());
      if (o) {
        if (o->GetTransform().ChildCount() > 0) o->GetTransform().GetChild(0)->GetObject().SetActive(false);
        o->GetTransform().SetLocalScale({150, 150, 150});
        o->SetLayer(5);
      }
    }
  } else if (bestPrizeHandUI) {
    const MarketDatas* next = catalogue::NextHandEntry(*config, *data);
    if (auto sprite = next ? std::dynamic_pointer_cast<engine::Sprite>(next->itemNormal) : nullptr) {
      bestPrizeHandUI->SetSprite(sprite);
    }
  }
}

// --- Buttons and keys ---------------------------------------------------------------------------

void ChestManager::UpdateButtons() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  if (data->keyCount > 0) {
    Show(GetKeyBtn, false);
    Show(KeysBG, true);
    Show(nextBtn, false);
  } else if (turnOffGetKeyBtn || data->unlockedCount > 8) {
    Show(GetKeyBtn, false);
    Show(KeysBG, false);
  } else {
    Show(GetKeyBtn, true);
    Show(KeysBG, false);
    Show(nextBtn, false);
  }
}

void ChestManager::UpdateKeyIcons() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
    if (engine::ui::Image* img = At(keys, i)) img->SetSprite(i < data->keyCount ? KeysSprite_Fill : KeysSprite_Empty);
  }
}

// --- A tap on a chest -----------------------------------------------------------------------------

void ChestManager::OpenChest(int index) {
  GameDatasGorvane* data = Record();
  const GameConfigGorvane* config = Config();
  // The saved chest list may have any length; taps count only on this visit's chests.
  if (!isActive || !isSetUp_ || !data || index < 0 || index >= static_cast<int>(data->chestData.size())) {
    Log().Warning("ChestManager: tap on chest " + std::to_string(index) + " ignored");
    return;
  }
  ChestData& chest = data->chestData[static_cast<size_t>(index)];
  if (chest.isUnlocked) return;
  if (data->keyCount <= 0) {
    Trigger(index, "Shake");
    Play(kLocked);
    return;
  }
  Play(kAddKey);
  Play(kOpen);
  ShowAt(SecurePanel, index, true);
  data->keyCount -= 1;
  if (data->unlockedCount > 6) turnOffGetKeyBtn = true;
  UpdateButtons();
  UpdateKeyIcons();
  Trigger(index, "Open");
  chest.isUnlocked = true;
  data->unlockedCount += 1;
  const int n = data->unlockedCount;

  const float roll = handRoll ? handRoll() : Rng().Value01();
  auto& ledger = GetEngine().Service<BoltLedger>();
  if (chest::GivesHand(roll, n, handUnlockMinValue, handUnlockMaxValue, handUnlocked)) {
    handUnlocked = true;
    data->showMarketWarning = true;
    if (MachineHandsData* h = chest::LeastRemainingLockedHand(data->machineHandData)) {
      // Decided and paid now; the model shows after the opening.
      h->isUnlocked = true;
      ledger.SetHand(*data, static_cast<int>(h->type), static_cast<float>(h->buyPrice), BoltCause::ChestReward);
      if (config) catalogue::RaiseUnlockedIndex(*data, *config);
      Log().Info("Chest room: chest " + std::to_string(index) + " gives hand " + std::to_string(static_cast<int>(h->type)));
      GiveHand(index, static_cast<int>(h->type));
    } else {
      const int amount = chest::BoltReward(data->machineHandData, RemoteConfigValues::Of(GetEngine()).ChestBaremRange, Rng());
      ledger.SetTally(*data, data->collectedBoltCountInGame + amount, BoltCause::ChestReward);
      ShowBolts(index, amount, kHandShowDelay + kBoltShowDelay);
    }
  } else {
    const int amount = chest::BoltReward(data->machineHandData, RemoteConfigValues::Of(GetEngine()).ChestBaremRange, Rng());
    ledger.SetTally(*data, data->collectedBoltCountInGame + amount, BoltCause::ChestReward);
    ShowBolts(index, amount, kBoltShowDelay);
  }
  if (n > 8) {
    const int visit = visit_;
    GetEngine()
        .Tweens()
        .DelayedCall(this, 2.0f, [this, visit] {
          if (visit == visit_ && isActive) Show(nextBtn, true);
        })
        .SetUpdate(engine::UpdateType::Fixed);
  }
  if (UIManagerGorvane* ui = Ui()) ui->RefreshKeyIcons();
}

void ChestManager::ShowBolts(int index, int amount, float delay) {
  const int visit = visit_;
  GetEngine()
      .Tweens()
      .DelayedCall(this, delay,
                   [this, visit, index, amount] {
                     if (visit != visit_) return;
                     if (engine::ui::Text* t = At(texts, index)) {
                       t->SetText(std::to_string(amount));
                       t->GetObject().SetActive(true);
                     }
                     ShowAt(GemImages, index, true);
                   })
      .SetIgnoreTimeScale(false);
}

void ChestManager::GiveHand(int index, int handType) {
  const int visit = visit_;
  GetEngine()
      .Tweens()
      .DelayedCall(this, kHandShowDelay,
                   [this, visit, index, handType] {
                     GameDatasGorvane* data = Record();
                     if (visit != visit_ || !data) return;
                     MachineHandsData* h = catalogue::HandData(*data, static_cast<HandEnums>(handType));
                     engine::Object* spawn = At(itemSpawnPoints, index);
                     if (h && h->chestUnlockedPrefab && spawn) {
                       GetEngine().Service<engine::Resources>().Instantiate(h->chestUnlockedPrefab.Get(),
                                                                            &spawn->GetTransform());
                     } else if (spawn) {
                       // Without a model the spawn point shows the hand's market picture.
                       const GameConfigGorvane* config = Config();
                       auto* img = spawn->GetComponent<engine::ui::Image>();
                       if (config && img) {
                         for (const MarketDatas& m : config->marketData) {
                           if (static_cast<int>(m.type) != handType) continue;
                           if (auto s = std::dynamic_pointer_cast<engine::Sprite>(m.itemNormal)) img->SetSprite(s);
                           break;
                         }
                         spawn->SetActive(true);
                       }
                     }
                     if (h && static_cast<size_t>(index) < data->chestData.size()) {
                       data->chestData[static_cast<size_t>(index)].rewardPrefab = h->chestUnlockedPrefab;
                     }
                     if (bestPriceCanvasGroup) {
                       engine::ui::CanvasGroup* g = bestPriceCanvasGroup.Get();
                       GetEngine().Tweens().To<float>(
                           this, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 0.0f, 1.0f);
                     }
                     if (bestPrizeHandUI) bestPrizeHandUI->GetObject().SetActive(false);
                     Show(bestPriceHandBgParticle, false);
                   })
      .SetIgnoreTimeScale(false);
}

// --- Earn-key video -------------------------------------------------------------------------------

void ChestManager::Get3Keys() {
  UIManagerGorvane* ui = Ui();
  if (!ui || !isActive) return;
  const std::string level = AnalyticsEvents::LevelIdText(ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0);
  AnalyticsEvents::Send(GetEngine(), "RV_clicked_earn_chest_key", {{"levelId", level}});
  AnalyticsEvents::Send(GetEngine(), "EarnChestKeyClick", {{"levelId", level}});
  AnalyticsEvents::SendAdEvent(GetEngine(), "Request", "RewardedVideo", kPlacement);
  RewardedVideo v;
  v.placement = kPlacement;
  v.place = "EarnChestKey";
  v.placeParams = {{"levelId", level}};
  v.generalParams = RewardedVideo::LevelAndPlace(level, v.place);
  v.notReady = [this] {
    if (UIManagerGorvane* u = Ui()) u->ShowImportantMessage(kNotReady);
  };
  v.started = [this] { OnRewardedStartAdEvent(); };
  v.failed = [this] { OnRewardedFailedAdEvent(); };
  v.closed = [this] { OnRewardedFinishedAdEvent(); };
  v.rewarded = [this] { OnFinishRewardedVideoWithSuccessEvent(); };
  v.Show(GetEngine(), this);
}

void ChestManager::OnRewardedStartAdEvent() {
  if (UIManagerGorvane* u = Ui()) u->HideBannerTirnel();
}

void ChestManager::OnRewardedFailedAdEvent() {
  if (UIManagerGorvane* u = Ui()) {
    u->ShowBannerTirnel();
    u->ShowImportantMessage(kNotReady);
  }
}

void ChestManager::OnRewardedFinishedAdEvent() {
  if (UIManagerGorvane* u = Ui()) u->ShowBannerTirnel();
}

void ChestManager::OnFinishRewardedVideoWithSuccessEvent() {
  UIManagerGorvane* u = Ui();
  GameDatasGorvane* data = Record();
  if (!u || !data) return;
  if (u->_zefkoPrefab) GameDatasGorvane::CountSlot(data->rewardedWatchCounts, u->_zefkoPrefab->currentLevelInd) += 1;
  // Keys from a video that ends after the player has left would open nothing.
  if (!isActive) return;
  data->keyCount = 2;
  UpdateButtons();
  Show(GetKeyBtn, false);
  UpdateKeyIcons();
  u->ShowBannerTirnel();
}

// --- Leaving --------------------------------------------------------------------------------------

void ChestManager::LoseItClicked() {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = Record();
  if (!isActive || !data) return;
  isActive = false;
  isSetUp_ = false;
  data->keyCount = 0;
  AnalyticsEvents::Send(GetEngine(), "ChestNoThanksClick",
                        {{"levelId", AnalyticsEvents::LevelIdText(ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0)}});
  Show(ChestBlackPanelFadeOut, false);
  Show(ChestBlackPanelFadeIn, true);
  if (auto* body = GetEngine().FindObjectOfType<PlayerController>()) body->tempKeyCount = data->keyCount;
  Show(holder, false);
  Log().Info("Chest room: left");
  std::function<void()> road = std::move(afterLeaving_);
  afterLeaving_ = nullptr;
  // A room opened by a win-screen handler comes after the win screen paid the level out: its
  // bolts would wait in the tally for a payout that never comes, and the next level starts the
  // tally afresh. They go to the wallet as the player leaves.
  if (road && data->collectedBoltCountInGame > 0) {
    auto& ledger = GetEngine().Service<BoltLedger>();
    const int won = data->collectedBoltCountInGame;
    ledger.SetTally(*data, 0, BoltCause::Settlement);
    ledger.Wallet(*data, static_cast<float>(won), BoltCause::Settlement);
    Log().Info("Chest room: " + std::to_string(won) + " bolts to the wallet on leaving");
  }
  if (ui) {
    ui->UpdateBoltCountText();
    ui->RefreshKeyIcons();
    Show(ui->boltKeeper, true);
  }
  // A room opened by a win-screen handler goes on along that handler's road: the win screen
  // has already settled the level and would open empty.
  if (road) {
    road();
  } else if (ui) {
    ui->OpenWinScreenNewUI();
  }
}

void ChestManager::DeActiveChest() {
  if (UIManagerGorvane* ui = Ui()) Show(ui->boltKeeper, true);
  Show(holder, false);
}

void ChestManager::ResetChests() {
  for (int i = 0; i < kChests; ++i) {
    ShowAt(SecurePanel, i, false);
    ShowComponentAt(texts, i, false);
    ShowAt(GemImages, i, false);
    ShowAt(ChestsAnimator, i, true);
    if (engine::Object* spawn = At(itemSpawnPoints, i)) {
      for (engine::Transform* c : std::vector<engine::Transform*>(spawn->GetTransform().Children())) {
        GetEngine().Destroy(&c->GetObject());
      }
      if (spawn->GetComponent<engine::ui::Image>()) spawn->SetActive(false);
    }
  }
}

void ChestManager::UpdateCoinOnCompleteAnimate(GemParticleController* coin, float rewardPrice) {
  (void)rewardPrice;
  ++landedGems;
  if (coin) coin->GetObject().SetActive(false);
}

bool ChestManager::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method == "OpenChest") {
    OpenChest(call.argument);
  } else if (call.method == "Get3Keys") {
    Get3Keys();
  } else if (call.method == "LoseItClicked") {
    LoseItClicked();
  } else {
    return false;
  }
  return true;
}

}  // namespace game
