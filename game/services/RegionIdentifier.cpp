/*
 * Works out the player's region and leaves it in the shared KitRegionState service, where
 * GetCurrentRegion reads it back. Start runs CheckRoutine, which ends early without a network or
 * without both addresses; otherwise it awaits a probe GET and then SetCurrentRegion, which takes
 * the probe's verdict from that same state. Each way out of CheckRoutine sets isDone_, so IsDone
 * says that the check is over, not that a region was found.
 */
#include "game/services/RegionIdentifier.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/net/WebRequests.h"
#include "engine/os/NetworkStatus.h"
#include "game/services/CheckGDPRCountry.h"
#include "game/services/TirnSDKSettings.h"

namespace game {

namespace {
// A country code answer is two letters and maybe a line end; anything longer is not one.
constexpr size_t kMaxIpAnswerBytes = 64;
}  // namespace

std::string RegionIdentifier::RegionOfIpAnswer(const std::string& body) {
  if (body.size() > kMaxIpAnswerBytes) return "";
  // Trims both ends by moving two indexes: " FR\n" gives b = 1 and e = 3, so "FR" is looked up. A
  // blank body ends with b == e and looks up an empty code. The cast matters because isspace is
  // undefined for negative char values.
  size_t b = 0, e = body.size();
  while (b < e && std::isspace(static_cast<unsigned char>(body[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(body[e - 1]))) --e;
  return CheckGDPRCountry::CountryName(std::string_view(body).substr(b, e - b));
}

std::string RegionIdentifier::SystemRegion() {
  return CheckGDPRCountry::CountryName(engine::NetworkStatus::SystemRegionCode());
}

// FindService may give null, so this also answers when no state exists yet. The system region is
// worked out per call and not stored.
std::string RegionIdentifier::GetCurrentRegion(engine::Engine& engine) {
  const KitRegionState* s = engine.FindService<KitRegionState>();
  return s && !s->region.empty() ? s->region : SystemRegion();
}

void RegionIdentifier::Start() {
  if (checkOnStart) StartRoutine(CheckRoutine());
}

engine::Routine RegionIdentifier::CheckRoutine() {
  auto& engine = GetEngine();
  KitRegionState& state = engine.Service<KitRegionState>();
  // Leaves state.region untouched, so GetCurrentRegion answers with the system region after this
  // exit.
  if (!engine.Service<engine::NetworkStatus>().IsNetworkReachable()) {
    state.isNoInternetConnection = true;
    engine.Log().Error("There is no internet connection");
    isDone_ = true;
    co_return;
  }
  auto settings = TirnSDKSettings::Load(engine);
  if (settings->connectivityProbeUrl.empty() || settings->ipCountryUrl.empty()) {
    // Nothing to ask: that says nothing about the connection, and the system region decides.
    // It is how a desktop install is set up, nothing to act on.
    engine.Log().Info("RegionIdentifier: no probe or IP lookup address is set; using the system region");
    state.region = SystemRegion();
    isDone_ = true;
    co_return;
  }
  engine::WebRequestOp probe = engine.Service<engine::WebRequests>().Get(settings->connectivityProbeUrl,
                                                                         settings->webTimeoutSeconds);
  engine::WaitFor waitProbe(probe);
  co_await waitProbe;
  if (probe->isSuccess) {
    state.isNoInternetConnection = false;
  } else {
    state.isNoInternetConnection = true;
    engine.Log().Error("There is no internet connection");
  }
  // Runs after a failed probe too: the flag set above makes it take the system region without a
  // second GET.
  engine::Routine lookup = SetCurrentRegion();
  co_await lookup;
  isDone_ = true;
}

engine::Routine RegionIdentifier::SetCurrentRegion() {
  auto& engine = GetEngine();
  KitRegionState& state = engine.Service<KitRegionState>();
  if (state.isNoInternetConnection) {
    state.region = SystemRegion();
    co_return;
  }
  auto settings = TirnSDKSettings::Load(engine);
  engine::WebRequestOp op = engine.Service<engine::WebRequests>().Get(settings->ipCountryUrl, settings->webTimeoutSeconds);
  engine::WaitFor waitLookup(op);
  co_await waitLookup;
  // A failed request and an answer that is no known code both become "", so they share the
  // fallback below; only the first warning tells them apart.
  const std::string region = op->isSuccess ? RegionOfIpAnswer(op->body) : "";
  if (!region.empty()) {
    state.region = region;
    engine.Log().Warning("Fetched IP's country");
    co_return;
  }
  engine.Log().Warning(op->isSuccess ? std::string("The IP lookup answered no valid region") : op->error);
  engine.Log().Warning("Couldn't fetch the country IP, using system region");
  state.region = SystemRegion();
}

}  // namespace game
