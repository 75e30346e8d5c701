#pragma once
// What the machine says about its network and its region.
//
//   engine.Service<engine::NetworkStatus>().IsNetworkReachable()
//
// Reachable means some interface other than the loopback is up (the machine could reach a
// network; it says nothing about the internet). Tests pin the answer with OverrideReachable.

#include <optional>
#include <string>

namespace engine {

class NetworkStatus {
 public:
  /// True when a non-loopback interface is up (or the override, when set).
  bool IsNetworkReachable() const;
  /// Pins the answer (nullopt: ask the machine again).
  void OverrideReachable(std::optional<bool> reachable) { override_ = reachable; }

  /// The region of the system's locale as an upper-case two-letter code: the first of
  /// LC_ALL, LC_MESSAGES and LANG that is set and not empty ("de_DE.UTF-8" gives "DE").
  /// "" when that one names no region ("C", "POSIX", "en").
  static std::string SystemRegionCode();
  /// The region part of one locale name, as above.
  static std::string RegionOfLocale(const std::string& locale);

 private:
  std::optional<bool> override_;
};

}  // namespace engine
