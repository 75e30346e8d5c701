/*
 * Loads a JSON object of settings from a URL or a local file and serves typed reads from it, with
 * registered defaults behind. FetchAndActivate only starts a fetch; EndOfFrame polls it, stores a
 * valid answer and calls the callback, so results arrive at the end of a frame. A read tries the
 * fetched value, then the default, then a zero value, using the same converters for both sources.
 * A failed fetch leaves values from an earlier one in place.
 */
#include "engine/remote/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"

namespace engine {

namespace {

std::string Trimmed(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return std::string(text.substr(b, e - b));
}

}  // namespace

bool RemoteValueAsDouble(const Json& value, double& out) {
  if (value.IsNumber()) {
    out = value.AsFloat();
    // out is written even when the number is refused, so callers must go by the result.
    return std::isfinite(out);
  }
  if (!value.IsString()) return false;
  const std::string t = Trimmed(value.StringRef());
  if (t.empty()) return false;
  // from_chars ignores the C locale, so "2.5" reads as 2.5 under a comma-decimal locale too.
  const char* first = t.data();
  // from_chars does not accept a leading plus sign.
  if (*first == '+') ++first;
  double d = 0;
  auto [end, ec] = std::from_chars(first, t.data() + t.size(), d);
  // The whole text has to be used up, so "12px" is refused rather than read as 12.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(d)) return false;
  out = d;
  return true;
}

bool RemoteValueAsLong(const Json& value, int64_t& out) {
  // Integers are taken directly, as a detour through double would lose digits beyond 2^53.
  if (value.IsInt()) {
    out = value.AsInt();
    return true;
  }
  double d = 0;
  // Takes "3.0" as 3 and refuses 2.5. The limit stays just under 2^53, up to which a double holds
  // every whole number exactly.
  if (!RemoteValueAsDouble(value, d) || d != std::floor(d) || std::fabs(d) > 9.0e15) return false;
  out = static_cast<int64_t>(d);
  return true;
}

bool RemoteValueAsBool(const Json& value, bool& out) {
  if (value.IsBool()) {
    out = value.AsBool();
    return true;
  }
  if (value.IsInt()) {
    const int64_t i = value.AsInt();
    // Other integers are refused, not taken as true.
    if (i != 0 && i != 1) return false;
    out = i == 1;
    return true;
  }
  if (!value.IsString()) return false;
  std::string t = Trimmed(value.StringRef());
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (t == "true" || t == "1") out = true;
  else if (t == "false" || t == "0") out = false;
  else return false;
  return true;
}

bool RemoteValueAsString(const Json& value, std::string& out) {
  if (value.IsString()) out = value.StringRef();
  else if (value.IsBool()) out = value.AsBool() ? "true" : "false";
  else if (value.IsInt()) out = std::to_string(value.AsInt());
  else if (value.IsFloat()) out = value.Dump();
  else return false;
  return true;
}

RemoteConfig::RemoteConfig(Engine& engine) : engine_(engine) {
  // Without a data directory path_ stays empty, and a file fetch then ends as if no file existed.
  if (!engine_.Options().dataDir.empty()) path_ = engine_.Options().dataDir + "/remote-config.json";
  engine_.AddSystem(this, 6);
}

RemoteConfig::~RemoteConfig() { engine_.RemoveSystem(this); }

void RemoteConfig::SetDefaults(Json defaults) {
  if (!defaults.IsObject()) {
    engine_.Log().Error("RemoteConfig: defaults must be a JSON object; none registered");
    defaults = Json::MakeObject();
  }
  defaults_ = std::move(defaults);
}

void RemoteConfig::FetchAndActivate(const std::string& url, float timeoutSeconds, std::function<void(bool)> done) {
  // A call during a running fetch replaces the callback and starts nothing: its URL is ignored and
  // the earlier callback is never called.
  done_ = std::move(done);
  if (isFetching_) return;
  isFetching_ = true;
  isFileFetch_ = url.empty();
  if (!isFileFetch_) request_ = engine_.Service<WebRequests>().Get(url, timeoutSeconds);
}

bool RemoteConfig::Accept(const std::string& text, const std::string& from) {
  JsonParseResult parsed = Json::Parse(text);
  if (!parsed || !parsed.value.IsObject()) {
    engine_.Log().Warning("RemoteConfig: the answer of " + from + " is not a JSON object (" +
                          (parsed ? std::string("wrong type") : parsed.error) + "); the defaults hold");
    return false;
  }
  // Replaces the whole earlier answer; keys missing from the new one go back to their defaults.
  fetched_ = std::move(parsed.value);
  return true;
}

void RemoteConfig::EndOfFrame() {
  if (!isFetching_) return;
  bool ok = false;
  if (isFileFetch_) {
    std::ifstream in(path_);
    std::error_code ec;
    if (path_.empty() || (!in && !std::filesystem::exists(path_, ec))) {
      // No answer file is the usual state of an install, not a fault: the defaults are meant.
      engine_.Log().Info("RemoteConfig: no " + (path_.empty() ? std::string("remote-config.json") : path_) +
                         "; the defaults hold");
    } else if (!in) {
      engine_.Log().Warning("RemoteConfig: cannot open " + path_ + "; the defaults hold");
    } else {
      std::stringstream ss;
      ss << in.rdbuf();
      ok = Accept(ss.str(), path_);
    }
  } else {
    // Still waiting: isFetching_ stays set, so the next frame asks again.
    if (!request_ || !request_->isDone) return;
    if (request_->isSuccess) {
      ok = Accept(request_->body, "the remote configuration server");
    } else {
      engine_.Log().Warning("RemoteConfig: fetch failed (" + request_->error + "); the defaults hold");
    }
    request_.reset();
  }
  // The flag is cleared and the callback moved out before it runs, so the callback can start
  // another fetch.
  isFetching_ = false;
  if (auto done = std::move(done_)) done(ok);
}

template <class T, class Parse>
T RemoteConfig::Read(std::string_view key, Parse parse) const {
  T out{};
  if (const Json* v = fetched_.Find(key)) {
    if (parse(*v, out)) return out;
    // A fetched value the reading cannot take: said once per key, then the default holds.
    if (unreadKeys_.insert(std::string(key)).second) {
      engine_.Log().Warning("RemoteConfig: the fetched \"" + std::string(key) + "\" (" + v->Dump() +
                            ") does not read as the value asked for; its default holds");
    }
  }
  if (const Json* v = defaults_.Find(key); v && parse(*v, out)) return out;
  // Not out, which may hold a value that a converter wrote and then refused.
  return T{};
}

double RemoteConfig::GetDouble(std::string_view key) const { return Read<double>(key, RemoteValueAsDouble); }
int64_t RemoteConfig::GetLong(std::string_view key) const { return Read<int64_t>(key, RemoteValueAsLong); }
bool RemoteConfig::GetBool(std::string_view key) const { return Read<bool>(key, RemoteValueAsBool); }
std::string RemoteConfig::GetString(std::string_view key) const { return Read<std::string>(key, RemoteValueAsString); }

}  // namespace engine
