/*
 * Runs a three-card reward screen: one free pick, more cards in return for a rewarded video, then
 * the win screen. The state goes from FaceDown through Revealing to Revealed and Closed. A pick
 * sets taken and giftPending, GiveGift schedules Gift, and Gift writes the reward to the record
 * before AfterGift offers the way out or closes the screen. Most delayed steps compare a captured
 * opening_ with the current one, so a step left over from an earlier opening does nothing.
 */
#include "game/meta/CardController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/haptics/Haptics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/MoveAndRotate.h"
#include "game/core/VibrationController.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/meta/BoltLedger.h"
#include "game/meta/HandCatalogue.h"
#include "game/screens/InterfaceRules.h"
#include "game/screens/RewardedVideo.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
constexpr const char* kNotReady = "AD IS NOT READY!";
constexpr const char* kPlacement = "R_CardOffer";
constexpr int kMinBolts = 50;

void Show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
// Gives null for an index outside the list as well as for an empty entry, so a list set up with
// fewer than three entries just shows less.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}
void ShowAt(const std::vector<engine::Ref<engine::Object>>& list, int i, bool on) {
  if (engine::Object* o = At(list, i)) o->SetActive(on);
}
}  // namespace

void CardController::Fields(engine::FieldVisitor& v) {
  v.Field("gameManager", gameManager);
  v.Field("boltCount", boltCount);
  v.Field("unlockPanelHolder", unlockPanelHolder);
  v.Field("unlockPanelAnimator", unlockPanelAnimator);
  v.Field("handSpawnTransform", handSpawnTransform);
  v.Field("unlockedHandName", unlockedHandName);
  v.Field("unlockedHolder", unlockedHolder);
  v.Field("unlockedImage", unlockedImage);
  v.Field("openCardPanel", openCardPanel);
  v.Field("frame", frame);
  v.Field("holder", holder);
  v.Field("frameAnimator", frameAnimator);
  v.Field("turretSprites", turretSprites);
  v.Field("noThanks", noThanks);
  v.Field("itemAdButtons", itemAdButtons);
  v.Field("itemLockImages", itemLockImages);
  v.Field("boltIcon", boltIcon);
  v.Field("rewardItemImage", rewardItemImage);
  v.Field("keyIcon", keyIcon);
  v.Field("turretIcon", turretIcon);
  v.Field("itemGiftCounts", itemGiftCounts);
  v.Field("cardBacks", cardBacks);
  v.Field("placementType", placementType);
  v.Field("choosenCardId", choosenCardId);
  v.Field("cardChooseCount", cardChooseCount);
  v.Field("turretIndex", turretIndex);
  v.Field("rewardList", rewardList);
  v.Field("stopClick", stopClick);
}

void CardController::Start() {
  gameManager = ManagerJX::Instance(GetEngine());
  if (frame && !frameAnimator) frameAnimator = frame->GetComponent<engine::Animator>();
}

void CardController::Update() {
  if (!openCardPanel) return;
  // A one-shot request: cleared before the panel opens, so that one setting opens it once.
  openCardPanel = false;
  OpenCardPanel();
}

UIManagerGorvane* CardController::Ui() {
  // An empty ui_ is looked up again on each call, so an interface that appears later is still
  // found.
  if (!ui_) ui_ = GetEngine().FindObjectOfType<UIManagerGorvane>(true);
  return ui_.Get();
}

GameDatasGorvane* CardController::Record() {
  UIManagerGorvane* ui = Ui();
  return ui ? ui->Record() : nullptr;
}

// Null when a link in the chain is absent, so callers test the result before use.
const GameConfigGorvane* CardController::Config() {
  UIManagerGorvane* ui = Ui();
  return ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->gameConfig.get() : nullptr;
}

void CardController::Haptic() {
  UIManagerGorvane* ui = Ui();
  if (ui && ui->_zefkoPrefab && ui->_zefkoPrefab->vibrationController) {
    ui->_zefkoPrefab->vibrationController->Vibrate(engine::HapticPreset::LightImpact);
  }
}

// An empty string means the list can be used. Two other rewards are required because
// GenerateCardData deals one first reward and two others to the three cards, and indexes them
// without a further check.
std::string CardController::RewardListError() const {
  if (rewardList.empty()) return "CardController: rewardList is empty (designer error)";
  for (size_t k = 0; k < rewardList.size(); ++k) {
    if (rewardList[k].otherCardReward.size() < 2) {
      return "CardController: reward set " + std::to_string(k) + " holds fewer than two other rewards (designer error)";
    }
  }
  return "";
}

// --- Opening ------------------------------------------------------------------------------------

void CardController::OpenCardPanel() {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = Record();
  // The panel stands between the level's end and the win screen, so when it cannot open, the win
  // screen is opened directly and the player is not left without a next step.
  if (const std::string error = RewardListError(); !error.empty() || !ui || !data) {
    Log().Error(error.empty() ? "CardController: no interface or record; the win screen opens" : error + "; the win screen opens");
    if (ui) ui->OpenWinScreenNewUI();
    return;
  }
  // A new number makes the delayed steps that captured the previous one return without effect.
  ++opening_;
  isOpen = true;
  state = State::FaceDown;
  taken = {};
  giftPending = false;
  stopClick = false;
  choosenCardId = 0;
  cardChooseCount = 0;
  currentCardRewards.clear();
  Show(holder, true);
  Show(ui->levelCompletedAnimator, false);
  Show(ui->levelCompletedAnimatorAfterBoss, false);
  Show(ui->levelCompletedBonusLevelAnimator, false);
  Show(ui->boltKeeper, false);
  Show(noThanks, false);
  Show(unlockedHolder, false);
  Show(unlockPanelHolder, false);
  // Puts the three cards back to covered with their icons off. The reveal only switches on what a
  // card needs, so anything left from the last opening would show beside it.
  for (int i = 0; i < 3; ++i) {
    ShowAt(itemAdButtons, i, false);
    ShowAt(itemLockImages, i, false);
    ShowAt(boltIcon, i, false);
    ShowAt(cardBacks, i, true);
    if (auto* t = At(itemGiftCounts, i)) t->GetObject().SetActive(false);
    for (auto* list : {&rewardItemImage, &keyIcon, &turretIcon}) {
      if (auto* img = At(*list, i)) img->GetObject().SetActive(false);
    }
  }
  UpdateBoltCountText();
  Log().Info("Cards: opened");
}

void CardController::UpdateBoltCountText() {
  GameDatasGorvane* data = Record();
  // Shows the wallet, while a bolt card pays into the level tally, so a bolt gift does not change
  // this figure.
  if (boltCount && data) boltCount->SetText(std::to_string(SaturatingInt(data->boltCount)));
}

// --- The free pick ------------------------------------------------------------------------------

void CardController::ChooseFirstCard(int i) {
  // One free pick per opening: a second would draw the cards again and give a second gift.
  if (stopClick || state != State::FaceDown || i < 0 || i > 2) return;
  Haptic();
  // Set before the cards are dealt, because GenerateCardData gives the set's first reward to this
  // card, whichever one it is.
  choosenCardId = i;
  GenerateCardData();
  state = State::Revealing;
  taken[static_cast<size_t>(i)] = true;
  giftPending = true;
  MakeCardOpenOperationsFirstTime();
  // GiveGift normally kills this call by its id after 0.1 + 0.5 s. Those delays run in scaled
  // time, so with time slowed this one may come first; giftPending then makes it do nothing.
  GetEngine().Tweens().DelayedCall(this, 1.0f, [this] { ActiveNoThanksButton(); }).SetId("ActiveNoThanks");
}

void CardController::GenerateCardData() {
  GameDatasGorvane* data = Record();
  // Filled before the early return, so that code indexing cards 0 to 2 finds entries even when
  // nothing is dealt.
  currentCardRewards.assign(3, CardReward{});
  if (!data || !RewardListError().empty()) return;
  const RewardList& set = rewardList[static_cast<size_t>(Rng().Range(0, static_cast<int>(rewardList.size())))];
  int other = 0;
  for (int c = 0; c < 3; ++c) {
    currentCardRewards[static_cast<size_t>(c)].rewardType =
        c == choosenCardId ? set.firstCardReward.rewardType : set.otherCardReward[static_cast<size_t>(other++)].rewardType;
  }
  // Changes one bolt card that was not picked, if there is one. The chosen card is left out, so
  // the free gift stays as the set defines it.
  auto convertFirstBolt = [this](RewardType to) {
    for (int c = 0; c < 3; ++c) {
      CardReward& r = currentCardRewards[static_cast<size_t>(c)];
      if (c != choosenCardId && r.rewardType == RewardType::Bolt) {
        r.rewardType = to;
        return;
      }
    }
  };
  // True when a locked hand with a price is at least half paid.
  const bool halfPaidHand = std::any_of(data->machineHandData.begin(), data->machineHandData.end(), [](const MachineHandsData& h) {
    return !h.isUnlocked && h.buyPrice > 0 && catalogue::PaidFraction(h) >= 0.5f;
  });
  if (halfPaidHand) convertFirstBolt(RewardType::Hand);
  const bool lockedTurret =
      std::any_of(data->turretData.begin(), data->turretData.end(), [](const TurretData& t) { return !t.isUnlocked; });
  // Comes second, so the hand has first claim. If both other cards hold bolts, they become a hand
  // and a turret; if only one does and both conditions hold, it becomes a hand.
  if (lockedTurret) convertFirstBolt(RewardType::Turret);
}

// Worked out afresh on each call, so after an unlock it moves on to the following hand. None
// stands for no hand left as well as for an absent record or config.
HandEnums CardController::NextHand() {
  GameDatasGorvane* data = Record();
  const GameConfigGorvane* config = Config();
  const MarketDatas* m = data && config ? catalogue::NextHandEntry(*config, *data) : nullptr;
  return m ? m->type : HandEnums::None;
}

// A random share of what is still to pay on the next hand, smaller for the free card. With a price
// of 1000 and 400 paid, 600 is left: the free card gives 48 to 72 and the others 120 to 150. Each
// call draws anew, so the caller has to keep the result. Without a next hand it gives 0.
float CardController::GetBoltRewardCount(bool isFirstCard) {
  GameDatasGorvane* data = Record();
  const MachineHandsData* h = data ? catalogue::HandData(*data, NextHand()) : nullptr;
  if (!h) return 0;
  const float r = isFirstCard ? Rng().Range(0.08f, 0.12f) : Rng().Range(0.2f, 0.25f);
  return r * static_cast<float>(h->buyPrice - SaturatingInt(h->amountSpendPrice));
}

std::shared_ptr<engine::Sprite> CardController::GetNextUnlockHandSprite() {
  GameDatasGorvane* data = Record();
  const GameConfigGorvane* config = Config();
  const MarketDatas* m = data && config ? catalogue::NextHandEntry(*config, *data) : nullptr;
  // The cast gives null when the picture is not a Sprite; callers then leave the image as it is.
  return m ? std::dynamic_pointer_cast<engine::Sprite>(m->itemNormal) : nullptr;
}

void CardController::ShowCard(int i, bool adButton) {
  // The video button and the lock go together: both on for a card still to be won, both off for
  // one that is taken.
  ShowAt(itemAdButtons, i, adButton);
  ShowAt(itemLockImages, i, adButton);
}

void CardController::MakeCardOpenOperationsFirstTime() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  ShowCard(choosenCardId, false);
  for (int c = 0; c < 3; ++c) {
    CardReward& r = currentCardRewards[static_cast<size_t>(c)];
    switch (r.rewardType) {
      case RewardType::Bolt: {
        // The floor covers both a small remainder and the 0 returned without a next hand: with 300
        // left to pay, a 10 % share is 30 and the card gives 50.
        const int n = std::max(kMinBolts, SaturatingInt(GetBoltRewardCount(c == choosenCardId)));
        ShowAt(boltIcon, c, true);
        if (auto* t = At(itemGiftCounts, c)) {
          t->SetText("+ " + std::to_string(n));
          t->GetObject().SetActive(true);
        }
        // Kept so that Gift pays exactly the number shown; asking again would draw another share.
        r.rewardCount = n;
        break;
      }
      case RewardType::Hand:
        if (auto* img = At(rewardItemImage, c)) {
          if (auto s = GetNextUnlockHandSprite()) img->SetSprite(s);
          img->SetNativeSize();
          img->GetObject().SetActive(true);
        }
        break;
      case RewardType::Key:
        if (auto* img = At(keyIcon, c)) img->GetObject().SetActive(true);
        break;
      case RewardType::Turret: {
        for (size_t t = 0; t < data->turretData.size(); ++t) {
          if (!data->turretData[t].isUnlocked) {
            // Takes the first locked turret. Gift unlocks by the same index, so the picture shown
            // and the turret given agree.
            turretIndex = static_cast<int>(t);
            break;
          }
        }
        engine::ui::Image* img = At(turretIcon, c);
        if (img && turretIndex >= 0 && turretIndex < static_cast<int>(turretSprites.size())) {
          img->SetSprite(turretSprites[static_cast<size_t>(turretIndex)]);
        }
        if (img) {
          img->SetNativeSize();
          img->GetObject().SetActive(true);
        }
        break;
      }
      default:
        break;
    }
  }
  const int opening = opening_;
  auto& tweens = GetEngine().Tweens();
  tweens
      .DelayedCall(this, 0.1f,
                   [this, opening] {
                     if (opening != opening_) return;
                     if (frameAnimator) {
                       frameAnimator->SetTrigger("OpenCards");
                     } else {
                       // Without an animator the backs are simply switched off, and the rest of
                       // the sequence runs the same.
                       for (int c = 0; c < 3; ++c) ShowAt(cardBacks, c, false);
                     }
                     GetEngine()
                         .Tweens()
                         .DelayedCall(this, 0.5f,
                                      [this, opening] {
                                        if (opening != opening_) return;
                                        // Set only after the turn, because ChooseWithAd refuses
                                        // clicks in any other state; the video buttons appear in
                                        // the same step.
                                        state = State::Revealed;
                                        for (int c = 0; c < 3; ++c) {
                                          if (!taken[static_cast<size_t>(c)]) ShowCard(c, true);
                                        }
                                        GiveGift();
                                      })
                         .SetIgnoreTimeScale(false);
                   })
      .SetIgnoreTimeScale(false);
}

// --- Video picks --------------------------------------------------------------------------------

void CardController::ChooseWithAd(int i) {
  // Only a revealed card not yet taken, and not while a gift is on its way.
  if (stopClick || state != State::Revealed || giftPending || i < 0 || i > 2 || taken[static_cast<size_t>(i)]) return;
  Haptic();
  // Set before the video is requested, since ShowRewardedTirnel copies it as the card to be
  // rewarded.
  choosenCardId = i;
  UIManagerGorvane* ui = Ui();
  // Falls back to level 0 when the interface or its prefab link is absent, so the events are still
  // sent.
  const std::string level = AnalyticsEvents::LevelIdText(ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0);
  AnalyticsEvents::Send(GetEngine(), "RV_card_offer", {{"levelId", level}});
  AnalyticsEvents::Send(GetEngine(), "CardOfferBtnClicked", {{"levelId", level}});
  placementType = kPlacement;
  ShowRewardedTirnel(kPlacement);
}

void CardController::ShowRewardedTirnel(const std::string& placement) {
  UIManagerGorvane* ui = Ui();
  const std::string level = AnalyticsEvents::LevelIdText(ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0);
  RewardedVideo v;
  v.placement = placement;
  v.place = "CardOffer";
  v.closedAction = "RewardReceived";
  v.placeParams = {{"levelId", level}};
  v.generalParams = RewardedVideo::LevelAndPlace(level, v.place);
  v.notReady = [this] {
    if (UIManagerGorvane* u = Ui()) u->ShowImportantMessage(kNotReady);
  };
  // The callback carries its own copy of the card and puts it back before granting: a click on
  // another card while the video is pending may have changed choosenCardId.
  const int card = choosenCardId;
  v.started = [this] { OnRewardedStartAdEvent(); };
  v.failed = [this] { OnRewardedFailedAdEvent(); };
  v.closed = [this] { OnRewardedFinishedAdEvent(); };
  v.rewarded = [this, card] {
    choosenCardId = card;
    OnFinishRewardedVideoWithSuccessEvent();
  };
  v.Show(GetEngine(), this);
}

void CardController::OnRewardedStartAdEvent() {
  // The banner stays away during the video. The failed, finished and success handlers each bring
  // it back, so whichever of them comes first restores it.
  if (UIManagerGorvane* u = Ui()) u->HideBannerTirnel();
}

void CardController::OnRewardedFailedAdEvent() {
  UIManagerGorvane* u = Ui();
  if (!u) return;
  u->ShowBannerTirnel();
  // The placement is tested so that the message appears only for a video this screen asked for.
  if (placementType == kPlacement) u->ShowImportantMessage(kNotReady);
}

void CardController::OnRewardedFinishedAdEvent() {
  if (UIManagerGorvane* u = Ui()) u->ShowBannerTirnel();
}

void CardController::OnFinishRewardedVideoWithSuccessEvent() {
  UIManagerGorvane* u = Ui();
  if (u) u->ShowBannerTirnel();
  if (placementType != kPlacement) return;
  const int i = choosenCardId;
  // The same guard as the click: the card may have been taken, or the screen closed, meanwhile.
  if (!isOpen || state != State::Revealed || giftPending || i < 0 || i > 2 || taken[static_cast<size_t>(i)]) return;
  GameDatasGorvane* data = Record();
  // Counted after the guard, so a reward that is refused does not count as a watched video for the
  // level.
  if (data && u && u->_zefkoPrefab) GameDatasGorvane::CountSlot(data->rewardedWatchCounts, u->_zefkoPrefab->currentLevelInd) += 1;
  taken[static_cast<size_t>(i)] = true;
  // Set before GiveGift, because it blocks other picks and the exit during the 0.5 s until Gift
  // runs.
  giftPending = true;
  GiveGift();
}

// --- Gifts --------------------------------------------------------------------------------------

void CardController::GiveGift() {
  // Copied now because the gift comes 0.5 s later and must go to this card whatever choosenCardId
  // holds by then.
  const int card = choosenCardId;
  stopClick = true;
  // Both ids: "no thanks" must not show while this gift is pending.
  GetEngine().Tweens().Kill("NoThanksActive");
  GetEngine().Tweens().Kill("ActiveNoThanks");
  Show(noThanks, false);
  // Counts the free pick too, so 3 means that no card is left; AfterGift relies on this.
  cardChooseCount += 1;
  ShowCard(card, false);
  stopClick = false;
  const int opening = opening_;
  GetEngine()
      .Tweens()
      .DelayedCall(this, 0.5f,
                   [this, opening, card] {
                     if (opening == opening_) Gift(card);
                   })
      .SetIgnoreTimeScale(false);
}

// Writes the card's reward to the record. Each kind is looked up at this moment, except the bolt
// count and the turret index, which were fixed when the faces were prepared.
void CardController::Gift(int card) {
  GameDatasGorvane* data = Record();
  UIManagerGorvane* ui = Ui();
  const GameConfigGorvane* config = Config();
  if (data && card >= 0 && card < static_cast<int>(currentCardRewards.size())) {
    const CardReward& r = currentCardRewards[static_cast<size_t>(card)];
    switch (r.rewardType) {
      case RewardType::Bolt:
        GetEngine().Service<BoltLedger>().SetTally(*data, data->collectedBoltCountInGame + r.rewardCount, BoltCause::CardReward);
        break;
      case RewardType::Key:
        // Keys stop at 3: a player who already has 3 keeps 3.
        data->keyCount = std::min(data->keyCount + 1, 3);
        if (ui) ui->RefreshKeyIcons();
        break;
      case RewardType::Hand:
        UnlockOperations(NextHand());
        // Another hand card still face up now shows the hand it would give.
        for (int c = 0; c < 3; ++c) {
          if (taken[static_cast<size_t>(c)] || currentCardRewards[static_cast<size_t>(c)].rewardType != RewardType::Hand) continue;
          if (auto* img = At(rewardItemImage, c); img && GetNextUnlockHandSprite()) img->SetSprite(GetNextUnlockHandSprite());
        }
        break;
      case RewardType::Turret:
        if (turretIndex >= 0 && turretIndex < static_cast<int>(data->turretData.size())) {
          Show(unlockedHolder, true);
          if (unlockedImage && turretIndex < static_cast<int>(turretSprites.size())) {
            unlockedImage->SetSprite(turretSprites[static_cast<size_t>(turretIndex)]);
            unlockedImage->SetNativeSize();
          }
          // Blocks further picks while the unlocked turret is on show; UnlockedPanelCloseClick
          // lifts it.
          stopClick = true;
          data->turretData[static_cast<size_t>(turretIndex)].isUnlocked = true;
        }
        break;
      default:
        break;
    }
    (void)config;
  }
  // Cleared even when nothing could be given, since the exit refuses to work while it is set.
  giftPending = false;
  AfterGift();
}

void CardController::AfterGift() {
  const int opening = opening_;
  // With all three cards taken there is nothing left to choose, so the screen closes by itself
  // after 1 s.
  if (cardChooseCount >= 3) {
    GetEngine()
        .Tweens()
        .DelayedCall(this, 1.0f,
                     [this, opening] {
                       if (opening == opening_) NoThanksButtonClicked();
                     })
        .SetIgnoreTimeScale(false);
    return;
  }
  // This id differs from the one set in ChooseFirstCard, which is why GiveGift and the closing
  // code kill both.
  GetEngine().Tweens().DelayedCall(this, 1.0f, [this] { ActiveNoThanksButton(); }).SetId("NoThanksActive");
}

void CardController::ActiveNoThanksButton() {
  // The delayed calls that lead here carry no opening number, so this check stops one that comes
  // after the screen has closed or while a gift is on its way.
  if (!isOpen || giftPending) return;
  Show(noThanks, true);
}

void CardController::UnlockOperations(HandEnums handType) {
  GameDatasGorvane* data = Record();
  const GameConfigGorvane* config = Config();
  MachineHandsData* h = data ? catalogue::HandData(*data, handType) : nullptr;
  if (!data || !config || !h) {
    Log().Error("CardController: no hand to unlock");
    return;
  }
  // The record changes now; the showcase follows.
  h->isUnlocked = true;
  // Raises the paid amount to the full price and books only the gap: a hand of 1000 with 400 paid
  // is booked as 600 under CardReward.
  GetEngine().Service<BoltLedger>().SetHand(*data, static_cast<int>(handType), static_cast<float>(h->buyPrice), BoltCause::CardReward);
  catalogue::RaiseUnlockedIndex(*data, *config);
  engine::Object* spawn = handSpawnTransform.Get();
  if (spawn) {
    // Models from earlier unlocks stay under the spawn point, so they are switched off before the
    // new one is added.
    for (engine::Transform* c : spawn->GetTransform().Children()) c->GetObject().SetActive(false);
  }
  if (unlockedHandName) unlockedHandName->SetText(h->name);
  const MarketDatas* entry = nullptr;
  for (const MarketDatas& m : config->marketData) {
    if (m.type == handType) {
      entry = &m;
      break;
    }
  }
  engine::Object* model = nullptr;
  if (entry && entry->normalPrefab && spawn) {
    model = GetEngine().Service<engine::Resources>().Instantiate(entry->normalPrefab.Get(), &spawn->GetTransform());
    if (model) {
      model->SetActive(true);
      model->GetTransform().SetLocalScale({270, 270, 270});
    }
  } else if (auto* img = spawn ? spawn->GetComponent<engine::ui::Image>() : nullptr; img && entry) {
    // Without a model the showcase shows the hand's market picture.
    if (auto s = std::dynamic_pointer_cast<engine::Sprite>(entry->itemNormal)) img->SetSprite(s);
  }
  // The delayed step holds a Ref and not the raw pointer, so it can tell if the model is destroyed
  // during the wait.
  engine::Ref<engine::Object> modelRef = model;
  const int opening = opening_;
  GetEngine()
      .Tweens()
      .DelayedCall(this, 0.1f,
                   [this, modelRef, opening] {
                     if (modelRef) {
                       modelRef->GetTransform().SetLocalPosition({0, 0, 0});
                       modelRef->SetLayer(26);
                       if (auto* spin = modelRef->GetComponent<MoveAndRotate>()) spin->rotateDegreesPerSecond.value = {0, 70, 0};
                     }
                     GetEngine()
                         .Tweens()
                         .DelayedCall(this, 0.1f,
                                      [this, opening] {
                                        // Tested here and not in the step above, which touches
                                        // only the new model; this one would raise the unlock
                                        // panel over a screen that has since closed.
                                        if (opening != opening_) return;
                                        Show(unlockPanelHolder, true);
                                        if (unlockPanelAnimator) unlockPanelAnimator->SetTrigger("UnlockAnim");
                                        GetEngine()
                                            .Tweens()
                                            .DelayedCall(this, 3.0f, [this] { Show(unlockPanelHolder, false); })
                                            .SetUpdate(engine::UpdateType::Fixed);
                                      })
                         .SetIgnoreTimeScale(false);
                   })
      .SetIgnoreTimeScale(false);
}

// --- Closing ------------------------------------------------------------------------------------

void CardController::NoThanksButtonClicked() {
  // Never while a gift is on its way: the win screen would open before it is given.
  if (!isOpen || giftPending) return;
  // Cleared first, so a second click, or the automatic close after the third card, cannot open the
  // win screen again. A video reward that arrives later is refused by the same flag.
  isOpen = false;
  state = State::Closed;
  // Raised on closing as well as on opening, so steps still waiting lapse now and not only at the
  // next opening.
  ++opening_;
  GetEngine().Tweens().Kill("NoThanksActive");
  GetEngine().Tweens().Kill("ActiveNoThanks");
  Show(holder, false);
  Show(unlockedHolder, false);
  Log().Info("Cards: closed");
  if (UIManagerGorvane* ui = Ui()) ui->OpenWinScreenNewUI();
}

void CardController::UnlockedPanelCloseClick() {
  // Lifts the block that Gift sets when it shows a won turret, so the remaining cards can be
  // picked again.
  stopClick = false;
  Show(unlockedHolder, false);
}

// Hides the visuals only: isOpen, state and opening_ keep their values and the win screen is not
// opened. NoThanksButtonClicked does the full close.
void CardController::CloseCardPanel() {
  if (frameAnimator) frameAnimator->SetEnabled(false);
  Show(holder, false);
}

// Matches a button's method name, as text, to the method to run, so renaming a method here does
// not update the buttons that call it. Returning false tells the caller that the name is not
// handled by this component.
bool CardController::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method == "ChooseFirstCard") {
    ChooseFirstCard(call.argument);
  } else if (call.method == "ChooseWithAd") {
    ChooseWithAd(call.argument);
  } else if (call.method == "NoThanksButtonClicked") {
    NoThanksButtonClicked();
  } else if (call.method == "UnlockedPanelCloseClick") {
    UnlockedPanelCloseClick();
  } else {
    return false;
  }
  return true;
}

}  // namespace game
