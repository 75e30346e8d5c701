/*
 * Finds the engine's value store and turns its comma-separated texts into numbers, with a fixed
 * fallback for the payout factors.
 */
#include "game/core/RemoteConfigValues.h"

#include <charconv>

#include "engine/Engine.h"

namespace game {

RemoteConfigValues& RemoteConfigValues::Of(engine::Engine& engine) { return engine.Service<RemoteConfigValues>(); }

namespace {
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
// Keeps empty entries: "1,,2" gives three parts and an empty text gives one, so ParseNumberList
// can reject both.
std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(',', start);
    parts.push_back(Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}
}  // namespace

bool ParseNumberList(const std::string& text, std::vector<float>& out) {
  out.clear();
  for (const std::string& p : SplitComma(text)) {
    // from_chars rejects a leading '+' and reads ".18" fine; it never looks at the locale.
    float v = 0;
    const char* b = p.data();
    const char* e = b + p.size();
    auto r = std::from_chars(b, e, v);
    // The end check refuses trailing text such as "0.5x", where from_chars alone would accept the
    // 0.5. A failure also drops the numbers already read, so `out` never holds a partial list.
    if (p.empty() || r.ec != std::errc() || r.ptr != e) {
      out.clear();
      return false;
    }
    out.push_back(v);
  }
  return true;
}

std::vector<float> RemoteConfigValues::BaremFactors() const {
  std::vector<float> f;
  // The size check refuses lists that parse but have the wrong length; assign then replaces
  // whatever was read.
  if (!ParseNumberList(Barems, f) || f.size() != 8) f.assign(8, 0.2f);
  return f;
}

}  // namespace game
