// The machine's side of its golden drone: arrival, when it comes down to offer, the offer's
// price, and the credit of each landing drone bolt into the front hand.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/GoldenDroneProp.h"
#include "game/meta/BoltLedger.h"
#include "game/meta/HandCatalogue.h"
#include "game/meta/MachineController.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

namespace {
// Both the arrival and the rest moves carry this id, so the Kill in MoveDroneRest stops whichever
// is in flight and two moves never pull the drone at once.
constexpr const char* kDroneTween = "MachineDroneRest";
}

// Spawns the drone, sends it to its down point and hands it over to ManageDrone, which may send it
// straight up again when no offer is due. It does nothing without showDrone or a template.
void MachineController::ActivateDrone(engine::Object* droneTemplate) {
  if (!showDrone) return;
  if (!droneTemplate) {
    Log().Warning("MachineController: no golden drone template; the machine has no drone");
    return;
  }
  auto pos = [](const engine::Ref<engine::Object>& o, engine::Vec3 fallback) {
    return o ? o->GetTransform().Position() : fallback;
  };
  const engine::Vec3 here = GetTransform().Position();
  const engine::Vec3 start = pos(goldenDroneStartPoint, here + engine::Vec3{0, 6, 0});
  const engine::Vec3 down = pos(goldenDroneDownPoint, here + engine::Vec3{0, 3, 0});
  // The drone takes x and z from the start point but its height from the down point, so it glides
  // in level. With start (5, 6, 0) and down (0, 3, 0) it appears at (5, 3, 0).
  engine::Object* drone = GetEngine().Service<engine::Resources>().Instantiate(droneTemplate, engine::Vec3{start.x, down.y, start.z},
                                                                               engine::Quat::Identity());
  if (!drone) return;
  goldenDrone = drone;
  drone->SetActive(true);
  auto& tw = GetEngine().Tweens();
  tw.Move(drone->GetTransform(), down, 1.5f).SetId(kDroneTween);
  // Set while the drone is still flying in, so that the ManageDrone call below stops at its
  // droneDowned test instead of replacing this arrival with a second move down.
  droneDowned = true;
  if (auto* prop = drone->GetComponent<GoldenDroneProp>()) {
    prop->machineController = this;
    if (prop->goldenDroneInGame) prop->goldenDroneInGame->SetActive(false);
    if (auto* holder = prop->GiftHolder(giftOpenIndex)) holder->SetActive(true);
    if (prop->goldenDroneMachine) prop->goldenDroneMachine->SetActive(true);
  }
  engine::Ref<engine::Object> ref = drone;
  // The delay equals the length of the arrival move, so the turn towards the player's base begins
  // as the drone gets there. The reference is tested again because the drone may be gone by then.
  tw.DelayedCall(this, 1.5f, [this, ref] {
    if (!ref) return;
    const engine::Vec3 base = playerBase ? playerBase->GetTransform().Position() : GetTransform().Position();
    GetEngine().Tweens().LookAt(ref->GetTransform(), base + engine::Vec3{0, 4, 0}, 0.5f);
  });
  if (GameDatasGorvane* d = Record()) d->goldenDroneShowedAboveMachine = true;
  ManageDrone();
  // On the first levels the drone is there but not seen.
  if (LevelIndex() <= 2) drone->GetTransform().SetLocalScale(engine::Vec3{0, 0, 0});
}

// droneDowned changes at different moments: going up clears it at once, going down sets it only on
// arrival. With a null target the drone moves to where it already is, and the completion step
// still runs.
void MachineController::MoveDroneRest(engine::Object* to, bool downed) {
  if (!goldenDrone) return;
  auto& tw = GetEngine().Tweens();
  tw.Kill(kDroneTween);
  if (!downed) droneDowned = false;
  const engine::Vec3 target = to ? to->GetTransform().Position() : goldenDrone->GetTransform().Position();
  engine::Ref<engine::Object> ref = goldenDrone;
  tw.Move(goldenDrone->GetTransform(), target, 1.0f).SetId(kDroneTween).OnComplete([this, ref, downed] {
    if (!downed || !ref) return;
    droneDowned = true;
    const engine::Vec3 base = playerBase ? playerBase->GetTransform().Position() : GetTransform().Position();
    GetEngine().Tweens().LookAt(ref->GetTransform(), base + engine::Vec3{0, 4, 0}, 0.5f);
  });
}

void MachineController::DroneUp() {
  droneDowned = false;
  if (auto* prop = goldenDrone ? goldenDrone->GetComponent<GoldenDroneProp>() : nullptr) prop->HideOffer();
  MoveDroneRest(goldenDroneUpPoint.Get(), false);
}

// Reads isOfferBig, which SetDroneText sets, so the offer must be priced first. A big offer is
// made until one is bought; small ones stay possible as long as an unopened gift is left.
bool MachineController::DroneOfferDue() const {
  if (!goldenDrone || IsUnlocked() || !Front()) return false;
  const GoldenDroneProp* prop = goldenDrone->GetComponent<GoldenDroneProp>();
  const int gifts = prop ? prop->GiftCount() : kDroneGifts;
  if (giftOpenIndex > kDroneGifts - 1 || giftOpenIndex >= gifts) return false;
  if (isOfferBig && isBigOfferBought) return false;
  return true;
}

void MachineController::ManageDrone() {
  if (!goldenDrone) return;
  if (lockDoneButton) return;  // the reward routine moves the drone; it re-evaluates at its end
  if (IsUnlocked()) {
    DroneUp();
    return;
  }
  const GameDatasGorvane* d = Record();
  // On level 2 the drone is neither priced nor moved from here, unless the front hand is already
  // unlocked, which is handled above.
  if (d && d->levelInd == 2) return;
  if (youCanEquip) youCanEquip->SetActive(false);
  // Must come before DroneOfferDue: it decides whether the offer is big, and that answer is part
  // of the test.
  SetDroneText(HandBuyPrice(), HandAmountSpendPrice());
  if (!DroneOfferDue()) {
    // No offer: the drone goes up and cannot be tapped.
    DroneUp();
    return;
  }
  // A drone already down keeps its place; only its price labels were refreshed above.
  if (droneDowned) return;
  auto* prop = goldenDrone->GetComponent<GoldenDroneProp>();
  if (prop) {
    if (auto* holder = prop->GiftHolder(giftOpenIndex)) holder->SetActive(true);
    prop->SetBobbing(true);
  }
  MoveDroneRest(goldenDroneDownPoint.Get(), true);
}

void MachineController::SetDroneText(int buyPrice, float amountSpendPrice) {
  const float price = static_cast<float>(buyPrice);
  const float remaining = price - amountSpendPrice;
  // The labels show only where the drone is seen (it is invisible on the first levels).
  GoldenDroneProp* prop = goldenDrone && LevelIndex() > 2 ? goldenDrone->GetComponent<GoldenDroneProp>() : nullptr;
  // With 40% or less left, the offer covers the whole rest: price 1000, paid 700, offer 300.
  // Otherwise it is big: price 1000, paid 400 leaves 600 and offers half, 300; price 2000 offers a
  // fifth, 400, whatever is paid. The test for a positive price also prevents a division by zero.
  if (price > 0 && remaining / price <= 0.4f) {
    isOfferBig = false;
    offeredPrice = remaining;
    if (prop) prop->ShowOffer(false, offeredPrice);
  } else {
    isOfferBig = true;
    offeredPrice = buyPrice < 1600 ? remaining * 0.5f : price / 5.0f;
    if (prop) prop->ShowOffer(true, offeredPrice);
  }
}

// Freezes the accepted offer before any bolt lands. lockDoneButton keeps ManageDrone from moving
// or repricing the drone meanwhile, and each landing is then booked by
// UpdateBoltThenMoveBoltDrone.
void MachineController::BeginDroneCredit(int count) {
  droneFill = true;
  lockDoneButton = true;
  droneDowned = false;
  if (auto* prop = goldenDrone ? goldenDrone->GetComponent<GoldenDroneProp>() : nullptr) prop->HideOffer();
  if (isOfferBig) isBigOfferBought = true;
  startFillAmount = upgradeFill ? upgradeFill->FillAmount() : fillAmount;
  // The offer is cut to whole bolts here, so 312.5 credits 312.
  handLastBuyPrice = static_cast<int>(std::trunc(offeredPrice));
  droneStartPaid = HandAmountSpendPrice();
  // Each bolt of the set that flies carries its share, so the set pays exactly the offer.
  droneBoltSetSize = std::max(count, 1);
  droneBoltCount = count;
  if (count <= 0) {
    Log().Warning("MachineController: the drone's gift holds no bolts; its offer is credited at once");
    // The set size was raised to 1 above, so this single direct call credits the entire offer and
    // also counts as the last landing.
    droneBoltCount = 1;
    UpdateBoltThenMoveBoltDrone();
  }
}

void MachineController::UpdateBoltThenMoveBoltDrone() {
  MachineHandsData* h = Front();
  GameDatasGorvane* d = Record();
  if (!h || !d || h->isUnlocked) return;
  // The flag lets only the first landing start the sound; without it each bolt would start it
  // again.
  if (!upgradeSoundIsPlay) {
    if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFX(2);
    upgradeSoundIsPlay = true;
  }
  const float P = static_cast<float>(h->buyPrice);
  const float S = h->amountSpendPrice;
  const float O = static_cast<float>(handLastBuyPrice);
  const float n = static_cast<float>(std::max(droneBoltSetSize, 1));
  // Each landing books an equal share: an offer of 300 over 10 bolts gives 30 each, and for a
  // price of 1000 the bar grows by 0.03 each time.
  GetEngine().Service<BoltLedger>().Hand(*d, static_cast<int>(h->type), O / n, BoltCause::DroneGift);
  if (P > 0) fillAmount = std::min(1.0f, fillAmount + O / P / n);
  ShowFill();
  const float paid = h->amountSpendPrice;
  // The label stops at 1 even when the hand is fully paid, so it never shows zero or less before
  // the unlock.
  if (priceText) priceText->SetText(std::to_string(static_cast<long>(std::max(P - paid, 1.0f))));
  // The drone's bolts cost the wallet nothing: the counter only shows it again.
  totalPrice = d->boltCount;
  if (auto* ui = GetEngine().FindObjectOfType<UIManagerGorvane>(true)) ui->UpdateBoltCountText();
  droneBoltCount -= 1;
  // droneBoltCount has just been lowered, so the unlock waits for the last landing even if an
  // earlier one already covers the price.
  if ((P - S - O <= 1 || P - paid <= 1) && !h->isUnlocked && droneBoltCount <= 0) {
    droneFill = false;
    Unlock(false);
  } else if (paid <= 0 || droneBoltCount <= 0) {
    FinishDroneFlow();
  }
}

// Ends a credit that did not unlock the hand. The drone is re-evaluated here only once
// lockDoneButton has been cleared.
void MachineController::FinishDroneFlow() {
  StopSounds();
  if (priceIconAnimator) priceIconAnimator->SetTrigger("Idle");
  StopHaptic();
  unlockBtnClicked = butonClicked = droneFill = false;
  touchUpTimer = 0;
  if (!lockDoneButton) ManageDrone();
}

}  // namespace game
