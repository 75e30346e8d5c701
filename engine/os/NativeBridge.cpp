/*
 * Loads integer settings from one JSON file into memory and answers lookups from that copy. The
 * constructor fixes the path and runs Reload, which starts from an empty object and replaces it
 * only once the file has parsed to an object. The three getters share Read, which reports unusable
 * values through WarnOnce.
 */
#include "engine/os/NativeBridge.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Engine.h"

namespace engine {

namespace fs = std::filesystem;

NativeBridge::NativeBridge(Engine& engine) : engine_(engine) {
  const std::string& dataDir = engine_.Options().dataDir;
  if (!dataDir.empty()) path_ = (fs::path(dataDir) / "os-settings.json").string();
  Reload();
}

void NativeBridge::Reload() {
  // Reset first, so that each early return below leaves an empty object and a reload never keeps
  // stale values.
  settings_ = Json::MakeObject();
  warned_.clear();
  if (path_.empty()) return;
  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  // Tested before ec, because status can set ec for a missing path as well.
  if (status.type() == fs::file_type::not_found) return;  // no settings: an ordinary case
  if (ec || !fs::is_regular_file(status)) {
    engine_.Log().Warning("NativeBridge: cannot read " + path_ + (ec ? " (" + ec.message() + ")" : " (not a file)") +
                          "; no OS settings");
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The iterators work on the stream buffer and leave the stream's state alone, so this catches a
  // failed open, after which text is empty.
  if (!in.good() && !in.eof()) {
    engine_.Log().Warning("NativeBridge: cannot read " + path_ + " (" +
                          std::error_code(errno, std::generic_category()).message() + "); no OS settings");
    return;
  }
  JsonParseResult parsed = Json::Parse(text);
  if (!parsed) {
    engine_.Log().Warning("NativeBridge: " + path_ + " is malformed (" + parsed.error + "); no OS settings");
    return;
  }
  if (!parsed.value.IsObject()) {
    engine_.Log().Warning("NativeBridge: " + path_ + " is not a JSON object; no OS settings");
    return;
  }
  settings_ = std::move(parsed.value);
}

void NativeBridge::WarnOnce(const std::string& what, const std::string& text) {
  // insert gives false for a name already in the set, which lasts until the next Reload.
  if (!warned_.insert(what).second) return;
  engine_.Log().Warning("NativeBridge: " + path_ + ": " + text);
}

// An empty `table` reads a top-level build field.
std::optional<int> NativeBridge::Read(std::string_view table, std::string_view key) {
  const Json* scope = &settings_;
  const std::string tableName(table);
  if (!table.empty()) {
    scope = settings_.Find(table);
    if (!scope) return std::nullopt;
    if (!scope->IsObject()) {
      WarnOnce(tableName, "\"" + tableName + "\" is not an object; its settings cannot be read");
      return std::nullopt;
    }
  }
  const Json* value = scope->Find(key);
  if (!value) return std::nullopt;
  const std::string name = table.empty() ? std::string(key) : tableName + "." + std::string(key);
  // Only a JSON integer: 1.5 or "1" would have to be guessed at, and a guessed setting is
  // worse than none.
  if (!value->IsInt() || value->AsInt() < INT_MIN || value->AsInt() > INT_MAX) {
    // With "SDK_INT": 3000000000, above an INT_MAX of 2147483647, the first read warns and returns
    // nullopt; later ones return nullopt silently.
    WarnOnce(name, "\"" + name + "\" is not an integer in the int range; read as absent");
    return std::nullopt;
  }
  return static_cast<int>(value->AsInt());
}

std::optional<int> NativeBridge::GetBuildVersionInt(std::string_view field) { return Read("", field); }
std::optional<int> NativeBridge::GetSystemSettingInt(std::string_view key) { return Read("system", key); }
std::optional<int> NativeBridge::GetGlobalSettingInt(std::string_view key) { return Read("global", key); }

}  // namespace engine
