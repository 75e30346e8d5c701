/*
 * Runs the hand machine: a carousel of hands that the player turns, pays bolts into, unlocks and
 * swaps onto an arm. Setup comes first; it orders the hands, fills the slots and sets isSetUp_,
 * without which turns, deposits and equips are refused. Payment, lock and golden state live in the
 * player's record and are reached through Front, the entry of currentHandEnum. A held deposit
 * button makes Update call DepositStep each frame until Unlock, a release or an empty wallet ends
 * it. Flags such as butonClicked, equipIsEnabled and stopButtonClick hold back input while an
 * animation or offer runs.
 */
#include "game/meta/MachineController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/VibrationController.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/BoltMove3D.h"
#include "game/levels/PlayerPoints.h"
#include "game/meta/BoltLedger.h"
#include "game/meta/HandCatalogue.h"
#include "game/meta/MachinePoints.h"
#include "game/screens/RewardedVideo.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {

constexpr const char* kNotReady = "AD IS NOT READY!";
// At one bolt per 0.02 s, 60 bolts cover 1.2 s of stream before StreamBolt comes round to the
// first one again.
constexpr int kBoltPool = 60;

const char* HandName(HandEnums h) {
  // Indexed by the hand's number, so the order here must match HandEnums; the name becomes part of
  // an event such as "Laser_Unlocked".
  static const char* names[] = {"Regular", "Regular2", "Blit", "Laser", "Magnet", "Mace", "Drill", "Bomb", "Dragon", "Hook"};
  const int i = static_cast<int>(h);
  return IsHand(i) ? names[i] : "None";
}

void Show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
void ShowAll(const std::vector<engine::Ref<engine::Object>>& list, bool on) {
  for (const auto& o : list) Show(o, on);
}
void Trigger(const engine::Ref<engine::Animator>& a, const char* name) {
  if (a) a->SetTrigger(name);
}
void Paint(const engine::Ref<engine::Renderer>& r, const std::shared_ptr<engine::Material>& m) {
  if (r && m) r->SetMaterial(m);
}
// C++ keeps the sign in %, so n is added before the second one: Wrap(-1, 8) goes -1, 7, 7 and
// Wrap(8, 8) gives 0. An empty ring gives 0 instead of dividing by zero.
int Wrap(int i, int n) { return n > 0 ? ((i % n) + n) % n : 0; }

}  // namespace

// --- Record access ----------------------------------------------------------------------------

ZefkoPrefabGorvane* MachineController::Hub() const {
  return const_cast<MachineController*>(this)->GetEngine().FindObjectOfType<ZefkoPrefabGorvane>(true);
}
GameDatasGorvane* MachineController::Record() const {
  ZefkoPrefabGorvane* hub = Hub();
  return hub ? hub->gameData.get() : nullptr;
}
int MachineController::LevelIndex() const {
  ZefkoPrefabGorvane* hub = Hub();
  return hub ? hub->currentLevelInd : 0;
}
// Points into the record, so a write through it changes the player's data. Null without a record
// or when currentHandEnum has no entry in it; the accessors built on Front then answer false or 0.
MachineHandsData* MachineController::Front() const {
  GameDatasGorvane* d = Record();
  return d ? catalogue::HandData(*d, currentHandEnum) : nullptr;
}
// Returns the record's own list, so Equip's swap lands in the player's data. Without a record it
// is noHands_, which lets callers go on without a null check.
std::vector<HandEnums>& MachineController::Hands() {
  GameDatasGorvane* d = Record();
  return d ? d->machineHands : noHands_;
}
const std::vector<HandEnums>& MachineController::MachineHands() const {
  GameDatasGorvane* d = Record();
  return d ? d->machineHands : noHands_;
}
// Null for an index outside the list as well as for an empty reference, so a carousel with fewer
// points than pointCount can still turn; callers test the result.
MachinePoints* MachineController::Slot(int index) const {
  if (index < 0 || index >= static_cast<int>(machinePoints.size())) return nullptr;
  return machinePoints[static_cast<size_t>(index)].Get();
}

bool MachineController::IsUnlocked() const {
  const MachineHandsData* h = Front();
  return h && h->isUnlocked;
}
void MachineController::SetIsUnlocked(bool v) {
  if (MachineHandsData* h = Front()) h->isUnlocked = v;
}
bool MachineController::IsUpgraded() const {
  const MachineHandsData* h = Front();
  return h && h->isUpgraded;
}
void MachineController::SetIsUpgraded(bool v) {
  if (MachineHandsData* h = Front()) h->isUpgraded = v;
}
int MachineController::HandBuyPrice() const {
  const MachineHandsData* h = Front();
  return h ? h->buyPrice : 0;
}
float MachineController::HandAmountSpendPrice() const {
  const MachineHandsData* h = Front();
  return h ? h->amountSpendPrice : 0;
}
float MachineController::GetBoltCount() const {
  const GameDatasGorvane* d = Record();
  return d ? d->boltCount : 0;
}

// --- Small services ---------------------------------------------------------------------------

void MachineController::After(float seconds, std::function<void()> fn) {
  // Scaled waits: the machine's timings stop with the game.
  GetEngine().Tweens().DelayedCall(this, seconds, std::move(fn)).SetIgnoreTimeScale(false);
}
void MachineController::StopSounds() {
  if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->StopAllSounds();
  upgradeSoundIsPlay = false;
}
void MachineController::Sound(int id) {
  if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFX(id);
  if (id == 2) upgradeSoundIsPlay = true;
}
void MachineController::Haptic(bool warning) {
  if (VibrationController* v = VibrationController::instance(GetEngine())) {
    v->Vibrate(warning ? engine::HapticPreset::Warning : engine::HapticPreset::SoftImpact);
  }
}
void MachineController::StopHaptic() {
  // haptic_ is set only by a deposit press, so the calls on unlock, release and empty wallet do
  // not stop a vibration the machine did not start.
  if (haptic_) {
    if (VibrationController* v = VibrationController::instance(GetEngine())) v->StopContinuousHaptic();
  }
  haptic_ = false;
}
void MachineController::Event(const std::string& name) {
  AnalyticsEvents::SendLevelId(GetEngine(), name, AnalyticsEvents::LevelIdText(LevelIndex()));
}
void MachineController::Done(bool show) {
  UIManagerGorvane* ui = GetEngine().FindObjectOfType<UIManagerGorvane>(true);
  if (!ui) return;
  if (show) {
    ui->OpenDoneButton();
  } else {
    ui->CloseDoneButton();
  }
}
void MachineController::ShowFill() {
  if (upgradeFill) upgradeFill->SetFillAmount(fillAmount);
  if (fillBar) {
    engine::Transform& t = fillBar->GetTransform();
    const engine::Vec3 sc = t.LocalScale();
    // The bar scales about its middle, so it is shifted to hold its left edge at -0.5. For a bar
    // one unit wide and f = 0.25, the centre goes to -0.375 and the edge, 0.125 further left,
    // stays put. The floor of 0.001 keeps the scale from reaching zero.
    const float f = std::clamp(fillAmount, 0.001f, 1.0f);
    t.SetLocalScale({f, sc.y, sc.z});
    const engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({-0.5f + f * 0.5f, p.y, p.z});
  }
}

void MachineController::RefreshCounter() {
  if (UIManagerGorvane* ui = GetEngine().FindObjectOfType<UIManagerGorvane>(true)) ui->UpdateBoltCountText();
}
void MachineController::PressAnimation(engine::Renderer* mesh) {
  auto& tw = GetEngine().Tweens();
  // One id covers the machine's buttons and both halves of the movement, so a new press ends an
  // earlier animation before starting its own. The weight goes to 100 and back to 0 in 0.15 s
  // each.
  tw.Kill("ButtonScale");
  if (!mesh) return;
  engine::Ref<engine::Renderer> m = mesh;
  mesh->SetBlendShapeWeight(0, 0);
  tw.To<float>(
        this, [m] { return m ? m->GetBlendShapeWeight(0) : 0.0f; },
        [m](float w) {
          if (m) m->SetBlendShapeWeight(0, w);
        },
        100.0f, 0.15f)
      .SetId("ButtonScale")
      .OnComplete([this, m] {
        GetEngine()
            .Tweens()
            .To<float>(
                this, [m] { return m ? m->GetBlendShapeWeight(0) : 0.0f; },
                [m](float w) {
                  if (m) m->SetBlendShapeWeight(0, w);
                },
                0.0f, 0.15f)
            .SetId("ButtonScale");
      });
}

// --- Lifecycle --------------------------------------------------------------------------------

void MachineController::OnEnable() {
  updateBoltCountAction = [ref = engine::Ref<MachineController>(this)] {
    if (ref) ref->LoadTotalMoneyCountAction();
  };
}
void MachineController::OnDisable() { updateBoltCountAction = nullptr; }

void MachineController::LoadTotalMoneyCountAction() {
  totalPrice = GetBoltCount();
  RefreshCounter();
}

void MachineController::Setup() {
  GameDatasGorvane* d = Record();
  if (!d) {
    Log().Error("MachineController: no player record; the machine stays idle");
    return;
  }
  touchUpTimer = 0;
  giftOpenIndex = 0;
  isBigOfferBought = isOfferBig = false;
  showDrone = true;
  droneDowned = droneFill = lockDoneButton = false;
  butonClicked = equipIsEnabled = stopButtonClick = unlockBtnClicked = false;
  isTutorialActive = false;
  currentTutorialSection = 1;
  Show(tutorial_Equip, false);
  Show(tutorial_Unlock, false);
  Show(machineCanvas, true);
  if (pointCount <= 0) pointCount = 8;
  rotateDegree = 360.0f / static_cast<float>(pointCount);
  currentBlendInd = 0;
  // With eight points, slots 6, 7, 0, 1 and 2 show a hand and 3, 4 and 5 are empty at the back. A
  // right turn fills leftIndex and empties rightInd; a left turn fills rightInd2 and empties
  // leftIndex2. These starting values have to agree with the visible slots in LoadSlots.
  leftIndex = 3, rightInd = 6, leftIndex2 = 2, rightInd2 = 5;
  currentRot = rotateTransform ? rotateTransform->GetTransform().LocalEulerAngles() : engine::Vec3{};

  // The wallet is read now, not only 4 s later, so a deposit at once pays from the wallet as it is.
  LoadTotalMoneyCountAction();
  GetEngine()
      .Tweens()
      .DelayedCall(this, 4.0f,
                   [this] {
                     LoadTotalMoneyCountAction();
                     UpdatePrices();
                   })
      .SetUpdate(engine::UpdateType::Fixed);

  auto valid = [](int id, HandEnums fallback) { return IsHand(id) ? static_cast<HandEnums>(id) : fallback; };
  rightEquipEnum = valid(d->rightHandId, HandEnums::Regular);
  leftEquipEnum = valid(d->leftHandId, HandEnums::Regular2);

  // Locked hands by remaining price, then unlocked ones by price; ties keep the catalogue order.
  std::vector<MachineHandsData> locked, unlocked;
  for (const MachineHandsData& h : d->machineHandData) {
    if (!IsHand(static_cast<int>(h.type)) || h.type == rightEquipEnum || h.type == leftEquipEnum) continue;
    (h.isUnlocked ? unlocked : locked).push_back(h);
  }
  std::stable_sort(locked.begin(), locked.end(),
                   [](const MachineHandsData& a, const MachineHandsData& b) { return catalogue::Remaining(a) < catalogue::Remaining(b); });
  std::stable_sort(unlocked.begin(), unlocked.end(),
                   [](const MachineHandsData& a, const MachineHandsData& b) { return a.buyPrice < b.buyPrice; });
  // Locked hands with 300 and 120 left and an unlocked one come out as 120, 300, unlocked, so the
  // front slot starts with the locked hand nearest to done. These are copies; later changes to
  // payment or lock show only in the record.
  machineDataOrdered = locked;
  machineDataOrdered.insert(machineDataOrdered.end(), unlocked.begin(), unlocked.end());
  d->machineHands.clear();
  for (const MachineHandsData& h : machineDataOrdered) d->machineHands.push_back(h.type);
  if (d->machineHands.size() < 8) {
    Log().Warning("MachineController: only " + std::to_string(d->machineHands.size()) +
                  " hands for the carousel's eight slots; the rest stay empty");
  }
  LoadSlots();

  // Built once: a second Setup finds the pool filled and reuses it. Templates take turns, and a
  // missing one is skipped, so the pool can hold fewer than 60.
  if (spawnedBolts.empty() && !boltTemplates.empty()) {
    auto& res = GetEngine().Service<engine::Resources>();
    const engine::Vec3 origin = boltStartPoint ? boltStartPoint->GetTransform().Position() : GetTransform().Position();
    for (int i = 0; i < kBoltPool; ++i) {
      engine::Object* tpl = boltTemplates[static_cast<size_t>(i) % boltTemplates.size()].Get();
      if (!tpl) continue;
      engine::Object* b = res.Instantiate(tpl, origin, engine::Quat::Identity());
      if (!b) continue;
      b->SetActive(false);
      spawnedBolts.push_back(b->GetComponent<BoltMove3D>());
    }
  }
  // LoadSlots has to come first, as both calls here read the front hand it sets.
  ShowLockState();
  // The price shows as the player arrives rather than as an empty block until the 4 s refresh.
  UpdatePrices();
  isSetUp_ = true;
}

void MachineController::LoadSlots() {
  const std::vector<HandEnums>& hands = Hands();
  loadedHands.clear();
  for (size_t i = 0; i < hands.size(); ++i) {
    // The visible slots take places 0, 1, 2, 6 and 7, and the queue gets the rest in order. With
    // eight hands it holds 3, 4 and 5; a ninth would follow as place 8.
    if (i >= 3 && (i <= 5 || i > 7)) loadedHands.push_back(hands[i]);
  }
  for (int s = 0; s < pointCount; ++s) {
    const bool visible = s <= 2 || s >= 6;
    const HandEnums h = visible && s < static_cast<int>(hands.size()) ? hands[static_cast<size_t>(s)] : HandEnums::None;
    if (MachinePoints* slot = Slot(s)) {
      slot->ShowHand(h);
      slot->GetTransform().SetLocalScale(engine::Vec3::One() * (s == 0 ? 1.3f : 1.0f));
    }
  }
  MachinePoints* front = Slot(0);
  currentHandEnum = front ? front->currenHand : (hands.empty() ? HandEnums::None : hands[0]);
  GoldenLook();
}

void MachineController::GoldenLook() {
  // Reads currentHandEnum for the state and currentBlendInd for the model, so callers update both
  // first. A hand that is not golden is left as it is.
  if (!IsUpgraded()) return;
  MachinePoints* front = Slot(currentBlendInd);
  engine::Object* model = front ? front->Model() : nullptr;
  if (!model || !upgradedMat) return;
  if (auto* r = model->GetComponent<engine::Renderer>()) {
    auto mats = r->SharedMaterials();
    const size_t idx = (currentHandEnum == HandEnums::Regular || currentHandEnum == HandEnums::Regular2) ? 0 : 1;
    if (mats.size() <= idx) mats.resize(idx + 1, upgradedMat);
    mats[idx] = upgradedMat;
    r->SetMaterials(mats);
  }
  if (engine::Transform* c = model->GetTransform().GetChild(0)) {
    c->GetObject().SetActive(false);
    c->GetObject().SetActive(true);
  }
}

void MachineController::ShowLockState() {
  const bool unlocked = IsUnlocked();
  Show(lockPlane, !unlocked);
  // An unlocked hand's equip buttons are not painted here but by UpdatePrices, once a turn has
  // arrived or an unlock has played.
  if (!unlocked) {
    Paint(leftEquipMesh, noEquipMat);
    Paint(rightEquipMesh, noEquipMat);
  }
}

// --- Carousel ---------------------------------------------------------------------------------

void MachineController::LeftButtonClicked(engine::Renderer* skinnedMesh) { Turn(true, skinnedMesh); }
void MachineController::RightButtonClicked(engine::Renderer* skinnedMesh) { Turn(false, skinnedMesh); }

void MachineController::Turn(bool left, engine::Renderer* skinnedMesh) {
  // butonClicked stays set until the 0.3 s turn arrives, so a quick second tap cannot shift the
  // slots in mid-turn.
  if (butonClicked || droneFill || isTutorialActive || !isSetUp_) return;
  StopSounds();
  Event(left ? "MachineLeftButtonClicked" : "MachineRightButtonClicked");
  butonClicked = true;
  Sound(3);
  Haptic(false);
  PressAnimation(skinnedMesh);

  auto& tw = GetEngine().Tweens();
  // The angle is added up and not wrapped: from 315 a left turn aims at 360, which carries on in
  // the same direction where 0 would mean turning back.
  currentRot.y += left ? rotateDegree : -rotateDegree;
  auto arrived = [this] {
    butonClicked = false;
    UpdatePrices();
  };
  if (rotateTransform) {
    // Both branches end in arrived; without it butonClicked would stay set and refuse later turns.
    tw.LocalRotate(rotateTransform->GetTransform(), currentRot, 0.3f, engine::RotateMode::FastBeyond360).OnComplete(arrived);
  } else {
    After(0.3f, arrived);
  }

  const int n = pointCount;
  const int old = currentBlendInd;
  currentBlendInd = Wrap(left ? old - 1 : old + 1, n);
  if (MachinePoints* s = Slot(currentBlendInd)) tw.Scale(s->GetTransform(), 1.3f, 0.3f);
  if (MachinePoints* s = Slot(old)) tw.Scale(s->GetTransform(), 0.0f, 0.3f);

  MachinePoints* front = Slot(currentBlendInd);
  currentHandEnum = front ? front->currenHand : HandEnums::None;
  GoldenLook();
  ShowLockState();

  // One hand enters the arc on the far side and the one that left goes to the queue.
  MachinePoints* entering = Slot(left ? rightInd2 : leftIndex);
  MachinePoints* leaving = Slot(left ? leftIndex2 : rightInd);
  if (loadedHands.empty() && leaving) loadedHands.push_back(leaving->currenHand);
  if (left) {
    // With places 3, 4, 5 in the queue and 2 leaving, the back one, 5, enters and 2 goes in front,
    // which makes the queue 2, 3, 4. The right turn mirrors this, so a left turn followed by a
    // right one restores the order.
    const HandEnums in = loadedHands.back();
    loadedHands.pop_back();
    const HandEnums out = leaving ? leaving->currenHand : HandEnums::None;
    if (entering) entering->ShowHand(in);
    loadedHands.insert(loadedHands.begin(), out);
  } else {
    const HandEnums in = loadedHands.front();
    loadedHands.erase(loadedHands.begin());
    const HandEnums out = leaving ? leaving->currenHand : HandEnums::None;
    if (entering) entering->ShowHand(in);
    loadedHands.push_back(out);
  }
  if (leaving) leaving->ShowHand(HandEnums::None);
  const int d = left ? -1 : 1;
  // All four marks move one slot with the front: after a left turn from the start they are 2, 5, 1
  // and 4, so the next left turn fills slot 4 and empties slot 1.
  leftIndex = Wrap(leftIndex + d, n);
  rightInd = Wrap(rightInd + d, n);
  leftIndex2 = Wrap(leftIndex2 + d, n);
  rightInd2 = Wrap(rightInd2 + d, n);
  ManageDrone();
}

// --- Prices -----------------------------------------------------------------------------------

void MachineController::UpdatePrices() {
  Show(priceBlock, false);
  if (GameDatasGorvane* d = Record()) {
    for (MachineHandsData& h : d->machineHandData) {
      // A hand paid in full is unlocked here whatever paid for it, so the display below shows the
      // state after any payment.
      if (catalogue::Remaining(h) <= 0) h.isUnlocked = true;
    }
  }
  MachineHandsData* h = Front();
  if (!h) return;
  if (h->isUnlocked) {
    Show(lockPlane, false);
    Paint(leftEquipMesh, defaulthEquipMat1);
    Paint(rightEquipMesh, defaulthEquipMat2);
    Paint(depositButtonMesh, boltDepositUpgradeMat);
    // The deposit button stays for an unlocked hand that is not golden, because pressing it then
    // opens the golden offer; level 2 leaves it out.
    Show(depositButton, !(LevelIndex() == 2 || h->isUpgraded));
    fillAmount = 0;
  } else {
    Paint(depositButtonMesh, boltDepositDefaulthMat);
    Show(depositButton, true);
    Show(priceBlock, true);
    Paint(leftEquipMesh, noEquipMat);
    Paint(rightEquipMesh, noEquipMat);
    if (priceText) priceText->SetText(std::to_string(static_cast<long>(std::nearbyint(catalogue::Remaining(*h)))));
    fillAmount = catalogue::PaidFraction(*h);
  }
  ShowFill();
}

// --- Deposit ----------------------------------------------------------------------------------

void MachineController::UpgradeButtonClicked(engine::Renderer* /*skinnedMesh*/) {
  // Section 2 of the lesson is the equip, so paying is refused during it.
  if (butonClicked || droneFill || (isTutorialActive && currentTutorialSection == 2) || !isSetUp_) return;
  GameDatasGorvane* d = Record();
  if (!d) return;
  // The wallet may have changed since the copy was taken (a drone's gift, an offer): pay from it
  // as it is now, so nothing written meanwhile is overwritten.
  totalPrice = d->boltCount;
  d->machineUnlockTutorialShownCount += 1;
  Trigger(unlockButtonAnimator, "Hold");
  Trigger(lockPlaneAnimator, "Upgrade");
  Trigger(priceIconAnimator, "Scale");
  if (VibrationController* v = VibrationController::instance(GetEngine())) {
    v->ContinuousHaptics(0.3f, 0.3f, 30.0f);
    haptic_ = true;
  }
  // Set before the first step, since DepositStep clears it when the hand unlocks or the wallet
  // runs dry. The stream also starts first, to copy the wallet and fill as they are before paying.
  unlockBtnClicked = true;
  StartBoltStream();
  DepositStep(true);
}

void MachineController::DepositStep(bool fromPress) {
  GameDatasGorvane* d = Record();
  MachineHandsData* h = Front();
  if (!d || !h || h->isUnlocked) {
    unlockBtnClicked = false;
    return;
  }
  auto& ledger = GetEngine().Service<BoltLedger>();
  const int hand = static_cast<int>(h->type);
  const int price = h->buyPrice;
  // Never more than the hand still needs: the wallet keeps the change.
  float step = static_cast<float>(price / 100);
  // A price of 500 makes the step 5, so 100 steps pay it while the bar grows by 0.01 each; with 3
  // still to pay the step shrinks to 3.
  step = std::min(step, std::max(0.0f, static_cast<float>(price) - h->amountSpendPrice));
  float paidNow = step;
  totalPrice -= step;
  if (totalPrice <= 0) {
    // With 3 bolts and a step of 5, totalPrice falls to -2 and paidNow becomes 5 - 2 = 3, exactly
    // what was there.
    paidNow += totalPrice;  // the part the wallet did not cover is not paid in
    totalPrice = 0;
  }
  // A wallet below zero makes paidNow negative; the floor keeps that from taking the hand's paid
  // amount under 0.
  paidNow = std::max(paidNow, -h->amountSpendPrice);
  if (paidNow != 0) {
    // Both bookings use the same amount with opposite signs, so what the wallet gives is what the
    // hand gets.
    ledger.Hand(*d, hand, paidNow, BoltCause::MachineDeposit);
    ledger.Wallet(*d, -paidNow, BoltCause::MachineDeposit);
  }
  if (h->amountSpendPrice < 0) ledger.SetHand(*d, hand, 0, BoltCause::MachineDeposit);
  fillAmount = std::min(1.0f, fillAmount + 0.01f);
  ShowFill();
  // h points into the record, so this already counts the step just booked. The text stays at 1 or
  // more while paying; UnlockEffects writes the 0.
  const float remaining = static_cast<float>(price) - h->amountSpendPrice;
  if (priceText) priceText->SetText(std::to_string(static_cast<long>(std::max(remaining, 1.0f))));
  // The wallet is kept to whole bolts, 12.7 becoming 12, under its own cause so that the ledger
  // can tell the dropped fraction from a payment. totalPrice is then read back so both agree.
  ledger.SetWallet(*d, std::trunc(totalPrice), BoltCause::Truncation);
  totalPrice = d->boltCount;
  RefreshCounter();
  if (price > 0 && remaining / static_cast<float>(price) <= 0.4f && LevelIndex() != 2 && !droneDowned) ManageDrone();
  // A rest of up to 1 counts as paid. This is tested before the empty wallet, so a last bolt that
  // does both unlocks the hand.
  if (remaining <= 1 && !h->isUnlocked) {
    Unlock(fromPress);
  } else if (totalPrice <= 0) {
    StopSounds();
    Trigger(priceIconAnimator, "Idle");
    StopHaptic();
    unlockBtnClicked = false;
    touchUpTimer = 0;
  }
}

void MachineController::UpgradeButtonUp(engine::Renderer* /*skinnedMesh*/) {
  Event("UpgradeButtonUp");
  Trigger(unlockButtonAnimator, "Idle");
  // While "Unlock" is set the lock plane is busy with its unlocking animation, so it is not sent
  // back to "Idle".
  if (lockPlaneAnimator && !lockPlaneAnimator->GetBool("Unlock")) lockPlaneAnimator->SetTrigger("Idle");
  After(0.5f, [this] {
    if (!unlockBtnClicked) StopSounds();
  });
  Trigger(priceIconAnimator, "Idle");
  StopHaptic();
  unlockBtnClicked = false;
  touchUpTimer = 0;
  // With an empty wallet the stream is left to reach its own end in StreamBolt.
  if (totalPrice > 0) stopMoveBolt = true;
}

void MachineController::Update() {
  const float dt = GetEngine().GetTime().deltaTime;
  // One step a frame while held, so at 60 frames a second a full price takes about 1.7 s. The
  // press itself has already made the first step.
  if (unlockBtnClicked) DepositStep(false);
  touchUpTimer += dt;
  if (!unlockBtnClicked && upgradeSoundIsPlay && touchUpTimer >= 2.0f) StopSounds();
  // The 3D bolt stream runs in real time, one bolt per 0.02 s.
  if (!stopMoveBolt) {
    streamTimer_ += GetEngine().GetTime().unscaledDeltaTime;
    // A frame of 0.05 s sends two bolts and carries 0.01 s over, so the rate does not depend on
    // the frame rate. StreamBolt can set stopMoveBolt, hence the test in the loop.
    while (streamTimer_ >= 0.02f && !stopMoveBolt) {
      streamTimer_ -= 0.02f;
      StreamBolt();
    }
  }
}

void MachineController::StartBoltStream() {
  stopMoveBolt = false;
  // The stream counts on copies of its own; it shows the payment and never touches the wallet.
  totalPriceMoveBolt = totalPrice;
  boltFillAmount = fillAmount;
  streamTimer_ = 0;
}

void MachineController::StreamBolt() {
  if (boltFillAmount >= 1 || totalPriceMoveBolt <= 0) {
    stopMoveBolt = true;
    return;
  }
  // Uses DepositStep's 0.01 and hundredth of the price, so the stream ends after about as many
  // bolts as steps. The counts move before the pool is checked, so it ends without a pool too.
  boltFillAmount += 0.01f;
  totalPriceMoveBolt -= static_cast<float>(HandBuyPrice() / 100);
  if (spawnedBolts.empty()) return;
  boltIndex = Wrap(boltIndex, static_cast<int>(spawnedBolts.size()));
  BoltMove3D* bolt = spawnedBolts[static_cast<size_t>(boltIndex)].Get();
  boltIndex = (boltIndex + 1) % static_cast<int>(spawnedBolts.size());
  if (!bolt) return;
  if (boltStartPoint) bolt->GetTransform().SetPosition(boltStartPoint->GetTransform().Position());
  // A pooled bolt may still carry an earlier run's state, so position, target and owner are set
  // again before Move.
  bolt->target = boltMovePoint;
  bolt->machineController = this;
  bolt->GetObject().SetActive(true);
  bolt->Move();
  activedBoltCount += 1;
}

void MachineController::UpdateBoltThenMoveBolt() {
  if (IsUnlocked()) return;
  if (!upgradeSoundIsPlay) Sound(2);
  // Takes back what StreamBolt added. The floor at 0 absorbs an extra call, and the last bolt ends
  // the sound.
  activedBoltCount = std::max(0, activedBoltCount - 1);
  if (activedBoltCount == 0) StopSounds();
}

void MachineController::Unlock(bool /*fromPress*/) {
  // An unlock on a press's first step goes on exactly as one from a held frame: on levels 1
  // and 2 the buttons come back and the equip hint shows, above them the golden offer opens.
  SetIsUnlocked(true);
  // In the lesson the unlock closes the paying section; the equip items, hidden until now, come
  // back for the second one.
  if (isTutorialActive && currentTutorialSection == 1) {
    currentTutorialSection = 2;
    Show(tutorial_Unlock, false);
    ShowAll(equipItems, true);
  }
  StopHaptic();
  DroneUp();
  StopSounds();
  UnlockEffects(false);
  // Taken once, so the later steps go by the level of the unlock. Above level 2 UnlockEffects
  // finishes at 2.0 s and the offer opens at 2.5 s, and stopButtonClick stays set until that offer
  // is answered.
  const int level = LevelIndex();
  After(2.5f, [this, level] {
    if (level > 2) {
      OpenGoldenHandOffer();
      return;
    }
    stopButtonClick = false;
    After(1.0f, [this, level] {
      if (level != 2) return;
      Show(unlockCanvas, false);
      Show(machineHandRawImage, true);
      Show(tutorial_Equip, true);
      Show(youCanEquip, true);
    });
  });
}

void MachineController::UnlockEffects(bool goldenOffer) {
  Show(unlockCanvas, true);
  Done(false);
  Show(priceBlock, false);
  fillAmount = 0;
  ShowFill();
  // Makes MachineButtonClicker::Press refuse the 3D buttons; the callers release it when their own
  // sequence ends. With unlockBtnClicked cleared, Update also stops paying.
  stopButtonClick = true;
  unlockBtnClicked = false;
  touchUpTimer = 0;
  Trigger(priceIconAnimator, "Idle");
  if (priceText) priceText->SetText("0");
  if (lockPlaneAnimator) lockPlaneAnimator->SetBool("Unlock", true);
  (void)goldenOffer;
  // The reveal comes after 1.5 s and the rest at 2.0 s, or at 4.0 s on level 2.
  After(1.5f, [this] {
    Show(machineHandRawImage, false);
    Show(lockPlane, false);
    Trigger(unlockedAnimator, "UnlockAnim");
    StopSounds();
    Sound(102);
    Event(std::string(HandName(currentHandEnum)) + "_Unlocked");
    After(LevelIndex() == 2 ? 2.5f : 0.5f, [this] {
      if (lockPlaneAnimator) lockPlaneAnimator->SetBool("Unlock", false);
      SetIsUnlocked(true);
      droneFill = false;
      butonClicked = false;
      ManageDrone();
      UpdatePrices();
    });
  });
}

// --- Equip ------------------------------------------------------------------------------------

void MachineController::LeftEquipButtonClicked(engine::Renderer* skinnedMesh) { Equip(true, skinnedMesh); }
void MachineController::RightEquipButtonClicked(engine::Renderer* skinnedMesh) { Equip(false, skinnedMesh); }

void MachineController::Equip(bool left, engine::Renderer* skinnedMesh) {
  StopSounds();
  if (!isSetUp_ || (isTutorialActive && currentTutorialSection == 1)) return;
  if (!IsUnlocked()) return;  // only an unlocked front hand goes onto an arm
  EndTutorial();
  Event(left ? "MachineLeftEquipButtonClicked" : "MachineRightEquipButtonClicked");
  if (GameDatasGorvane* d = Record()) d->machineEquipTutorialShownCount += 1;
  equipIsEnabled = true;
  PressAnimation(skinnedMesh);
  Sound(6);
  Haptic(false);
  Show(left ? equipLeftHandPar : equipRightHandPar, true);
  Show(left ? equipLeftHandParDrask : equipRightHandParDrask, true);

  // A reference to the member, so the swap below serves both arms. With Regular on the arm and
  // Laser in front, Laser's place in the list and its slot get Regular, and the arm gets Laser.
  HandEnums& armHand = left ? leftEquipEnum : rightEquipEnum;
  const HandEnums old = armHand;
  const HandEnums incoming = currentHandEnum;
  MachinePoints* front = Slot(currentBlendInd);
  std::vector<HandEnums>& hands = Hands();
  if (auto it = std::find(hands.begin(), hands.end(), incoming); it != hands.end()) *it = old;
  armHand = incoming;
  if (front) front->ShowHand(old);
  currentHandEnum = old;
  if (PlayerPoints* path = PlayerPoints::Instance(GetEngine())) {
    if (left) {
      path->LeftHandGoMachine(static_cast<int>(incoming));
    } else {
      path->RightHandGoMachine(static_cast<int>(incoming));
    }
  }
  GoldenLook();

  Sound(4);
  auto& tw = GetEngine().Tweens();
  if (upgradeBody) {
    engine::Ref<engine::Renderer> body = upgradeBody;
    // Loops without end; only the Kill of "Upgrade1" 1.2 s later stops it, and the weight is then
    // put back to 0.
    tw.To<float>(
          this, [body] { return body ? body->GetBlendShapeWeight(0) : 0.0f; },
          [body](float w) {
            if (body) body->SetBlendShapeWeight(0, w);
          },
          70.0f, 0.1f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId("Upgrade1");
  }
  // The arm's id reaches the record at 0.8 s, and equipIsEnabled holds back the buttons' bound
  // handlers until 1.2 s, so another equip cannot start from a button in between.
  After(0.8f, [this, left] {
    if (GameDatasGorvane* d = Record()) {
      if (left) {
        d->leftHandId = static_cast<int>(leftEquipEnum);
      } else {
        d->rightHandId = static_cast<int>(rightEquipEnum);
      }
    }
    After(0.4f, [this] {
      GetEngine().Tweens().Kill("Upgrade1");
      if (upgradeBody) upgradeBody->SetBlendShapeWeight(0, 0);
      if (MachinePoints* f = Slot(currentBlendInd)) currentHandEnum = f->currenHand;
      UpdatePrices();
      equipIsEnabled = false;
    });
  });
}

// --- Tutorial ---------------------------------------------------------------------------------

void MachineController::MachineTutorial() {
  // The lesson ends only with an unlock and an equip. A front hand that is already unlocked,
  // or one the wallet cannot finish (the drone does not come on level 2), would leave the
  // player at the machine with Done hidden for good: that visit goes without the lesson.
  const MachineHandsData* front = Front();
  const GameDatasGorvane* d = Record();
  // The margin of 1 matches DepositStep, which unlocks with up to 1 left: 299 bolts are enough for
  // a rest of 300.
  if (!front || front->isUnlocked || !d || d->boltCount < catalogue::Remaining(*front) - 1) {
    Log().Info("MachineController: the wallet cannot finish the front hand; this visit goes without the machine's lesson");
    return;
  }
  for (const auto& o : partsForGray) {
    if (!o) continue;
    if (auto* r = o->GetComponent<engine::Renderer>(); r && grayMat) r->SetMaterial(grayMat);
  }
  // The equip items come back in Unlock and the left and right ones in EndTutorial, so each
  // section shows only what it needs.
  ShowAll(equipItems, false);
  ShowAll(leftRightItems, false);
  Show(tutorial_Equip, false);
  Show(tutorial_Unlock, true);
  isTutorialActive = true;
  currentTutorialSection = 1;
  Done(false);
}

void MachineController::EndTutorial() {
  // Equip calls this on each equip, so without a lesson it must leave Done and the items alone.
  if (!isTutorialActive) return;
  for (const auto& o : partsForGray) {
    if (!o) continue;
    if (auto* r = o->GetComponent<engine::Renderer>(); r && normalMat) r->SetMaterial(normalMat);
  }
  ShowAll(leftRightItems, true);
  Show(tutorial_Equip, false);
  Show(tutorial_Unlock, false);
  isTutorialActive = false;
  currentTutorialSection = 1;
  Done(true);
}

// --- Golden offers ----------------------------------------------------------------------------

void MachineController::OpenGoldenHandOffer() {
  Show(youCanEquip, false);
  if (goldenHandSpawnPoint) {
    // The enum's number picks the prefab. A negative value becomes a huge size_t and fails the
    // bounds test, so the offer then opens without a model.
    const size_t i = static_cast<size_t>(currentHandEnum);
    if (i < goldenHandOfferPrefabs.size() && goldenHandOfferPrefabs[i]) {
      GetEngine().Service<engine::Resources>().Instantiate(goldenHandOfferPrefabs[i].Get(), &goldenHandSpawnPoint->GetTransform());
    }
  }
  stopButtonClick = true;
  Show(goldenHandOfferPanel, true);
  Done(false);
}

void MachineController::OpenGoldenHandMachineOffer() {
  if (goldenHandOfferPanelMachine && goldenHandOfferPanelMachine->ActiveSelf()) return;
  Show(youCanEquip, false);
  Done(false);
  if (goldenHandSpawnPointMachine) {
    const size_t i = static_cast<size_t>(currentHandEnum);
    if (i < goldenHandOfferPrefabs.size() && goldenHandOfferPrefabs[i]) {
      GetEngine().Service<engine::Resources>().Instantiate(goldenHandOfferPrefabs[i].Get(),
                                                           &goldenHandSpawnPointMachine->GetTransform());
    }
  }
  stopButtonClick = true;
  Show(goldenHandOfferPanelMachine, true);
}

namespace {
void HideChildren(const engine::Ref<engine::Object>& parent) {
  if (!parent) return;
  engine::Transform& t = parent->GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    if (engine::Transform* c = t.GetChild(i)) c->GetObject().SetActive(false);
  }
}
}  // namespace

RewardedVideo MachineController::GoldenOfferVideo(const char* clickEvent, const char* clickEvent2, const char* placement,
                                                  const char* place) {
  const std::string level = AnalyticsEvents::LevelIdText(LevelIndex());
  AnalyticsEvents::Send(GetEngine(), clickEvent, {{"levelId", level}});
  AnalyticsEvents::Send(GetEngine(), clickEvent2, {{"levelId", level}});
  placementType = placement;
  // Only prepared here: the callers add their rewarded step and then call Show. A video that is
  // not ready and one that fails give the same message.
  RewardedVideo v;
  v.placement = placementType;
  v.place = place;
  v.placeParams = {{"levelId", level}};
  v.generalParams = RewardedVideo::LevelAndPlace(level, v.place);
  auto toast = [this] {
    if (auto* ui = GetEngine().FindObjectOfType<UIManagerGorvane>(true)) ui->ShowImportantMessage(kNotReady);
  };
  v.notReady = toast;
  v.failed = toast;
  v.started = [this] {
    if (auto* ui = GetEngine().FindObjectOfType<UIManagerGorvane>(true)) ui->HideBannerTirnel();
  };
  return v;
}

void MachineController::GoldenHandAdClicked() {
  Trigger(unlockedAnimator, "UnlockAnimIdle");
  RewardedVideo v = GoldenOfferVideo("RV_clicked_golden_hand", "GoldenHandClick", "R_GoldenHand", "GoldenHand");
  // Of the video's outcomes only the reward closes the panel. After a failure it stays open with
  // stopButtonClick set, and the player can try again or decline.
  v.rewarded = [this] {
    if (GameDatasGorvane* d = Record()) GameDatasGorvane::CountSlot(d->rewardedWatchCounts, LevelIndex()) += 1;
    HideChildren(goldenHandSpawnPoint);
    SetIsUpgraded(true);
    Show(goldenHandOfferPanel, false);
    GoldenLook();
    stopButtonClick = false;
    GetEngine().Tweens().DelayedCall(this, 0.0f, [this] {
      Done(true);
      Show(depositButton, false);
      Show(youCanEquip, true);
      Show(machineHandRawImage, true);
    });
  };
  v.Show(GetEngine(), this);
}

void MachineController::GoldenHandNoThanksClicked() {
  Show(goldenHandOfferPanel, false);
  Show(machineHandRawImage, true);
  Trigger(unlockedAnimator, "UnlockAnimIdle");
  Show(youCanEquip, true);
  HideChildren(goldenHandSpawnPoint);
  stopButtonClick = false;
  if (LevelIndex() != 2) Done(true);
}

void MachineController::GoldenHandMachineAdClicked() {
  RewardedVideo v = GoldenOfferVideo("RV_clicked_golden_hand_machine", "GoldenHandMachineClick", "R_GoldenHandMachine",
                                    "GoldenHandMachine");
  v.rewarded = [this] {
    if (GameDatasGorvane* d = Record()) GameDatasGorvane::CountSlot(d->rewardedWatchCounts, LevelIndex()) += 1;
    HideChildren(goldenHandSpawnPointMachine);
    SetIsUpgraded(true);
    Show(goldenHandOfferPanelMachine, false);
    // Unlike the other offer, this one replays UnlockEffects, so the buttons stay blocked until
    // the 4 s step; the golden material goes on at 2 s, after the reveal at 1.5 s.
    stopButtonClick = true;
    UnlockEffects(true);
    After(2.0f, [this] { GoldenLook(); });
    After(4.0f, [this] {
      Trigger(unlockedAnimator, "UnlockAnimIdle");
      stopButtonClick = false;
      Show(machineHandRawImage, true);
      Show(youCanEquip, true);
      Done(true);
    });
  };
  v.Show(GetEngine(), this);
}

void MachineController::GoldenHandMachineNoThanksClicked() {
  Show(goldenHandOfferPanelMachine, false);
  Trigger(unlockedAnimator, "UnlockAnimIdle");
  Show(machineHandRawImage, true);
  Show(youCanEquip, true);
  HideChildren(goldenHandSpawnPointMachine);
  stopButtonClick = false;
  // Outside level 2 a running lesson keeps Done hidden.
  if (LevelIndex() == 2 || !isTutorialActive) Done(true);
}

bool MachineController::OnButtonCall(const engine::ui::ButtonCall& call) {
  // Only the offers' interface buttons are handled here; the 3D buttons reach the machine through
  // MachineButtonClicker::Run.
  if (call.method == "GoldenHandAdClicked") {
    GoldenHandAdClicked();
  } else if (call.method == "GoldenHandNoThanksClicked") {
    GoldenHandNoThanksClicked();
  } else if (call.method == "GoldenHandMachineAdClicked") {
    GoldenHandMachineAdClicked();
  } else if (call.method == "GoldenHandMachineNoThanksClicked") {
    GoldenHandMachineNoThanksClicked();
  } else {
    return false;
  }
  return true;
}

// --- Fields -----------------------------------------------------------------------------------

void MachineController::Fields(engine::FieldVisitor& v) {
  v.Field("pointCount", pointCount);
  v.Field("machinePoints", machinePoints);
  v.Field("rotateTransform", rotateTransform);
  v.Field("boltTemplates", boltTemplates);
  v.Field("boltMovePoint", boltMovePoint);
  v.Field("boltStartPoint", boltStartPoint);
  v.Field("goldenDroneStartPoint", goldenDroneStartPoint);
  v.Field("goldenDroneDownPoint", goldenDroneDownPoint);
  v.Field("goldenDroneUpPoint", goldenDroneUpPoint);
  v.Field("goldenDroneDropPoint", goldenDroneDropPoint);
  v.Field("playerBase", playerBase);
  v.Field("lockPlane", lockPlane);
  v.Field("lockPlaneAnimator", lockPlaneAnimator);
  v.Field("unlockButtonAnimator", unlockButtonAnimator);
  v.Field("priceIconAnimator", priceIconAnimator);
  v.Field("unlockedAnimator", unlockedAnimator);
  v.Field("priceBlock", priceBlock);
  v.Field("priceText", priceText);
  v.Field("upgradeFill", upgradeFill);
  v.Field("fillBar", fillBar);
  v.Field("machineCanvas", machineCanvas);
  v.Field("depositButton", depositButton);
  v.Field("depositButtonMesh", depositButtonMesh);
  v.Field("leftEquipMesh", leftEquipMesh);
  v.Field("rightEquipMesh", rightEquipMesh);
  v.Field("upgradeBody", upgradeBody);
  v.Field("upgradedMat", upgradedMat);
  v.Field("noEquipMat", noEquipMat);
  v.Field("defaulthEquipMat1", defaulthEquipMat1);
  v.Field("defaulthEquipMat2", defaulthEquipMat2);
  v.Field("boltDepositUpgradeMat", boltDepositUpgradeMat);
  v.Field("boltDepositDefaulthMat", boltDepositDefaulthMat);
  v.Field("grayMat", grayMat);
  v.Field("normalMat", normalMat);
  v.Field("partsForGray", partsForGray);
  v.Field("equipItems", equipItems);
  v.Field("leftRightItems", leftRightItems);
  v.Field("tutorial_Equip", tutorial_Equip);
  v.Field("tutorial_Unlock", tutorial_Unlock);
  v.Field("unlockCanvas", unlockCanvas);
  v.Field("youCanEquip", youCanEquip);
  v.Field("machineHandRawImage", machineHandRawImage);
  v.Field("goldenHandOfferPanel", goldenHandOfferPanel);
  v.Field("goldenHandOfferPanelMachine", goldenHandOfferPanelMachine);
  v.Field("goldenHandSpawnPoint", goldenHandSpawnPoint);
  v.Field("goldenHandSpawnPointMachine", goldenHandSpawnPointMachine);
  v.Field("goldenHandOfferPrefabs", goldenHandOfferPrefabs);
  v.Field("equipLeftHandPar", equipLeftHandPar);
  v.Field("equipLeftHandParDrask", equipLeftHandParDrask);
  v.Field("equipRightHandPar", equipRightHandPar);
  v.Field("equipRightHandParDrask", equipRightHandParDrask);
  // Setup clears these three, so a value set through the visitor before it lasts only until then.
  v.Field("butonClicked", butonClicked);
  v.Field("droneFill", droneFill);
  v.Field("lockDoneButton", lockDoneButton);
}

}  // namespace game
