#include "engine/analytics/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/storage/FileWrites.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

}  // namespace

JsonLinesFile::JsonLinesFile(Logger& log, const std::string& dataDir, std::string_view fileName) : log_(log) {
  if (dataDir.empty()) return;
  dir_ = (fs::path(dataDir) / "analytics").string();
  path_ = (fs::path(dir_) / std::string(fileName)).string();
}

JsonLinesFile::~JsonLinesFile() {
  if (fd_ >= 0) ::close(fd_);
}

void JsonLinesFile::Fail(const std::string& what, int err) {
  isFailed_ = true;
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  log_.Error("analytics: " + what + " " + path_ + " (" + ErrnoText(err) + "); its events are kept in memory only");
}

bool JsonLinesFile::Open() {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    Fail("cannot make the folder for", ec.value());
    return false;
  }
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    Fail("cannot open", errno);
    return false;
  }
  // A run killed in the middle of a write leaves a line without its newline; joining the
  // next line to it would spoil both. (Hence the file is opened for reading too.)
  struct stat st {};
  if (::fstat(fd_, &st) == 0 && st.st_size > 0) {
    char last = '\n';
    if (::pread(fd_, &last, 1, st.st_size - 1) == 1 && last != '\n' && !WriteAll(fd_, "\n")) {
      Fail("cannot write", errno);
      return false;
    }
  }
  return true;
}

void JsonLinesFile::Append(const Json& line) {
  if (path_.empty() || isFailed_) return;
  if (fd_ < 0 && !Open()) return;
  // One write per line: with O_APPEND the line lands whole at the end even if another
  // process appends too, and nothing waits in a buffer for a kill to lose.
  if (!WriteAll(fd_, line.Dump() + "\n")) Fail("cannot write", errno);
}

void JsonLinesFile::AppendKind(double t, const std::string& kind, Json body) {
  // The time and the kind lead every line, whatever the kind's own members.
  Json line = Json::MakeObject();
  line.Set("t", Json(t));
  line.Set("kind", Json(kind));
  for (auto& member : body.Members()) line.Set(member.key, std::move(member.value));
  Append(line);
}

}  // namespace engine
