#pragma once
// Which players are asked for consent, and the one table of country codes and English names
// that both the IP lookup and the system region go through (so the two can never name a
// country differently: "CZ" is "Czechia", as the consent table spells it).

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

/// The player's region for this run (per engine): the country's English name, or "" while
/// none is known; and whether the start-up found no internet.
struct KitRegionState {
  std::string region;
  bool isNoInternetConnection = false;
};

class CheckGDPRCountry {
 public:
  /// True when the region is one of the 28 consent countries (exact English name). With no
  /// region known yet the region becomes "US" (kept).
  static bool CheckCountryForGDPR(engine::Engine& engine);
  /// The same test without changing the region (an unknown region needs no consent).
  static bool IsConsentRegion(engine::Engine& engine);
  /// True when `englishName` is a key of the consent table.
  static bool IsConsentCountry(std::string_view englishName);
  /// The English name of a two-letter code (either case), or "" when our table has none.
  static std::string CountryName(std::string_view code);
};

}  // namespace game
