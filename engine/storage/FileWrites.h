#pragma once
// Small POSIX file helpers shared by the stores that write files themselves.

#include <string>

namespace engine {

/// Writes all of `text` to `fd`. write() may write less than asked and may be interrupted;
/// neither is an error. False (with errno set) on a real failure.
bool WriteAll(int fd, const std::string& text);

}  // namespace engine
