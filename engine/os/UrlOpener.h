#pragma once
// Opens a web address with the system's browser: only an http or https address, handed over
// as one argument of the opener program (no shell ever reads it). Headless engines only record
// what they would open. `engine.Service<engine::UrlOpener>()`.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

class UrlOpener {
 public:
  explicit UrlOpener(Engine& engine);
  /// Reaps the opener programs that have ended.
  ~UrlOpener();

  /// True when `url` is an http or https address with a host and no blank or control
  /// character; the address is then recorded and, with a window, opened.
  bool Open(const std::string& url);
  /// Whether `url` is such an address.
  static bool IsWebAddress(std::string_view url);
  /// `text` percent-encoded for a query value (letters, digits and "-._~" stay).
  static std::string EncodeQueryValue(std::string_view text);
  /// The addresses opened so far (tests read them).
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  void Reap();
  Engine& engine_;
  std::vector<std::string> opened_;
  std::vector<int> running_;  ///< opener processes not yet reaped
};

}  // namespace engine
