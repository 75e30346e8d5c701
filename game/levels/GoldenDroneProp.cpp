/*
 * Runs two separate video offers. In a level, GoldenDroneTrigger stops the time and asks, and
 * GoldenDroneAfterAd later breaks the drone and pays the wallet. At the machine, a tap or a strike
 * raises machineDroneClick and enters ShowRewardedTirnel; a reward passes through RewardedOnce to
 * GoldenDroneMachineAfterAd, a chain of nested delayed calls that opens one gift.
 * machineDroneClick keeps a second machine offer out, while offerRewarded_ tells the closing of
 * the video whether a reward routine still needs that flag.
 */
#include "game/levels/GoldenDroneProp.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/Barrow.h"
#include "game/levels/BoltMove3D.h"
#include "game/levels/GoldenDroneBoltPiecesController.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/meta/BoltLedger.h"
#include "game/meta/MachineController.h"
#include "game/screens/RewardedVideo.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
constexpr const char* kNotReady = "AD IS NOT READY!";

UIManagerGorvane* Ui(engine::Engine& e) { return e.FindObjectOfType<UIManagerGorvane>(true); }
void StopSounds(engine::Engine& e) {
  if (auto* noise = e.FindObjectOfType<MakeNoiseGorvane>()) noise->StopAllSounds();
}
}  // namespace

MachineController* GoldenDroneProp::Machine() {
  // Searches only while the reference is empty, so a machine set beforehand is used as it is and a
  // failed search is repeated at the next call.
  if (!machineController) machineController = GetEngine().FindObjectOfType<MachineController>(true);
  return machineController.Get();
}

std::string GoldenDroneProp::LevelId() {
  ZefkoPrefabGorvane* hub = GetEngine().FindObjectOfType<ZefkoPrefabGorvane>(true);
  return AnalyticsEvents::LevelIdText(hub ? hub->currentLevelInd : 0);
}

engine::Object* GoldenDroneProp::GiftHolder(int index) const {
  if (index < 0 || index >= static_cast<int>(giftBoxHoldersInMachine.size())) return nullptr;
  return giftBoxHoldersInMachine[static_cast<size_t>(index)].Get();
}

int GoldenDroneProp::GiftCount() const {
  // Taking the smaller count keeps an index below the result inside the holder list. The particle
  // and animator lists aren't covered and need their own size checks.
  return std::min(static_cast<int>(giftBoxHoldersInMachine.size()), MachineController::kDroneGifts);
}

const std::vector<engine::Ref<BoltMove3D_Drone>>& GoldenDroneProp::BoltSet(int index) const {
  switch (index) {
    case 1: return boltPieces1;
    case 2: return boltPieces2;
    case 3: return boltPieces3;
    case 4: return boltPieces4;
    case 5: return boltPieces5;
    case 6: return boltPieces6;
    default: return boltPieces;
  }
}

void GoldenDroneProp::SetBobbing(bool on) {
  // Only the change from off to on restarts the phase; a repeated "on" leaves a running bob
  // undisturbed.
  if (on && !bobbing_) {
    rest_ = GetTransform().Position();
    bobTime_ = 0;
  }
  bobbing_ = on;
}

void GoldenDroneProp::Update() {
  // A slow bob of the drone's body around where its tweens put it.
  if (!bobbing_ || !goldenDroneMachine) return;
  bobTime_ += GetEngine().GetTime().deltaTime;
  // Only the local position is written, so tweens of the drone's own transform keep their effect.
  // One swing takes 2π / 2.5, about 2.5 s; at 0.63 s the sine is near 1 and the body is 0.08 up.
  goldenDroneMachine->GetTransform().SetLocalPosition({0, 0.08f * std::sin(bobTime_ * 2.5f), 0});
}

void GoldenDroneProp::ShowOffer(bool isPart, float offeredPrice) {
  if (isPart) {
    if (machineDroneBoltOfferWithoutBoltIconGO) machineDroneBoltOfferWithoutBoltIconGO->SetActive(false);
    // The cast drops the fraction, so 149.9 is shown as 149; to_string on the float itself would
    // print six decimals.
    if (machineDroneBoltOffer) machineDroneBoltOffer->SetText(std::to_string(static_cast<long>(offeredPrice)));
    if (machineDroneBoltOfferGO) machineDroneBoltOfferGO->SetActive(true);
  } else {
    if (machineDroneBoltOfferGO) machineDroneBoltOfferGO->SetActive(false);
    if (machineDroneBoltOfferWithoutBoltIconGO) machineDroneBoltOfferWithoutBoltIconGO->SetActive(true);
  }
}

void GoldenDroneProp::HideOffer() {
  if (machineDroneBoltOfferGO) machineDroneBoltOfferGO->SetActive(false);
  if (machineDroneBoltOfferWithoutBoltIconGO) machineDroneBoltOfferWithoutBoltIconGO->SetActive(false);
}

// --- In-level drone ---------------------------------------------------------------------------

void GoldenDroneProp::GoldenDroneTrigger() {
  if (isRewarded_) return;
  engine::Engine& e = GetEngine();
  // The arm's pick and its strike both ask; one question is enough.
  ManagerJX* asking = ManagerJX::Instance(e);
  // Both signs are needed: the time stands still and the drone on record is this one. Once the
  // time runs again, the same drone may ask anew.
  if (e.TimeScale() == 0 && asking && asking->clickedDroneBarrow.Get() == GetObject().GetComponent<Barrow>()) return;
  Log().Info("Reklam goster");
  AnalyticsEvents::Send(e, "GoldenDroneClickedInGame", {{"levelId", LevelId()}});
  if (ManagerJX* builder = ManagerJX::Instance(e)) builder->clickedDroneBarrow = GetObject().GetComponent<Barrow>();
  if (UIManagerGorvane* ui = Ui(e)) ui->ShowAreYouSurePopup();
  e.SetTimeScale(0);
  if (PlayerPoints* path = PlayerPoints::Instance(e)) path->StopAllEnemy();
}

void GoldenDroneProp::GoldenDroneAfterAd() {
  // A video's reward may be reported twice: the drone's bolts are paid once.
  if (isRewarded_) {
    Log().Warning("GoldenDroneProp: a second reward for a drone already paid is ignored");
    return;
  }
  isRewarded_ = true;
  engine::Engine& e = GetEngine();
  auto& tw = e.Tweens();
  if (giftBoxParticleInGame) giftBoxParticleInGame->SetActive(true);
  // Stays empty when the holder or its first child is missing; the steps below test it, and the
  // wallet is paid all the same.
  engine::Ref<engine::Object> bolts;
  if (giftBoxHolderInGame) {
    if (engine::Transform* box = giftBoxHolderInGame->GetTransform().GetChild(1)) box->GetObject().SetActive(false);
    if (engine::Transform* b = giftBoxHolderInGame->GetTransform().GetChild(0)) bolts = &b->GetObject();
  }
  if (goldenDroneAnimator) {
    if (auto* a = goldenDroneAnimator->GetComponent<engine::Animator>()) a->SetTrigger("Hit");
  }
  // Done before the bolts are detached, so bodies below them are released too if the holder hangs
  // under the drone. Clearing isTrigger lets the loose parts collide instead of passing through
  // things.
  for (engine::Rigidbody* rb : GetObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
    rb->isKinematic = false;
    if (auto* box = rb->GetObject().GetComponent<engine::BoxCollider>()) box->isTrigger = false;
  }
  if (bolts) bolts->GetTransform().SetParent(nullptr, true);
  // The timings depend on each other. The drone leaves at 1.5 s and is destroyed with the bolts 2
  // s later, at 3.5 s; the bolts start for the target at 2.0 s and need at most 0.7 s, so they
  // arrive by 2.7 s.
  tw.DelayedCall(this, 1.5f, [this, bolts] { FlyOff(bolts); });
  engine::Ref<engine::Object> target = boltCollectPoint;
  if (!target) {
    if (auto* om = e.FindObjectOfType<ObjectManagerNew>(true)) target = om->boltCollectPoint;
  }
  // Captures the engine and two references but not this, because the call may run after the drone
  // has been destroyed.
  auto pay = [ep = &e, bolts, target] {
    if (bolts && target) {
      const engine::Vec3 to = target->GetTransform().Position();
      for (int i = 0; i < bolts->GetTransform().ChildCount(); ++i) {
        if (engine::Transform* c = bolts->GetTransform().GetChild(i)) {
          ep->Tweens().Move(*c, to, ep->Rng().Range(0.3f, 0.7f)).SetEase(engine::Ease::Linear);
        }
      }
    }
    // The flight above is only for show: the whole gift of 500 is credited in one sum, whatever
    // the number of bolts and even if none are left to fly.
    ZefkoPrefabGorvane* hub = ep->FindObjectOfType<ZefkoPrefabGorvane>(true);
    if (hub && hub->gameData) {
      ep->Service<BoltLedger>().Wallet(*hub->gameData, static_cast<float>(kInLevelGift), BoltCause::DroneGift);
    }
    if (UIManagerGorvane* ui = Ui(*ep)) ui->UpdateBoltCountText();
  };
  // The gift is paid even when the drone is gone before its bolts fly (the level ended).
  if (ZefkoPrefabGorvane* hub = e.FindObjectOfType<ZefkoPrefabGorvane>(true)) {
    tw.DelayedCall(hub, 2.0f, pay);
  } else {
    tw.DelayedCall(this, 2.0f, pay);
  }
}

// The destination is fixed when the call is made: 4 ahead, 4 to the left and 3 up, about 6.4 units
// in 2 s. Both objects live until the move completes, and alsoDestroy may be empty or already gone
// by then.
void GoldenDroneProp::FlyOff(engine::Ref<engine::Object> alsoDestroy) {
  engine::Transform& t = GetTransform();
  const engine::Vec3 to = t.Position() + t.Forward() * 4.0f - t.Right() * 4.0f + t.Up() * 3.0f;
  GetEngine().Tweens().Move(t, to, 2.0f).OnComplete([this, alsoDestroy] {
    if (alsoDestroy) GetEngine().Destroy(alsoDestroy.Get());
    GetEngine().Destroy(&GetObject());
  });
}

// --- Machine drone ----------------------------------------------------------------------------

void GoldenDroneProp::GoldenDroneMachineClickOutSide() {
  if (machineDroneClick) return;
  MachineController* m = Machine();
  // With no machine found the offer still runs; GoldenDroneMachineAfterAd then logs the missing
  // gift and ends it.
  if (m && !m->DroneOfferDue()) return;
  // Raised before anything else happens, so a further tap or strike returns at the first test
  // until the offer ends.
  machineDroneClick = true;
  engine::Engine& e = GetEngine();
  StopSounds(e);
  e.SetTimeScale(0);
  if (PlayerPoints* path = PlayerPoints::Instance(e)) path->StopAllEnemy();
  Log().Info("Reklam goster2");
  AnalyticsEvents::Send(e, "GoldenDroneClickedMachine", {{"levelId", LevelId()}});
  placementType = "R_GoldenDroneClickedMachine";
  ShowRewardedTirnel();
}

void GoldenDroneProp::GoldDroneMachineTrigger() {
  // A strike runs the same offer as a tap (without the pause), so it obeys the same gate: two
  // offers never run at once.
  if (machineDroneClick) return;
  MachineController* m = Machine();
  if (m && !m->DroneOfferDue()) return;
  machineDroneClick = true;
  engine::Engine& e = GetEngine();
  StopSounds(e);
  Log().Info("Reklam goster");
  AnalyticsEvents::Send(e, "RV_clicked_golden_drone", {{"levelId", LevelId()}});
  AnalyticsEvents::Send(e, "GoldenDroneClickedMachine", {{"levelId", LevelId()}});
  placementType = "R_GoldenDroneClickedMachine";
  ShowRewardedTirnel();
}

// Sets the scale to 1 rather than to an earlier value. A rewarded video can come here twice, from
// its closing and from RewardedOnce, and an offer started by a strike comes here too although it
// never paused.
void GoldenDroneProp::Resume() {
  engine::Engine& e = GetEngine();
  e.SetTimeScale(1);
  if (PlayerPoints* path = PlayerPoints::Instance(e)) path->PlayAllEnemy();
}

void GoldenDroneProp::ShowRewardedTirnel() {
  // The common rewarded flow, except that every outcome (not ready, failed, closed, rewarded)
  // acts 0.6 s after it arrives, its events included: the game is paused by the tap, and the
  // drone lets the video's screen go before anything moves again.
  engine::Engine& e = GetEngine();
  const std::string placement = "R_GoldenDroneClickedMachine";
  const std::string place = "GoldenDroneClickedMachine";
  const std::string level = LevelId();
  const engine::AnalyticsParams placeParams{{"levelId", level}};
  const engine::AnalyticsParams generalParams = RewardedVideo::LevelAndPlace(level, place);
  engine::Engine* ep = &e;
  // Sends each event twice: "RewardedAdReady" goes out as
  // "RewardedAdReady_GoldenDroneClickedMachine" with placeParams and under its plain name with
  // generalParams.
  auto family = [ep, place, placeParams, generalParams](const std::string& event) {
    AnalyticsEvents::Send(*ep, event + "_" + place, placeParams);
    AnalyticsEvents::Send(*ep, event, generalParams);
  };
  // Delayed calls bound to this drone: a drone destroyed meanwhile receives nothing.
  auto later = [this](std::function<void()> fn) { GetEngine().Tweens().DelayedCall(this, 0.6f, std::move(fn)); };
  // Cleared for each offer; left true from an earlier one, it would make the reward callback below
  // return without paying.
  offerRewarded_ = false;
  auto& ads = e.Service<AdvertisementManager>();
  if (!ads.IsRewardedAdReady()) {
    machineDroneClick = false;
    later([this, ep, placement, family] {
      Resume();
      AnalyticsEvents::SendAdEvent(*ep, "FailedShow", "RewardedVideo", placement);
      family("RewardedAdNotReady");
      if (UIManagerGorvane* ui = Ui(*ep)) ui->ShowImportantMessage(kNotReady);
    });
    return;
  }
  AnalyticsEvents::SendAdEvent(e, "Loaded", "RewardedVideo", placement);
  family("RewardedAdReady");
  // The video closed or failed: the game goes on and the banner comes back. Once rewarded, the
  // drone's flag stays until the reward routine ends.
  auto ended = [this, ep, placement, family](const char* adEvent, const char* familyEvent, bool tellNotReady) {
    // Read when the delayed call runs, not when the video closes, so the order of the two reports
    // doesn't matter. If the closing comes at 0 s and the reward at 0.3 s, this runs at 0.6 s,
    // finds the reward and leaves the flag to the reward routine.
    if (!offerRewarded_) machineDroneClick = false;
    Resume();
    AnalyticsEvents::SendAdEvent(*ep, adEvent, "RewardedVideo", placement);
    family(familyEvent);
    if (UIManagerGorvane* ui = Ui(*ep)) {
      ui->ShowBannerTirnel();
      if (tellNotReady) ui->ShowImportantMessage(kNotReady);
    }
  };
  ads.ShowRewardedAd(
      [ep, placement, family] {
        AnalyticsEvents::SendAdEvent(*ep, "Show", "RewardedVideo", placement);
        family("RewardedAdStarted");
        if (UIManagerGorvane* ui = Ui(*ep)) ui->HideBannerTirnel();
      },
      [ended, later] { later([ended] { ended("Undefined", "RewardedAdClosed", false); }); },
      [ended, later] { later([ended] { ended("FailedShow", "RewardedAdFailed", true); }); },
      [this, ep, placement, family, later] {
        if (offerRewarded_) return;  // one reward per offer
        // Set on arrival and not inside the delayed call, so a second report within the 0.6 s is
        // dropped and a closing in that time already sees the reward.
        offerRewarded_ = true;
        later([this, ep, placement, family] {
          AnalyticsEvents::SendAdEvent(*ep, "RewardReceived", "RewardedVideo", placement);
          family("RewardedAdFinished");
          RewardedOnce();
        });
      },
      this, placement);
}

// Runs at most once per offer, thanks to the offerRewarded_ test in the reward callback, so the
// level's watch count rises by one for each rewarded offer.
void GoldenDroneProp::RewardedOnce() {
  engine::Engine& e = GetEngine();
  Resume();
  ZefkoPrefabGorvane* hub = e.FindObjectOfType<ZefkoPrefabGorvane>(true);
  if (hub && hub->gameData) GameDatasGorvane::CountSlot(hub->gameData->rewardedWatchCounts, hub->currentLevelInd) += 1;
  if (UIManagerGorvane* ui = Ui(e)) ui->ShowBannerTirnel();
  GoldenDroneMachineAfterAd();
}

void GoldenDroneProp::GoldenDroneMachineAfterAd() {
  MachineController* m = Machine();
  engine::Engine& e = GetEngine();
  // The common exit of the routine, used by the early return and by the last step. A path that
  // skipped it would leave machineDroneClick true, and later taps and strikes would be turned
  // away.
  auto end = [this] {
    machineDroneClick = false;
    offerRewarded_ = false;
    if (MachineController* mc = Machine()) {
      mc->lockDoneButton = false;
      if (!mc->droneFill) mc->ManageDrone();
    }
  };
  const int g = m ? m->giftOpenIndex : 0;
  if (!m || g < 0 || g >= GiftCount()) {
    Log().Error("GoldenDroneProp: no gift " + std::to_string(g) + " to open; the reward routine ends");
    end();
    return;
  }
  auto& tw = e.Tweens();
  // These waits follow the game's time scale, so a pause holds the whole sequence. They are bound
  // to the drone and stop with it.
  auto after = [this](float s, std::function<void()> fn) {
    GetEngine().Tweens().DelayedCall(this, s, std::move(fn)).SetIgnoreTimeScale(false);
  };
  engine::Ref<engine::Object> holder = GiftHolder(g);
  // Detached so that the gift stays where it is while the drone moves away below.
  if (holder) holder->GetTransform().SetParent(nullptr, true);
  // The bolts that fly are the opened gift's, and the credit is shared among them.
  const std::vector<engine::Ref<BoltMove3D_Drone>> set = BoltSet(g);
  int alive = 0;
  // Empty entries are left out here as in the loops that move the bolts: ten entries with two
  // empty give a credit shared among 8.
  for (const auto& b : set) alive += b ? 1 : 0;
  m->BeginDroneCredit(alive);
  SetBobbing(false);
  if (leftHand) tw.LocalRotate(leftHand->GetTransform(), {0, 0, -40}, 0.5f);
  if (rightHand) tw.LocalRotate(rightHand->GetTransform(), {0, 0, 40}, 0.5f);
  // Counted from the call, the steps fall at 0.5 s (move to the drop point), 1.0 s (rise), 2.0 s
  // (gift animation), 3.5 s (particles and sound), 4.5 s (bolts jump) and 5.0 s (bolts fly and the
  // routine ends). Each wait is nested in the one before, so changing one shifts all that follow.
  after(0.5f, [this, g, set, end, after] {
    MachineController* mc = Machine();
    if (mc && mc->goldenDroneDropPoint) GetEngine().Tweens().Move(GetTransform(), mc->goldenDroneDropPoint->GetTransform().Position(), 0.5f);
    after(0.5f, [this, g, set, end, after] {
      MachineController* up = Machine();
      if (up && up->goldenDroneUpPoint) {
        // The rise takes 2 s and the next steps don't wait for it: the claws turn back at 3.0 s,
        // when the gift's animation is already running.
        GetEngine().Tweens().Move(GetTransform(), up->goldenDroneUpPoint->GetTransform().Position(), 2.0f).OnComplete([this] {
          if (leftHand) GetEngine().Tweens().LocalRotate(leftHand->GetTransform(), {0, 0, 0}, 0.5f);
          if (rightHand) GetEngine().Tweens().LocalRotate(rightHand->GetTransform(), {0, 0, 0}, 0.5f);
        });
      }
      after(1.0f, [this, g, set, end, after] {
        // GiftCount has checked the index against the holders only; this list may be shorter.
        if (g < static_cast<int>(giftAnimatorsMachine.size()) && giftAnimatorsMachine[static_cast<size_t>(g)]) {
          giftAnimatorsMachine[static_cast<size_t>(g)]->SetActive(true);
        }
        after(1.5f, [this, g, set, end, after] {
          if (g < static_cast<int>(giftBoxParticlesInMachine.size()) && giftBoxParticlesInMachine[static_cast<size_t>(g)]) {
            giftBoxParticlesInMachine[static_cast<size_t>(g)]->SetActive(true);
          }
          if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFX(26);
          after(1.0f, [this, g, set, end, after] {
            auto& t = GetEngine().Tweens();
            auto& rnd = GetEngine().Rng();
            int i = 0;
            for (const auto& b : set) {
              if (!b) continue;
              engine::Transform& bt = b->GetTransform();
              const engine::Vec3 to = bt.LocalPosition() + engine::Vec3::Up() * rnd.Range(0.1f, 0.8f) +
                                      engine::Vec3::Right() * rnd.Range(-0.37f, 0.37f);
              // The counter rises for live bolts only, so empty entries leave no gap in the
              // stagger: the fifth live bolt starts 0.04 s after the first.
              t.LocalJump(bt, to, 0.5f, 1, 0.5f).SetEase(engine::Ease::InFlash).SetDelay(0.01f * static_cast<float>(i++));
            }
            if (g < static_cast<int>(giftBoxParticlesInMachine.size()) && giftBoxParticlesInMachine[static_cast<size_t>(g)]) {
              giftBoxParticlesInMachine[static_cast<size_t>(g)]->SetActive(false);
            }
            if (g < static_cast<int>(giftAnimatorsMachine.size()) && giftAnimatorsMachine[static_cast<size_t>(g)]) {
              t.Scale(giftAnimatorsMachine[static_cast<size_t>(g)]->GetTransform(), 0.0f, 0.5f);
            }
            after(0.5f, [this, g, set, end] {
              MachineController* into = Machine();
              int k = 0;
              for (const auto& b : set) {
                if (!b) continue;
                // A reference rather than a pointer, tested again in the delayed call, since the
                // bolt may be gone before its turn. With 20 bolts the last one leaves 0.285 s
                // after the first.
                engine::Ref<BoltMove3D_Drone> bolt = b;
                GetEngine().Tweens().DelayedCall(this, 0.015f * static_cast<float>(k++), [bolt, into] {
                  if (!bolt) return;
                  // The target is set before Move, so the bolt has its destination when it starts.
                  if (into) bolt->target = into->boltMovePoint;
                  bolt->GetObject().SetActive(true);
                  bolt->Move();
                }).SetIgnoreTimeScale(false);
              }
              // Raised before end, which may call ManageDrone, so the machine is already on the
              // next gift by then.
              if (into) into->giftOpenIndex += 1;
              end();
            });
          });
        });
      });
    });
  });
}

void GoldenDroneProp::moveDroneBolts(bool isMachineDrone) {
  engine::Engine& e = GetEngine();
  MachineController* m = Machine();
  // Collected before child 0 is detached below, so the bodies under it are included. A body
  // without the bolt component still takes up its 0.1 s slot but does nothing.
  std::vector<engine::Rigidbody*> bodies = GetObject().GetComponentsInChildren<engine::Rigidbody>(true);
  int i = 0;
  for (engine::Rigidbody* rb : bodies) {
    engine::Ref<engine::Object> o = &rb->GetObject();
    e.Tweens()
        .DelayedCall(this, 0.1f * static_cast<float>(i++),
                     [o, m] {
                       if (!o) return;
                       if (auto* bolt = o->GetComponent<BoltMove3D_Drone>()) {
                         if (m) bolt->target = m->boltMovePoint;
                         bolt->Move();
                       }
                     })
        .SetIgnoreTimeScale(false);
  }
  engine::Ref<engine::Object> holder;
  if (engine::Transform* c = GetTransform().GetChild(0)) holder = &c->GetObject();
  if (holder) holder->GetTransform().SetParent(nullptr, true);
  if (!isMachineDrone && holder) {
    if (auto* pieces = holder->GetComponent<GoldenDroneBoltPiecesController>()) pieces->StartForce();
    engine::Ref<engine::Object> target = boltCollectPoint;
    if (!target) {
      if (auto* om = e.FindObjectOfType<ObjectManagerNew>(true)) target = om->boltCollectPoint;
    }
    // The bolts set off at 2.0 s and arrive by 2.7 s, ahead of the 3 s after which StartForce has
    // the holder destroyed. The reference is tested again because the holder may have gone sooner.
    e.Tweens().DelayedCall(this, 2.0f, [ep = &e, holder, target] {
      if (!holder || !target) return;
      ManagerJX* builder = ManagerJX::Instance(*ep);
      for (int k = 0; k < holder->GetTransform().ChildCount(); ++k) {
        engine::Transform* c = holder->GetTransform().GetChild(k);
        if (!c) continue;
        ep->Tweens()
            .Move(*c, target->GetTransform().Position(), ep->Rng().Range(0.3f, 0.7f))
            .SetEase(engine::Ease::Linear)
            .OnComplete([builder = engine::Ref<ManagerJX>(builder)] {
              if (builder) builder->UpdateBoltCountFromGoldenDrone(kInLevelGift);
            });
      }
    });
  }
  // FlyOff takes the holder along for the machine drone; for the other one it may already be
  // destroyed, and the empty reference is then skipped.
  e.Tweens().DelayedCall(this, 3.0f, [this, holder] { FlyOff(holder); });
}

// Lists the references to scene parts. Running state such as machineDroneClick stays out, and so
// does machineController, which Machine finds by itself.
void GoldenDroneProp::Fields(engine::FieldVisitor& v) {
  v.Field("goldenDroneInGame", goldenDroneInGame);
  v.Field("goldenDroneMachine", goldenDroneMachine);
  v.Field("giftBoxParticleInGame", giftBoxParticleInGame);
  v.Field("giftBoxHolderInGame", giftBoxHolderInGame);
  v.Field("giftBoxParticlesInMachine", giftBoxParticlesInMachine);
  v.Field("giftBoxHoldersInMachine", giftBoxHoldersInMachine);
  v.Field("giftAnimatorsMachine", giftAnimatorsMachine);
  v.Field("boltPieces", boltPieces);
  v.Field("boltPieces1", boltPieces1);
  v.Field("boltPieces2", boltPieces2);
  v.Field("boltPieces3", boltPieces3);
  v.Field("boltPieces4", boltPieces4);
  v.Field("boltPieces5", boltPieces5);
  v.Field("boltPieces6", boltPieces6);
  v.Field("rightHand", rightHand);
  v.Field("leftHand", leftHand);
  v.Field("goldenDroneAnimator", goldenDroneAnimator);
  v.Field("machineDroneBoltOffer", machineDroneBoltOffer);
  v.Field("machineDroneBoltOfferGO", machineDroneBoltOfferGO);
  v.Field("machineDroneBoltOfferWithoutBoltIconGO", machineDroneBoltOfferWithoutBoltIconGO);
  v.Field("boltCollectPoint", boltCollectPoint);
}

}  // namespace game
