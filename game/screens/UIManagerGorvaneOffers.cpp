// The interface manager's offers during play: the turret choice (a locked turret is unlocked by
// a video), the golden drone's question, the bonus run's offer. The videos themselves run
// through the common rewarded flow (UIManagerGorvaneAds.cpp), which calls back into the
// successes here.

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus_car/BonusCarCameraController.h"
#include "game/bonus_car/BonusCarManager.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/Barrow.h"
#include "game/levels/GoldenDroneRewardReceiver.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/screens/TurretCardLayout.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/screens/UIShineEffect.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
constexpr const char* kRewardedType = "RewardedVideo";
/// The level whose turret point teaches the turret: only the overlay shows there.
constexpr int kTurretTutorialLevel = 3;
/// The widest turret list the choice panel holds unshrunk (canvas units).
constexpr float kTurretListFit = 1000;

// Null objects and objects without the effect are passed over, so a card may lack its shine.
void SetShine(engine::Object* o, bool on) {
  if (!o) return;
  if (auto* shine = o->GetComponent<UIShineEffect>()) shine->SetEnabled(on);
}

PlayerPoints* Path(engine::Engine& e) { return PlayerPoints::Instance(e); }
}  // namespace

void UIManagerGorvane::OfferFields(engine::FieldVisitor& v) {
  // turretItems, turretButtons and turretBGList run in parallel: the same index means the same
  // turret in all three, and in the record's turretData as well.
  v.Field("turretItems", turretItems);
  v.Field("turretButtons", turretButtons);
  v.Field("turretBGList", turretBGList);
  v.Field("turretUseSprite", turretUseSprite);
  v.Field("turretUnlockSprite", turretUnlockSprite);
  v.Field("turretUBGNormalSprite", turretUBGNormalSprite);
  v.Field("turretBGAdSprite", turretBGAdSprite);
  v.Field("turretBGSpriteSpecial", turretBGSpriteSpecial);
  v.Field("turretBGSpriteSpecialColor", turretBGSpriteSpecialColor);
}

// Returns true when the call belongs to an offer, so the caller can tell that it was handled.
// Names are matched letter for letter, so an odd spelling such as WathedTurretAd has to stay the
// same here and in the button that sends it.
bool UIManagerGorvane::OfferButtonCall(const engine::ui::ButtonCall& call) {
  static const std::pair<const char*, void (UIManagerGorvane::*)()> kCalls[] = {
      {"TurretTutorialClicked", &UIManagerGorvane::TurretTutorialClicked},
      {"WathedTurretAd", &UIManagerGorvane::WathedTurretAd},
      {"AreYouSurePopupOkClicked", &UIManagerGorvane::AreYouSurePopupOkClicked},
      {"HideAreYouSurePopup", &UIManagerGorvane::HideAreYouSurePopup},
      {"BonusLevelOfferPlayButtonClicked", &UIManagerGorvane::BonusLevelOfferPlayButtonClicked},
      {"BonusLevelOfferExitButtonClicked", &UIManagerGorvane::BonusLevelOfferExitButtonClicked},
  };
  // This call carries the card's index as its argument, which the table of methods without
  // parameters cannot pass on.
  if (call.method == "TurretButtonClicked") {
    TurretButtonClicked(call.argument);
    return true;
  }
  for (const auto& [name, fn] : kCalls) {
    if (call.method == name) {
      (this->*fn)();
      return true;
    }
  }
  return false;
}

void UIManagerGorvane::ResetOffers() {
  // Index 0 is a real turret, not a mark for no choice. On the tutorial level no card is pressed,
  // so TurretTutorialClicked finds the 0 left by this reset and chooses turret 0.
  turretClickedIndex = 0;
  tappedTurretIndex = 0;
  isTurretChoiceOpen = false;
  Show(turretTutorial, false);
  Show(areYouSureDroneUI, false);
}

// --- Turret choice -------------------------------------------------------------------------------

bool UIManagerGorvane::IsTurretUnlocked(int index) const {
  // A missing record or an index outside the saved list counts as locked, so callers need no range
  // check of their own.
  const GameDatasGorvane* data = Record();
  return data && index >= 0 && index < static_cast<int>(data->turretData.size()) &&
         data->turretData[static_cast<size_t>(index)].isUnlocked;
}

// Switched off by a press on a card, so a second card cannot change the chosen index while a video
// is pending, and switched on again when the choice opens.
void UIManagerGorvane::SetTurretButtonsInteractable(bool on) {
  for (const ImageRef& face : turretButtons) {
    if (!face) continue;
    if (auto* button = face->GetObject().GetComponent<engine::ui::Button>()) button->SetInteractable(on);
  }
}

// Freezes the level in two ways, by the time scale and by stopping the enemies, and then shows
// either the tutorial overlay or the cards. HideTurretUI, TurretRewardSuccess and
// TurretTutorialClicked undo both.
void UIManagerGorvane::ShowTurretUI() {
  GetEngine().SetTimeScale(0);
  if (PlayerPoints* path = Path(GetEngine())) path->StopAllEnemy();
  const GameDatasGorvane* data = Record();
  if (data && data->levelInd == kTurretTutorialLevel) {
    // The tutorial turret: the overlay as authored asks for the tap that starts the shooting.
    if (turretTutorial) {
      // An earlier choice may have made this same overlay transparent. The colour is put back only
      // if it was kept; before that the image still has its own.
      if (auto* image = turretTutorial->GetComponent<engine::ui::Image>(); image && turretTutorialColorKept_) {
        image->SetColor(turretTutorialColor_);
      }
    }
    Show(turretTutorial, true);
    return;
  }
  isTurretChoiceOpen = true;
  SetTurretButtonsInteractable(true);
  // Filled afresh at each opening, because a turret may have been unlocked since the last one.
  LoadTurretData();
  Show(turretHolder, true);
}

// Turns the unlock flags and the remote setting into a layout and applies it card by card. Nothing
// about locks is decided here: the layout says what is shown, which face and background it gets,
// and whether it shines.
void UIManagerGorvane::LoadTurretData() {
  std::vector<bool> unlocked;
  for (size_t i = 0; i < turretItems.size(); ++i) unlocked.push_back(IsTurretUnlocked(static_cast<int>(i)));
  const TurretCardLayout layout = TurretCardLayout::For(RemoteConfigValues::Of(GetEngine()).OfferAllTurrets, unlocked);
  for (size_t i = 0; i < layout.cards.size(); ++i) {
    const TurretCardLayout::Card& card = layout.cards[i];
    // The card number indexes turretItems directly, so the layout must not hold more cards than
    // the flags it was given. The button and background lists may be shorter and are checked.
    engine::Object* item = turretItems[i].Get();
    if (item) item->SetActive(card.shown);
    SetShine(item, card.cardShine);
    engine::ui::Image* face = i < turretButtons.size() ? turretButtons[i].Get() : nullptr;
    if (face) {
      // When the wanted sprite is not set, the card keeps the face it has.
      if (const SpritePtr& s = card.useFace ? turretUseSprite : turretUnlockSprite) face->SetSprite(s);
      SetShine(&face->GetObject(), card.buttonShine);
      // The layout can start a card's animation but not stop it: a false value leaves the animator
      // as it was.
      if (auto* anim = face->GetObject().GetComponent<engine::Animator>(); anim && card.animator) anim->SetEnabled(true);
    }
    if (engine::ui::Image* bg = i < turretBGList.size() ? turretBGList[i].Get() : nullptr) {
      switch (card.background) {
        // White clears the tint that a special background may have left on this card at an earlier
        // opening.
        case TurretCardLayout::Background::Normal:
          if (turretUBGNormalSprite) bg->SetSprite(turretUBGNormalSprite);
          bg->SetColor(engine::Color::White());
          break;
        case TurretCardLayout::Background::Ad:
          if (turretBGAdSprite) bg->SetSprite(turretBGAdSprite);
          bg->SetColor(engine::Color::White());
          break;
        case TurretCardLayout::Background::Special:
          if (turretBGSpriteSpecial) bg->SetSprite(turretBGSpriteSpecial);
          bg->SetColor(turretBGSpriteSpecialColor);
          break;
      }
    }
  }
  if (turretContent) {
    if (auto* rt = turretContent->GetComponent<engine::ui::RectTransform>()) {
      rt->SetSizeDelta({layout.contentWidth, TurretCardLayout::kHeight});
    }
  }
  PlaceShownTurretCards(layout);
}

void UIManagerGorvane::PlaceShownTurretCards(const TurretCardLayout& layout) {
  // The shown cards stand side by side, centred; a list wider than the panel is shrunk to fit.
  std::vector<engine::ui::RectTransform*> shown;
  // Hidden cards are left out before positions are given, so they leave no gap in the row.
  for (size_t i = 0; i < layout.cards.size(); ++i) {
    engine::Object* item = turretItems[i].Get();
    if (!item || !layout.cards[i].shown) continue;
    if (auto* rt = item->GetComponent<engine::ui::RectTransform>()) shown.push_back(rt);
  }
  // The middle of the row in card steps. Three cards give 1, so they stand at -1, 0 and 1 card
  // widths; two cards give 0.5, so they stand at -0.5 and 0.5. With no card the loop below does
  // not run.
  const float mid = (static_cast<float>(shown.size()) - 1) / 2;
  for (size_t k = 0; k < shown.size(); ++k) {
    shown[k]->SetAnchoredPosition({(static_cast<float>(k) - mid) * TurretCardLayout::kCardWidth, 0});
  }
  if (turretContent) {
    // A content width of 1250 gives 1000 / 1250 = 0.8, while 1000 or less keeps full size. The
    // division is reached only above 1000, so a width of zero does no harm.
    const float fit = layout.contentWidth > kTurretListFit ? kTurretListFit / layout.contentWidth : 1.0f;
    turretContent->GetTransform().SetLocalScale({fit, fit, 1});
  }
}

// A press on a card: an unlocked turret is used at once, a locked one asks for a video and is
// chosen later in TurretRewardSuccess.
void UIManagerGorvane::TurretButtonClicked(int index) {
  const GameDatasGorvane* data = Record();
  // The index must exist both among the cards on screen and in the saved turret data, since the
  // steps below use it for both.
  if (!data || index < 0 || index >= static_cast<int>(turretItems.size()) ||
      index >= static_cast<int>(data->turretData.size())) {
    Log().Warning("UIManagerGorvane: no turret card " + std::to_string(index) + "; the press is ignored");
    return;
  }
  SetTurretButtonsInteractable(false);
  GetEngine().SetTimeScale(0);
  if (PlayerPoints* path = Path(GetEngine())) path->StopAllEnemy();
  // The two fields start equal but serve different readers: turretClickedIndex is what gets
  // chosen, tappedTurretIndex is what the events and WathedTurretAd use.
  turretClickedIndex = tappedTurretIndex = index;
  const std::string turretId = AnalyticsEvents::LevelIdText(index);
  if (IsTurretUnlocked(index)) {
    AnalyticsEvents::Send(GetEngine(), "TurretUse" + std::to_string(index),
                          {{"levelId", LevelIdText()}, {"turretId", turretId}});
    // The overlay is up before HideTurretUI lets time run again, so the next tap lands on it and
    // starts the shooting through TurretTutorialClicked.
    ShowTransparentTurretOverlay();
    HideTurretUI();
    return;
  }
  AnalyticsEvents::Send(GetEngine(), "RV_clicked_turret", {{"levelId", LevelIdText()}});
  AnalyticsEvents::Send(GetEngine(), "TurretAdClicked", {{"levelId", LevelIdText()}, {"turretId", turretId}});
  placementType = "R_Turret";
  ShowRewardedTirnel(placementType);
}

void UIManagerGorvane::ShowTransparentTurretOverlay() {
  if (!turretTutorial) return;
  if (auto* image = turretTutorial->GetComponent<engine::ui::Image>()) {
    // The colour is kept once. A second reading would find the transparent value set below and
    // lose the real colour.
    if (!turretTutorialColorKept_) {
      turretTutorialColor_ = image->GetColor();
      turretTutorialColorKept_ = true;
    }
    // Seen by the pointer, not by the eye: it waits for the tap that starts the shooting.
    image->SetColor({0, 0, 0, 0});
  }
  Show(turretTutorial, true);
}

// Unlocks the turret and makes it the current one in one step. For a turret already unlocked only
// the choice changes; an index outside the saved list changes nothing.
void UIManagerGorvane::MarkTurretChosen(int index) {
  GameDatasGorvane* data = Record();
  if (!data || index < 0 || index >= static_cast<int>(data->turretData.size())) return;
  data->turretData[static_cast<size_t>(index)].isUnlocked = true;
  data->turretIndex = index;
}

// Closes the choice for a turret that needs no video. The path learns the chosen turret while the
// level still stands; time and enemies are released last.
void UIManagerGorvane::HideTurretUI() {
  if (PlayerPoints* path = Path(GetEngine())) path->TurretChoosedAfter(turretClickedIndex);
  Show(turretHolder, false);
  isTurretChoiceOpen = false;
  MarkTurretChosen(turretClickedIndex);
  GetEngine().SetTimeScale(1);
  if (PlayerPoints* path = Path(GetEngine())) path->PlayAllEnemy();
}

// The same closing after a video. The overlay goes up first, and the level is released only when
// the choice has been saved and passed on.
void UIManagerGorvane::TurretRewardSuccess() {
  const int index = turretClickedIndex;
  // The reward's own events (the turret's among them) went out with the video's family.
  const engine::AnalyticsParams keys{{"levelId", LevelIdText()}, {"turretId", AnalyticsEvents::LevelIdText(index)}};
  AnalyticsEvents::Send(GetEngine(), "TurretUse" + std::to_string(index), keys);
  ShowTransparentTurretOverlay();
  Show(turretHolder, false);
  isTurretChoiceOpen = false;
  MarkTurretChosen(index);
  // The level builder takes the choice when there is one; without it the path is told directly, as
  // HideTurretUI does.
  if (ManagerJX* builder = _gameManager.Get()) {
    builder->CallRuskoTurretChooseAfter(index);
  } else if (PlayerPoints* path = Path(GetEngine())) {
    path->TurretChoosedAfter(index);
  }
  GetEngine().SetTimeScale(1);
  if (PlayerPoints* path = Path(GetEngine())) path->PlayAllEnemy();
}

// Answers the tap on the overlay in both its forms, the visible tutorial and the transparent one
// after a choice. It saves the chosen turret, lets the level run and then starts the shooting.
void UIManagerGorvane::TurretTutorialClicked() {
  if (!turretTutorial || !turretTutorial->ActiveSelf()) return;  // one tap per overlay
  Show(turretTutorial, false);
  Show(turretHolder, false);
  isTurretChoiceOpen = false;
  MarkTurretChosen(turretClickedIndex);
  GetEngine().SetTimeScale(1);
  if (PlayerPoints* path = Path(GetEngine())) path->PlayAllEnemy();
  // The path is looked up again when the delay ends, since the level may have lost it in the
  // meantime.
  GetEngine().Tweens().DelayedCall(this, 0.2f, [this] {
    if (PlayerPoints* path = Path(GetEngine())) path->TurretShootActive();
  });
}

void UIManagerGorvane::WathedTurretAd() {
  // Only unlocks the tapped turret. It does not make it the current one and does not release the
  // level.
  if (GameDatasGorvane* data = Record(); data && tappedTurretIndex >= 0 &&
                                         tappedTurretIndex < static_cast<int>(data->turretData.size())) {
    data->turretData[static_cast<size_t>(tappedTurretIndex)].isUnlocked = true;
  }
}

// --- Golden-drone question -----------------------------------------------------------------------

void UIManagerGorvane::ShowAreYouSurePopup() { Show(areYouSureDroneUI, true); }

void UIManagerGorvane::AreYouSurePopupOkClicked() {
  Show(areYouSureDroneUI, false);
  AnalyticsEvents::Send(GetEngine(), "RV_clicked_golden_drone", {{"levelId", LevelIdText()}});
  AnalyticsEvents::Send(GetEngine(), "GoldenDroneClickedInGamePopup_Yes", {{"levelId", LevelIdText()}});
  // The enemies stay stopped for the length of the video; ResumeAfterDroneQuestion releases them
  // on each outcome of the common flow.
  if (PlayerPoints* path = Path(GetEngine())) path->StopAllEnemy();
  placementType = "R_GoldenDroneClickedInGame";
  ShowRewardedTirnel(placementType);
}

void UIManagerGorvane::HideAreYouSurePopup() {
  ResumeAfterDroneQuestion();
  AnalyticsEvents::Send(GetEngine(), "GoldenDroneClickedInGamePopup_No", {{"levelId", LevelIdText()}});
  // The delayed call below captures this reference and not the bare pointer, so a drone that is
  // gone by then is found missing instead of being touched.
  engine::Ref<Barrow> drone;
  if (ManagerJX* builder = _gameManager.Get()) drone = builder->clickedDroneBarrow;
  // Out of touch until then: an arm's pick asks without switching the drone's box off as a
  // strike does, and the drone hovers in the line of robots flying at its height, so the next
  // tap at such a robot would ask again at once, over and over, with the wave frozen.
  if (Barrow* d = drone.Get()) {
    if (auto* box = d->GetObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    d->GetObject().SetLayer(engine::kLayerIgnoreRaycast);
  }
  GetEngine().Tweens().DelayedCall(this, 3.0f, [drone] {
    // The drone may have flown off or gone with its level meanwhile.
    Barrow* d = drone.Get();
    if (!d) return;
    if (auto* box = d->GetObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    // The drone returns to the default layer whatever layer it had before, so the refusal expects
    // a drone that lives on the default layer.
    d->GetObject().SetLayer(engine::kLayerDefault);
  });
}

void UIManagerGorvane::GoldenDroneReward(Barrow* drone) {
  if (!drone) return;
  if (auto* receiver = drone->GetObject().GetComponent<GoldenDroneRewardReceiver>()) {
    receiver->GoldenDroneAfterAd();
  } else {
    Log().Warning("UIManagerGorvane: the golden drone has nothing to pay its reward with");
  }
}

// --- Bonus-level offer ---------------------------------------------------------------------------

void UIManagerGorvane::BonusLevelOfferPlayButtonClicked() {
  placementType = "R_BonusLevel";
  AnalyticsEvents::SendLevelId(GetEngine(), "RV_clicked_bonus_level", LevelIdText());
  AnalyticsEvents::SendLevelId(GetEngine(), "BonusLevelClicked", LevelIdText());
  AnalyticsEvents::SendAdEvent(GetEngine(), "Request", kRewardedType, placementType);
  ShowRewardedTirnel(placementType);
}

void UIManagerGorvane::StartBonusLevelRun() {
  Show(bonusLevelHolder, false);
  // The bonus car and its camera are optional: without them the run starts all the same.
  if (BonusCarManager* car = GetEngine().FindObjectOfType<BonusCarManager>(); car && car->BonusCarCameraController()) {
    car->BonusCarCameraController()->TurretBonusLevelStart();
  }
  StartBonusLevel();
}

// Clears the offer and the progress displays, lets time run and gives the tap to play on the
// player's behalf one second later.
void UIManagerGorvane::StartBonusLevel() {
  GetEngine().SetTimeScale(1);
  Show(bonusLevelHolder, false);
  Show(worldProgressHolder, false);
  Show(levelProgressHolder, false);
  StopSounds();
  Sfx(100);
  GetEngine().Tweens().DelayedCall(this, 1.0f, [this] {
    // The builder is looked up when the delay ends. The interface's own reference comes first,
    // then the one registered for the scene.
    if (ManagerJX* builder = _gameManager.Get()) {
      builder->TapToPlayClicked();
    } else if (ManagerJX* any = ManagerJX::Instance(GetEngine())) {
      any->TapToPlayClicked();
    }
  });
}

void UIManagerGorvane::BonusLevelOfferExitButtonClicked() {
  Show(bonusLevelHolder, false);
  // Without a video the run cannot start, and nothing else on a bonus run leaves it: the
  // normal level of the same index is played instead.
  StartNormalLevel();
}

}  // namespace game
