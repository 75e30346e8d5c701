/*
 * Passes advert requests to whichever adapter registration is live, wrapping each request's
 * callbacks in a shared ShowCallbacks that the adapter fires as the video goes on. Register and
 * Unregister both end in ChooseLive, which copies the winner's handlers into handlers_; the show,
 * banner and ready calls read only that copy. Tick runs apart from the shows and keeps the
 * interstitial countdown and the flag derived from it.
 */
#include "game/services/AdvertisementManager.h"

#include <random>

#include "engine/Engine.h"

namespace game {

AdvertisementManager::ShowCallbacks::ShowCallbacks(const engine::Tracked* owner, Callback started, Callback closed,
                                                   Callback failed, Callback rewarded)
    : owner_(owner),
      started_(std::move(started)),
      closed_(std::move(closed)),
      failed_(std::move(failed)),
      rewarded_(std::move(rewarded)) {}

bool AdvertisementManager::ShowCallbacks::Live() const { return !isOver_ && owner_.Alive(); }

void AdvertisementManager::ShowCallbacks::Started() {
  if (!Live()) return;
  // The callback is moved out and its slot emptied before it runs, so a repeated report, even one
  // made from inside the callback, finds nothing to call.
  if (auto fn = std::exchange(started_, nullptr)) fn();
}

void AdvertisementManager::ShowCallbacks::Closed() {
  if (!Live()) return;
  if (auto fn = std::exchange(closed_, nullptr)) fn();
}

void AdvertisementManager::ShowCallbacks::Rewarded() {
  if (!Live()) return;
  if (auto fn = std::exchange(rewarded_, nullptr)) fn();
}

void AdvertisementManager::ShowCallbacks::Failed() {
  if (!Live()) return;
  // Nothing of a failed show may run later (a stale close at the next video's end would reach a
  // screen long gone).
  isOver_ = true;
  // Taken out first because the next line empties all four slots, which drops whatever they
  // captured before the caller's code runs.
  Callback fn = std::move(failed_);
  started_ = closed_ = rewarded_ = failed_ = nullptr;
  if (fn) fn();
}

AdvertisementManager::AdvertisementManager(engine::Engine& engine) : engine_(engine) {}

bool AdvertisementManager::IsRewardedAdReady() const {
  return handlers_.isRewardedReady && handlers_.isRewardedReady();
}

bool AdvertisementManager::IsInterstitialdAdReady() const {
  return handlers_.isInterstitialReady && handlers_.isInterstitialReady();
}

void AdvertisementManager::ShowRewardedAd(Callback started, Callback closed, Callback failed, Callback rewarded,
                                          const engine::Tracked* owner, const std::string& placement) {
  if (!handlers_.showRewarded) return;
  auto show = std::make_shared<ShowCallbacks>(owner, std::move(started), std::move(closed), std::move(failed),
                                              std::move(rewarded));
  show->SetPlacement(placement);
  handlers_.showRewarded(show);
}

void AdvertisementManager::ShowInterstitial(Callback started, Callback closed, Callback failed,
                                            const engine::Tracked* owner, const std::string& placement) {
  if (!handlers_.showInterstitial) return;
  // An interstitial grants nothing: its rewarded slot is empty, so a Rewarded report on it has no
  // effect.
  auto show = std::make_shared<ShowCallbacks>(owner, std::move(started), std::move(closed), std::move(failed), nullptr);
  show->SetPlacement(placement);
  handlers_.showInterstitial(show);
}

void AdvertisementManager::ShowBanner() {
  if (handlers_.showBanner) handlers_.showBanner();
}

void AdvertisementManager::HideBanner() {
  if (handlers_.hideBanner) handlers_.hideBanner();
}

void AdvertisementManager::Tick() {
  const int64_t frame = engine_.GetTime().frameCount;
  if (frame == lastTickFrame_) return;
  lastTickFrame_ = frame;
  // The flag follows the timer's value before this frame's subtraction. With 0.01 s left and a
  // 0.02 s frame, the timer drops to -0.01 while the flag stays false; the next frame's Tick turns
  // it true.
  if (interstitialTimer_ > 0) {
    interstitialTimer_ -= engine_.GetTime().deltaTime;
    isCanShowInterstital_ = false;
  } else {
    isCanShowInterstital_ = true;
  }
}

std::string AdvertisementManager::GenerateUserID() {
  // Not from the game's seeded source: that one repeats run after run, and every install would
  // be the same user.
  std::random_device entropy;
  std::uniform_int_distribution<int> digit(0, 9);
  std::string id(64, '0');
  for (char& c : id) c = static_cast<char>('0' + digit(entropy));
  return id;
}

void AdvertisementManager::Register(const void* owner, Handlers handlers, int rank) {
  // An adapter that registers again replaces its old entry and moves to the end of the list, where
  // it wins among equal ranks.
  std::erase_if(registrations_, [owner](const Registration& r) { return r.owner == owner; });
  registrations_.push_back({owner, rank, std::move(handlers)});
  ChooseLive();
}

void AdvertisementManager::Unregister(const void* owner) {
  if (!owner) return;
  std::erase_if(registrations_, [owner](const Registration& r) { return r.owner == owner; });
  ChooseLive();
}

void AdvertisementManager::ChooseLive() {
  const Registration* live = nullptr;
  for (const Registration& r : registrations_) {
    // The `<=` lets a later entry take over from an equal rank: for ranks 1, 0, 0 in list order
    // the third is chosen.
    if (!live || r.rank <= live->rank) live = &r;
  }
  owner_ = live ? live->owner : nullptr;
  handlers_ = live ? live->handlers : Handlers{};
}

}  // namespace game
