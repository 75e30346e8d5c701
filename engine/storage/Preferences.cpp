#include "engine/storage/Preferences.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/storage/FileWrites.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// Doubles below this round to a finite float (the midpoint between FLT_MAX and 2^128).
const double kFloatLimit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);

// Renames `from` to `to` only when nothing has that name, atomically where the file system
// allows: a moved-aside save must never replace another one. Returns 0 or the errno.
int RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int err = errno;
  if (err != EINVAL && err != ENOSYS) return err;
  // The file system cannot promise it: look first. Only another process racing for the same
  // fresh name could slip in between.
  std::error_code ec;
  if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) return ec ? ec.value() : EEXIST;
  fs::rename(from, to, ec);
  return ec ? ec.value() : 0;
}

// Dropped values are listed one per line up to this many; the rest are only counted.
constexpr int kMaxDropWarnings = 8;

}  // namespace

Preferences::Preferences(Engine& engine) : engine_(engine) {
  const std::string& dataDir = engine_.Options().dataDir;
  if (dataDir.empty()) return;
  dir_ = dataDir;
  path_ = (fs::path(dataDir) / "prefs.json").string();
  Load();
}

void Preferences::Load() {
  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  if (status.type() == fs::file_type::not_found) return;  // first run
  if (ec) {
    // The folder itself cannot be searched: there is nothing we could move aside either.
    engine_.Log().Error("Preferences: cannot read " + path_ + " (" + ec.message() + "); starting with empty preferences");
    return;
  }
  if (!fs::is_regular_file(status)) {
    MoveAside("not a regular file");
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    MoveAside("cannot open it: " + ErrnoText(errno));
    return;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    MoveAside("cannot read it: " + ErrnoText(errno));
    return;
  }
  // Every value is range-checked below: one number too large costs only its own key.
  JsonParseResult parsed = Json::ParseSaturatingNumbers(text);
  if (!parsed) {
    MoveAside(parsed.error);
    return;
  }
  if (!parsed.value.IsObject()) {
    MoveAside("not a JSON object");
    return;
  }
  int dropped = 0;
  int asText = 0;
  for (auto& [key, value] : parsed.value.Members()) {
    const char* problem = nullptr;
    if (value.IsInt()) {
      if (value.AsInt() < INT_MIN || value.AsInt() > INT_MAX) problem = "an integer out of range";
    } else if (value.IsFloat()) {
      if (!(std::fabs(value.AsFloat()) < kFloatLimit)) problem = "a number out of range";
    } else if (value.IsObject() || value.IsArray()) {
      // Written by hand or by another tool, a structured value is still the same data as its
      // text (a saved record is a JSON text): kept as that text, nothing is lost.
      if (++asText <= kMaxDropWarnings) {
        engine_.Log().Warning("Preferences: \"" + key + "\" in " + path_ + " holds " +
                              (value.IsObject() ? "an object" : "an array") + ", not text; it is kept as its JSON text");
      }
      value = Json(value.Dump());
    } else if (!value.IsString()) {
      problem = value.IsNull() ? "null" : "a boolean";
    }
    if (problem) {
      if (++dropped <= kMaxDropWarnings) {
        engine_.Log().Warning("Preferences: dropped \"" + key + "\" from " + path_ + " (" + problem +
                              "; only ints, floats and strings are kept)");
      }
      continue;
    }
    // Keys are unique already (the reader merges duplicates).
    values_.Members().push_back(JsonMember{std::move(key), std::move(value)});
  }
  if (asText > kMaxDropWarnings) {
    engine_.Log().Warning("Preferences: kept " + std::to_string(asText - kMaxDropWarnings) + " more structured values of " +
                          path_ + " as their JSON text (" + std::to_string(asText) + " in all)");
  }
  if (dropped > kMaxDropWarnings) {
    engine_.Log().Warning("Preferences: dropped " + std::to_string(dropped - kMaxDropWarnings) + " more values from " + path_ +
                          " (" + std::to_string(dropped) + " in all)");
  }
}

bool Preferences::MoveAside(const std::string& reason) {
  // Each unreadable file keeps a name of its own, stamped with the time it was moved: a later
  // unreadable start must never replace the copy of an earlier one (it may be the only trace
  // of a player's progress).
  const std::string base = path_ + ".unreadable-" + engine_.Service<Clock>().NowLocal("yyyyMMdd-HHmmss");
  int err = 0;
  // A second unreadable file within the same second gets "-2", then "-3"...; past the last
  // the folder is plainly being filled by something else, and we stop.
  for (int n = 1; n <= kMaxAsideNamesPerSecond; ++n) {
    const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    err = RenameWithoutReplacing(path_, aside);
    if (err == 0) {
      isUnreadFileInPlace_ = false;
      engine_.Log().Error("Preferences: cannot read " + path_ + " (" + reason + "); moved it to " + aside +
                          "; the preferences started empty");
      return true;
    }
    if (err == ENOENT) {
      // Someone took it away in the meantime: nothing is left to protect.
      isUnreadFileInPlace_ = false;
      return true;
    }
    if (err != EEXIST && err != ENOTEMPTY) break;
  }
  // Left where it is, it would be replaced by the next save: saving waits until it can move.
  isUnreadFileInPlace_ = true;
  unreadReason_ = reason;
  engine_.Log().Error("Preferences: cannot read " + path_ + " (" + reason + ") and cannot move it aside to " + base + "* (" +
                      ErrnoText(err) + "); starting with empty preferences, and nothing is saved over it");
  return false;
}

// --- Reading and writing values --------------------------------------------------------------

bool Preferences::HasKey(std::string_view key) const { return values_.Find(key) != nullptr; }

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const Json* v = values_.Find(key);
  return (v && v->IsInt()) ? static_cast<int>(v->AsInt()) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const Json* v = values_.Find(key);
  return (v && v->IsFloat()) ? static_cast<float>(v->AsFloat()) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const Json* v = values_.Find(key);
  return (v && v->IsString()) ? v->StringRef() : std::string(defaultValue);
}

void Preferences::Store(std::string_view key, Json value) {
  const Json* old = values_.Find(key);
  // Rewriting the same value is not a change (NaN never equals itself: that only costs a write).
  if (old && *old == value) return;
  values_.Set(key, std::move(value));
  isDirty_ = true;
}

void Preferences::SetInt(std::string_view key, int value) { Store(key, Json(value)); }
void Preferences::SetFloat(std::string_view key, float value) { Store(key, Json(value)); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, Json(value)); }

void Preferences::DeleteKey(std::string_view key) {
  if (values_.Erase(key)) isDirty_ = true;
}

void Preferences::DeleteAll() {
  if (values_.Empty()) return;
  values_ = Json::MakeObject();
  isDirty_ = true;
}

// --- Saving ----------------------------------------------------------------------------------

bool Preferences::Save() {
  if (path_.empty() || !isDirty_) return true;
  if (isUnreadFileInPlace_ && !MoveAside(unreadReason_)) {
    engine_.Log().Error("Preferences: cannot save " + path_ + ": the unreadable file there could not be moved aside");
    return false;
  }
  if (!WriteAtomically(values_.Dump(2) + "\n")) return false;
  isDirty_ = false;
  return true;
}

bool Preferences::WriteAtomically(const std::string& text) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    engine_.Log().Error("Preferences: cannot save " + path_ + ": cannot create the folder (" + ec.message() + ")");
    return false;
  }
  const std::string tmp = TempPathFor(path_);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine_.Log().Error("Preferences: cannot save " + path_ + ": cannot create " + tmp + " (" + ErrnoText(errno) + ")");
    return false;
  }
  const char* step = nullptr;
  int err = 0;
  if (!WriteAll(fd, text)) {
    step = "cannot write";
  } else if (::fsync(fd) != 0) {
    step = "cannot flush";
  }
  if (step) err = errno;
  // close() can report a delayed write error (network and full file systems).
  if (::close(fd) != 0 && !step) {
    step = "cannot close";
    err = errno;
  }
  if (!step && ::rename(tmp.c_str(), path_.c_str()) != 0) {
    step = "cannot rename over the old file";
    err = errno;
  }
  if (step) {
    ::unlink(tmp.c_str());
    engine_.Log().Error("Preferences: cannot save " + path_ + ": " + step + " " + tmp + " (" + ErrnoText(err) +
                        "); the old file is kept");
    return false;
  }
  // The rename is durable only once the folder's entry is on disk. The new file is in place
  // either way, so a failure here is worth a warning, not a failed save.
  const int dirFd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0 || ::fsync(dirFd) != 0) {
    engine_.Log().Warning("Preferences: saved " + path_ + " but cannot flush its folder (" + ErrnoText(errno) + ")");
  }
  if (dirFd >= 0) ::close(dirFd);
  return true;
}

}  // namespace engine
