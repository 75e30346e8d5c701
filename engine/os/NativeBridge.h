#pragma once
// The operating system's settings, standing in through a file a tester or player puts in the
// data folder: `<dataDir>/os-settings.json`,
//
//   {"SDK_INT": 30, "system": {"airplane_mode_on": 0}, "global": {"airplane_mode_on": 1}}
//
// Build fields are top-level integers; "system" and "global" are the two settings tables,
// each mapping a key to an integer.
//
// A missing file (or no data folder) means no settings: every read fails, silently. A file
// that cannot be read or parsed, or is not a JSON object, is one warning naming the file and
// every read fails. A key holding something other than an integer in the int range (or a
// table that is not an object) is one warning naming the file and the key, and its read fails.
// A key that is absent fails without a warning. Main thread only.
//
//   engine.Service<engine::NativeBridge>()

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine {

class Engine;

class NativeBridge {
 public:
  /// Reads the file.
  explicit NativeBridge(Engine& engine);
  NativeBridge(const NativeBridge&) = delete;
  NativeBridge& operator=(const NativeBridge&) = delete;

  /// A build field ("SDK_INT").
  std::optional<int> GetBuildVersionInt(std::string_view field);
  /// A key of the "system" table.
  std::optional<int> GetSystemSettingInt(std::string_view key);
  /// A key of the "global" table.
  std::optional<int> GetGlobalSettingInt(std::string_view key);

  /// Reads the file again (tests write it, then call this). Warnings are given afresh.
  void Reload();

  /// `<dataDir>/os-settings.json`, or "" with no data folder.
  const std::string& FilePath() const { return path_; }

 private:
  std::optional<int> Read(std::string_view table, std::string_view key);
  void WarnOnce(const std::string& what, const std::string& text);

  Engine& engine_;
  std::string path_;
  Json settings_ = Json::MakeObject();
  std::set<std::string> warned_;
};

}  // namespace engine
