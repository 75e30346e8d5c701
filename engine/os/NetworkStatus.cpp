/*
 * Scans the interface list unless an answer is pinned, and cuts a region out of a locale name;
 * nothing is cached between calls.
 */
#include "engine/os/NetworkStatus.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cctype>
#include <cstdlib>

namespace engine {

bool NetworkStatus::IsNetworkReachable() const {
  if (override_) return *override_;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    const unsigned flags = a->ifa_flags;
    // One interface must pass all three tests; the loop stops at the first that does.
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  ::freeifaddrs(list);
  return up;
}

std::string NetworkStatus::RegionOfLocale(const std::string& locale) {
  // language[_TERRITORY][.codeset][@modifier]
  const size_t underscore = locale.find('_');
  if (underscore == std::string::npos) return "";
  std::string region;
  for (size_t i = underscore + 1; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i) {
    region += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i])));
  }
  // "en_USA" collects three letters and "es_419" stops at the digit with none, so both give "".
  return region.size() == 2 ? region : "";
}

std::string NetworkStatus::SystemRegionCode() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides even without a region: LC_ALL=C hides LANG=de_DE.
    if (value && *value) return RegionOfLocale(value);
  }
  return "";
}

}  // namespace engine
