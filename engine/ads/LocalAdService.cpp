/*
 * Plays pretend interstitials, rewarded videos and a banner inside the engine and reports them to
 * the caller as an ad network would. Load and Show only queue work; BeginFrame answers the loads,
 * puts an accepted video on display, counts it down and ends it through Finish. The order is
 * Initialize, Load, a frame for the answer, Show, then further frames for display and close. The
 * banner skips that path and acts inside ShowBanner and HideBanner. Callbacks may call back into
 * the service, so state is moved or updated before they run.
 */
#include "engine/ads/LocalAdService.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::Banner: return "banner";
  }
  return "?";
}

namespace {

// Drawn over every canvas the game authors.
constexpr int kOverlaySortingOrder = 32000;
constexpr const char* kNetwork = "LocalAdNetwork";

// Writes `out` only when the text is known; "closed-early" is refused unless the caller allows it.
bool ParseMode(const std::string& text, bool allowClosedEarly, LocalAdService::Mode& out) {
  if (text == "ready") out = LocalAdService::Mode::Ready;
  else if (text == "unavailable") out = LocalAdService::Mode::Unavailable;
  else if (text == "fail-show") out = LocalAdService::Mode::FailShow;
  else if (text == "closed-early" && allowClosedEarly) out = LocalAdService::Mode::ClosedEarly;
  else return false;
  return true;
}

Object* MakeRect(Engine& engine, const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                 Vec2 size, Vec2 position) {
  Object* o = engine.CreateObject(name, parent);
  auto* rt = o->AddComponent<ui::RectTransform>();
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return o;
}

Object* MakeCanvas(Engine& engine, const std::string& name) {
  Object* root = engine.CreateObject(name);
  root->SetKeepAlive(true);
  root->AddComponent<ui::RectTransform>();
  auto* canvas = root->AddComponent<ui::Canvas>();
  canvas->SetSortingOrder(kOverlaySortingOrder);
  root->AddComponent<ui::CanvasScaler>();
  root->AddComponent<ui::GraphicRaycaster>();
  return root;
}

ui::Text* AddLabel(Object* o, const std::string& text, int size) {
  auto* label = o->AddComponent<ui::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(ui::TextAnchor::MiddleCenter);
  label->SetColor(Color::White());
  return label;
}

}  // namespace

// One accepted show, from Show until Finish or a display failure. isDisplayed stays false until
// the next BeginFrame, and startedAt means nothing before then. mode is copied when the show is
// accepted, so a later Reload does not change how this video ends.
struct LocalAdService::Playing {
  AdKind kind = AdKind::Interstitial;
  Mode mode = Mode::Ready;
  std::string placement;
  AdShowListener listener;
  bool isDisplayed = false;
  double startedAt = 0;  // unscaled time of the display
};

LocalAdService::LocalAdService(Engine& engine) : engine_(engine) {
  if (!engine_.Options().dataDir.empty()) path_ = engine_.Options().dataDir + "/ads.json";
  Reload();
  engine_.AddSystem(this, 5);
}

LocalAdService::~LocalAdService() { engine_.RemoveSystem(this); }

void LocalAdService::Reload() {
  // Starting from defaults means a key that is absent or refused cannot keep its value from an
  // earlier read. The loaded flags are left as they are.
  settings_ = Settings{};
  if (path_.empty()) return;
  std::ifstream in(path_);
  if (!in) return;  // no file: everything ready
  std::stringstream ss;
  ss << in.rdbuf();
  JsonParseResult parsed = Json::Parse(ss.str());
  if (!parsed || !parsed.value.IsObject()) {
    engine_.Log().Warning("Ads: " + path_ + " is not a JSON object (" + (parsed ? "wrong type" : parsed.error) +
                          "); every ad is ready");
    return;
  }
  const Json& j = parsed.value;
  auto warn = [&](const std::string& key) {
    engine_.Log().Warning("Ads: " + path_ + ": \"" + key + "\" has a value this service does not know; its default holds");
  };
  const std::pair<const char*, Mode Settings::*> kinds[] = {
      {"interstitial", &Settings::interstitial}, {"rewarded", &Settings::rewarded}, {"banner", &Settings::banner}};
  for (const auto& [key, field] : kinds) {
    const Json* v = j.Find(key);
    if (!v) continue;
    Mode m{};
    // key is a plain char pointer; wrapping it in string_view makes == compare the text, not the
    // addresses. m is discarded on refusal, so the default stays.
    if (!v->IsString() || !ParseMode(v->StringRef(), std::string_view(key) == "rewarded", m)) {
      warn(key);
      continue;
    }
    settings_.*field = m;
  }
  if (const Json* v = j.Find("videoSeconds")) {
    const double s = v->AsFloat(-1);
    // 0 and 600 are both accepted, 600.5 is not. With 0 the video is displayed in one BeginFrame
    // and finished in the next, because the displaying frame returns early.
    if (!v->IsNumber() || !std::isfinite(s) || s < 0 || s > 600) warn("videoSeconds");
    else settings_.videoSeconds = static_cast<float>(s);
  }
  if (const Json* v = j.Find("rewardBeforeClose")) {
    if (!v->IsBool()) warn("rewardBeforeClose");
    else settings_.rewardBeforeClose = v->AsBool();
  }
  if (const Json* v = j.Find("revenue")) {
    const double r = v->AsFloat(-1);
    // 0 is a valid revenue: the optional is then set, and impressions are reported with value 0. A
    // missing or refused key leaves it empty, which suppresses them.
    if (!v->IsNumber() || !std::isfinite(r) || r < 0) warn("revenue");
    else settings_.revenue = r;
  }
}

bool LocalAdService::Initialize(const std::string& appKey) {
  if (appKey.empty()) {
    engine_.Log().Warning("Ads: no application key; the advertising service is not started");
    return false;
  }
  isInitialized_ = true;
  return true;
}

void LocalAdService::Load(AdKind kind, std::function<void(bool, int)> done) {
  // Nothing is checked here; the answer is decided in BeginFrame. A load asked before Initialize
  // can still succeed if Initialize runs before that frame.
  loads_.push_back({kind, std::move(done)});
}

bool LocalAdService::IsReady(AdKind kind) const {
  if (!isInitialized_) return false;
  if (kind == AdKind::Interstitial) return isInterstitialLoaded_;
  if (kind == AdKind::Rewarded) return isRewardedLoaded_;
  return settings_.banner != Mode::Unavailable;
}

bool LocalAdService::Show(AdKind kind, const std::string& placement, AdShowListener listener) {
  // The loaded flag is cleared only after these refusals, so a refused Show does not use up the
  // ad.
  if (kind == AdKind::Banner || current_ || !IsReady(kind)) return false;
  (kind == AdKind::Interstitial ? isInterstitialLoaded_ : isRewardedLoaded_) = false;
  current_ = std::make_unique<Playing>();
  current_->kind = kind;
  current_->mode = kind == AdKind::Interstitial ? settings_.interstitial : settings_.rewarded;
  current_->placement = placement;
  current_->listener = std::move(listener);
  return true;
}

float LocalAdService::RemainingSeconds() const {
  if (!current_ || !current_->isDisplayed) return current_ ? settings_.videoSeconds : 0;
  // With videoSeconds 3, startedAt 10.0 and now 11.2, 1.8 is left; at 13.5 the -0.5 is raised to
  // 0. videoSeconds is read live, so changing the settings also changes a running video's length.
  const double left = settings_.videoSeconds - (engine_.GetTime().unscaledTime - current_->startedAt);
  return static_cast<float>(std::max(0.0, left));
}

void LocalAdService::CloseEarly() {
  // An accepted show that no frame has displayed yet is not closed by this.
  if (current_ && current_->isDisplayed) Finish(false);
}

void LocalAdService::Finish(bool rewarded) {
  // Taken out first: a report may show the next video.
  std::unique_ptr<Playing> done = std::move(current_);
  DestroyOverlay();
  // A rewarded video is loaded again by itself, while an interstitial needs a new Load. The flag
  // is set before the reports so that a listener can call Show at once.
  if (done->kind == AdKind::Rewarded && settings_.rewarded != Mode::Unavailable) isRewardedLoaded_ = true;
  AdShowListener& l = done->listener;
  // An interstitial that plays to its end also arrives with rewarded true; the kind test keeps it
  // from giving a reward.
  const bool withReward = rewarded && done->kind == AdKind::Rewarded;
  if (withReward && settings_.rewardBeforeClose && l.onReward) l.onReward();
  if (l.onClosed) l.onClosed();
  if (withReward && !settings_.rewardBeforeClose && l.onReward) l.onReward();
}

bool LocalAdService::ShowBanner(std::function<void(const AdImpression&)> onImpression) {
  if (!isInitialized_ || settings_.banner == Mode::Unavailable) return false;
  if (isBannerShown_) return true;
  isBannerShown_ = true;
  ++bannerShowCount_;
  if (!engine_.Options().headless) {
    Object* root = MakeCanvas(engine_, "LocalAdBanner");
    Object* strip = MakeRect(engine_, "Strip", &root->GetTransform(), {0, 0}, {1, 0}, {0, 110}, {0, 55});
    strip->AddComponent<ui::Image>()->SetColor(Color(0.1f, 0.1f, 0.12f, 0.92f));
    Object* label = MakeRect(engine_, "Label", &strip->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddLabel(label, "AD BANNER", 40);
    bannerStrip_ = Ref<Object>(root);
  }
  // Outside the headless branch, so the impression is reported without a canvas too, before this
  // call returns. The early return above keeps a repeated ShowBanner from reporting a second one.
  if (settings_.revenue && onImpression) {
    onImpression({AdKind::Banner, kNetwork, "LocalBanner", "B_ShowBanner", *settings_.revenue});
  }
  return true;
}

void LocalAdService::HideBanner() {
  if (!isBannerShown_) return;
  isBannerShown_ = false;
  if (Object* strip = bannerStrip_.Get()) engine_.Destroy(strip);
  bannerStrip_ = {};
}

void LocalAdService::BeginFrame() {
  // Loads answer a frame after they were asked, as a real service never answers at once.
  std::vector<PendingLoad> loads;
  // Swapping empties loads_ first, so a Load made inside a done callback waits for the next frame
  // and cannot disturb this loop.
  loads.swap(loads_);
  for (PendingLoad& p : loads) {
    const Mode mode = p.kind == AdKind::Interstitial ? settings_.interstitial : settings_.rewarded;
    const bool ok = isInitialized_ && mode != Mode::Unavailable;
    // Set before done runs, so the callback can call Show; that video is then taken up further
    // down in this same frame.
    if (ok) (p.kind == AdKind::Interstitial ? isInterstitialLoaded_ : isRewardedLoaded_) = true;
    if (p.done) p.done(ok, ok ? 0 : kNoFill);
  }
  if (!current_) return;
  Playing& p = *current_;
  if (!p.isDisplayed) {
    if (p.mode == Mode::FailShow) {
      // Moved out so the failure report finds no video showing and may call Show again.
      std::unique_ptr<Playing> done = std::move(current_);
      if (done->kind == AdKind::Rewarded) isRewardedLoaded_ = true;
      if (done->listener.onDisplayFailed) done->listener.onDisplayFailed(kDisplayFailed);
      return;
    }
    p.isDisplayed = true;
    p.startedAt = engine_.GetTime().unscaledTime;
    if (p.listener.onDisplayed) p.listener.onDisplayed();
    // onDisplayed may have called CloseEarly, which frees what p refers to, so only current_ is
    // used from here on.
    if (current_ && settings_.revenue && current_->listener.onImpression) {
      const std::string unit = current_->kind == AdKind::Interstitial ? "LocalInterstitial" : "LocalRewarded";
      current_->listener.onImpression({current_->kind, kNetwork, unit, current_->placement, *settings_.revenue});
    }
    if (current_ && !engine_.Options().headless) UpdateOverlay();
    return;
  }
  if (RemainingSeconds() <= 0) {
    Finish(p.mode != Mode::ClosedEarly);
    return;
  }
  UpdateOverlay();
}

void LocalAdService::UpdateOverlay() {
  if (engine_.Options().headless || !current_) return;
  Object* root = overlay_.Get();
  // Built on the first update of a video; later frames change only the countdown text.
  if (!root) {
    root = MakeCanvas(engine_, "LocalAdVideo");
    Object* back = MakeRect(engine_, "Backdrop", &root->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    back->AddComponent<ui::Image>()->SetColor(Color(0.05f, 0.05f, 0.08f, 0.96f));
    Object* title = MakeRect(engine_, "Title", &root->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 200}, {0, 120});
    AddLabel(title, current_->kind == AdKind::Rewarded ? "REWARDED VIDEO" : "ADVERT", 80);
    Object* count = MakeRect(engine_, "Countdown", &root->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 200}, {0, -80});
    AddLabel(count, "", 120);
    countdown_ = Ref<Object>(count);
    Object* close = MakeRect(engine_, "Close", &root->GetTransform(), {1, 1}, {1, 1}, {160, 160}, {-100, -100});
    close->AddComponent<ui::Image>()->SetColor(Color(0.8f, 0.2f, 0.2f, 1));
    close->AddComponent<ui::Button>()->AddListener(nullptr, [this] { CloseEarly(); });
    Object* x = MakeRect(engine_, "X", &close->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddLabel(x, "X", 90);
    overlay_ = Ref<Object>(root);
  }
  if (Object* count = countdown_.Get()) {
    if (auto* label = count->GetComponent<ui::Text>()) {
      // Rounding up shows 3 for 2.1 seconds left and 1 for 0.2, so 0 is not shown while time
      // remains.
      label->SetText(std::to_string(static_cast<int>(std::ceil(RemainingSeconds()))));
    }
  }
}

void LocalAdService::DestroyOverlay() {
  if (Object* root = overlay_.Get()) engine_.Destroy(root);
  overlay_ = {};
}

}  // namespace engine
