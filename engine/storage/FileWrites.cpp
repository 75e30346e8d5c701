/*
 * Writes a file by way of a temporary: WriteFileAtomically gets a name from TempPathFor, fills the
 * file with WriteAll, then flushes, closes and renames it. The first of these steps to fail sets
 * step, which skips the rename, names the error and leads to the temporary's removal.
 */
#include "engine/storage/FileWrites.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace engine {

std::string TempPathFor(const std::string& path) {
  static std::atomic<unsigned long> next{0};
  // The process id separates programs and the counter separates writes within one:
  // "a.json.tmp-812-0", then "a.json.tmp-812-1".
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(next.fetch_add(1));
}

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // After a short write of 4 bytes out of 10, p moves on by 4 and left is 6.
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace engine

#include <fcntl.h>

#include <cstring>
#include <filesystem>

namespace engine {

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) {
    error = "cannot create the folder (" + ec.message() + ")";
    return false;
  }
  const std::string tmp = TempPathFor(path);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + tmp + " (" + std::strerror(errno) + ")";
    return false;
  }
  const char* step = nullptr;
  int err = 0;
  if (!WriteAll(fd, text)) step = "cannot write";
  else if (::fsync(fd) != 0) step = "cannot flush";
  // Saved now, because close() below may overwrite errno.
  if (step) err = errno;
  if (::close(fd) != 0 && !step) {
    step = "cannot close";
    err = errno;
  }
  if (!step && ::rename(tmp.c_str(), path.c_str()) != 0) {
    step = "cannot rename over the old file";
    err = errno;
  }
  if (step) {
    ::unlink(tmp.c_str());
    error = std::string(step) + " (" + std::strerror(err) + ")";
    return false;
  }
  return true;
}

}  // namespace engine
