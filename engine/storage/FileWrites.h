#pragma once
// Small POSIX file helpers shared by the stores that write files themselves.

#include <string>

namespace engine {

/// Writes all of `text` to `fd`. write() may write less than asked and may be interrupted;
/// neither is an error. False (with errno set) on a real failure.
bool WriteAll(int fd, const std::string& text);

/// A name for the temporary file that replaces `path`, beside it and unique to this program
/// and this write: two programs on one data folder never take each other's temporary away.
std::string TempPathFor(const std::string& path);

}  // namespace engine

namespace engine {
/// Replaces `path` with `text` so that a reader sees the old file or the new one, never a
/// part: a temporary beside it, flushed, then renamed over it (creating the folder first).
/// False with `error` set (the step and the system's reason) on failure; the old file stays.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error);
}  // namespace engine
