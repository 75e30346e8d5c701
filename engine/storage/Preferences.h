#pragma once
// The key-value preference store: small ints, floats and strings that outlive a run (the saved
// player record, consent, counters). One per engine: `engine.Service<engine::Preferences>()`.
//
// The store lives in `<dataDir>/prefs.json`, one JSON object mapping each key to its value
// (ints as JSON integers, floats as JSON floats, strings as JSON strings), keys in the order
// they were first set. With an empty data folder the store is memory only.
//
// The file is read once, when the service is made. Changes stay in memory until `Save()`.
// Main thread only.

#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine {

class Engine;

class Preferences {
 public:
  /// Moved-aside names tried within one second ("-2" ... "-100") before giving up.
  static constexpr int kMaxAsideNamesPerSecond = 100;

  /// Reads `<Options().dataDir>/prefs.json` when there is one. A file (or folder) that cannot
  /// be read or parsed, or is not a JSON object, is moved aside to a name of its own,
  /// `prefs.json.unreadable-<yyyyMMdd-HHmmss>` (the local time, from the engine's Clock; "-2",
  /// "-3"... when that name is taken), never replacing anything, and logged as an error; the
  /// store then starts empty. When it cannot be moved, it stays and no save replaces it (each
  /// save tries to move it first). Values of other JSON types (booleans, null, arrays,
  /// objects) and numbers out of range are dropped with a warning (the first few named, the
  /// rest counted); the rest is kept.
  explicit Preferences(Engine& engine);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool HasKey(std::string_view key) const;
  /// The value stored under `key`, or `defaultValue` when the key is absent or holds a value
  /// of another type (an int is not read as a float, nor the reverse). Never changes the store.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  /// Stores a value, replacing any value of any type under `key` (the key keeps its place).
  void SetInt(std::string_view key, int value);
  /// A non-finite float is kept for this run but cannot be saved as a number: it is written
  /// as null and so dropped (with a warning) when the file is next read.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the store when it changed since it was read or last saved (otherwise there is
  /// nothing to do and it returns true; so it does with no data folder). The write is atomic:
  /// `prefs.json.tmp` in the same folder is written, flushed to disk and renamed over
  /// `prefs.json`, so a crash at any point leaves either the old file or the new one. The data
  /// folder is created when missing. A failure is logged as an error, leaves the old file and
  /// the unsaved changes in place (a later Save tries again), and returns false. So does a save
  /// while an unreadable file that could not be moved aside still holds the name.
  bool Save();

  /// True when there are changes `Save()` would write.
  bool HasUnsavedChanges() const { return isDirty_; }
  /// `<dataDir>/prefs.json`, or "" when the store is memory only.
  const std::string& FilePath() const { return path_; }

 private:
  void Load();
  /// False when the unreadable file had to stay where it is.
  bool MoveAside(const std::string& reason);
  bool WriteAtomically(const std::string& text);
  void Store(std::string_view key, Json value);

  Engine& engine_;
  std::string dir_;
  std::string path_;
  Json values_ = Json::MakeObject();
  bool isDirty_ = false;
  bool isUnreadFileInPlace_ = false;
  std::string unreadReason_;
};

}  // namespace engine
