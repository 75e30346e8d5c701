#pragma once
// What designer files decode to, kept for the process by file path: every engine of a run
// (each level start, each retry, each soak restart) reads the same few hundred files, and
// decoding them (JSON parsing, PNG decoding) costs more than reading them. A kept value is
// handed out only for exactly the bytes it was decoded from: callers read the file every time
// and pass its bytes, so a file rewritten during the run (by an editor, a generator, a test)
// decodes afresh, whatever its size or time stamp. Values are shared and never changed; the
// callers make fresh objects from them. Safe to use from several threads.

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

template <class T>
class DecodedFiles {
 public:
  /// Past `maxBytes` of kept files (a test making folder after folder of files) the store
  /// starts over rather than holding every file it ever saw.
  explicit DecodedFiles(size_t maxBytes) : maxBytes_(maxBytes) {}

  /// The value decoded from `bytes`, when those are the bytes last kept for `path`.
  std::shared_ptr<const T> Find(const std::string& path, std::string_view bytes) const {
    std::lock_guard lock(mutex_);
    auto it = byPath_.find(path);
    if (it == byPath_.end() || it->second.bytes != bytes) return nullptr;
    return it->second.value;
  }

  /// Keeps `value` as what `bytes` at `path` decode to, in place of what was kept before;
  /// `valueBytes` is what the value holds beside the file's bytes (decoded pixels).
  void Keep(const std::string& path, std::string bytes, std::shared_ptr<const T> value, size_t valueBytes = 0) {
    std::lock_guard lock(mutex_);
    auto it = byPath_.find(path);
    if (it != byPath_.end()) {
      kept_ -= it->second.cost;
      byPath_.erase(it);
    }
    const size_t cost = bytes.size() + valueBytes;
    if (kept_ + cost > maxBytes_) {
      byPath_.clear();
      kept_ = 0;
    }
    kept_ += cost;
    byPath_.emplace(path, Kept{std::move(bytes), std::move(value), cost});
  }

 private:
  struct Kept {
    std::string bytes;
    std::shared_ptr<const T> value;
    size_t cost;
  };
  const size_t maxBytes_;
  mutable std::mutex mutex_;
  std::map<std::string, Kept, std::less<>> byPath_;
  size_t kept_ = 0;
};

}  // namespace engine
