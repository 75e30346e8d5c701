#pragma once
// The remote configuration, standing in locally. The game registers its defaults, fetches
// once, and reads each key as its type. The server's answer is a JSON object of key to value:
// `<dataDir>/remote-config.json`, or, when a URL is given, the body of a GET of it.
//
// A fetch that finds no file, cannot reach the URL, times out, or gets something that is not
// a JSON object counts as failed: every key then reads its default (a warning names why).
// Reads never throw: a value that does not parse as the asked type (numbers are read the same
// in every locale) yields the default, and a key with neither a fetched value nor a default
// reads as 0, false or "".
//
//   engine.Service<engine::RemoteConfig>()

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/System.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequests.h"

namespace engine {

class Engine;

class RemoteConfig final : public System {
 public:
  explicit RemoteConfig(Engine& engine);
  ~RemoteConfig() override;
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  /// Replaces the defaults (a JSON object of key to value).
  void SetDefaults(Json defaults);
  /// Fetches and activates the server's values: from `url` (http or https) when not empty,
  /// else from the file. `done(isSuccess)` runs on the main loop, at the end of a later frame,
  /// never from inside this call. A second fetch while one runs replaces its callback.
  void FetchAndActivate(const std::string& url, float timeoutSeconds, std::function<void(bool)> done);
  bool IsFetching() const { return isFetching_; }

  double GetDouble(std::string_view key) const;
  int64_t GetLong(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  /// The key has a fetched value.
  bool HasFetched(std::string_view key) const { return fetched_.Find(key) != nullptr; }

  /// `<dataDir>/remote-config.json`, or "" with no data folder.
  const std::string& FilePath() const { return path_; }

  void EndOfFrame() override;

 private:
  bool Accept(const std::string& text, const std::string& from);
  template <class T, class Parse>
  T Read(std::string_view key, Parse parse) const;

  Engine& engine_;
  std::string path_;
  Json defaults_ = Json::MakeObject();
  Json fetched_ = Json::MakeObject();
  mutable std::unordered_set<std::string> unreadKeys_;  ///< fetched values already warned of
  bool isFetching_ = false;
  bool isFileFetch_ = false;
  WebRequestOp request_;
  std::function<void(bool)> done_;
};

/// Locale-independent readings of one value, as the remote configuration reads it. False when
/// `value` is not of that type (text is parsed: "2.5", "true", "1").
bool RemoteValueAsDouble(const Json& value, double& out);
bool RemoteValueAsLong(const Json& value, int64_t& out);
bool RemoteValueAsBool(const Json& value, bool& out);
bool RemoteValueAsString(const Json& value, std::string& out);

}  // namespace engine
