/*
 * Turns two-letter country codes into English names and decides by name whether a region needs
 * consent. The two tables are joined only by spelling: a consent country written differently in
 * the name table would silently stop matching. The region itself lives in the engine's
 * KitRegionState, which one check may fill in and the other only reads.
 */
#include "game/services/CheckGDPRCountry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/Engine.h"

namespace game {

namespace {

// English name -> telephone country code (the codes are kept for the record, never read).
constexpr std::array<std::pair<std::string_view, int>, 28> kConsentCountries{{
    {"Austria", 43},  {"Belgium", 32},    {"Bulgaria", 359},  {"Croatia", 385},    {"Cyprus", 357},
    {"Czechia", 420}, {"Denmark", 45},    {"Estonia", 372},   {"Finland", 358},    {"France", 33},
    {"Germany", 49},  {"Greece", 30},     {"Hungary", 36},    {"Ireland", 353},    {"Italy", 39},
    {"Latvia", 371},  {"Lithuania", 370}, {"Luxembourg", 352}, {"Malta", 356},     {"Netherlands", 31},
    {"Poland", 48},   {"Portugal", 351},  {"Romania", 40},    {"Slovakia", 421},   {"Slovenia", 386},
    {"Spain", 34},    {"Sweden", 46},     {"United Kingdom", 44},
}};

// Two-letter codes and the English names this game uses for them. The consent countries carry
// exactly the consent table's spelling.
constexpr std::pair<std::string_view, std::string_view> kCountryNames[] = {
    {"AT", "Austria"}, {"BE", "Belgium"}, {"BG", "Bulgaria"}, {"HR", "Croatia"}, {"CY", "Cyprus"},
    {"CZ", "Czechia"}, {"DK", "Denmark"}, {"EE", "Estonia"}, {"FI", "Finland"}, {"FR", "France"},
    {"DE", "Germany"}, {"GR", "Greece"}, {"HU", "Hungary"}, {"IE", "Ireland"}, {"IT", "Italy"},
    {"LV", "Latvia"}, {"LT", "Lithuania"}, {"LU", "Luxembourg"}, {"MT", "Malta"}, {"NL", "Netherlands"},
    {"PL", "Poland"}, {"PT", "Portugal"}, {"RO", "Romania"}, {"SK", "Slovakia"}, {"SI", "Slovenia"},
    {"ES", "Spain"}, {"SE", "Sweden"}, {"GB", "United Kingdom"}, {"UK", "United Kingdom"},
    {"US", "United States"}, {"CA", "Canada"}, {"MX", "Mexico"}, {"BR", "Brazil"}, {"AR", "Argentina"},
    {"CL", "Chile"}, {"CO", "Colombia"}, {"PE", "Peru"}, {"CH", "Switzerland"}, {"NO", "Norway"},
    {"IS", "Iceland"}, {"LI", "Liechtenstein"}, {"TR", "Turkey"}, {"RU", "Russia"}, {"UA", "Ukraine"},
    {"BY", "Belarus"}, {"RS", "Serbia"}, {"BA", "Bosnia and Herzegovina"}, {"AL", "Albania"},
    {"MK", "North Macedonia"}, {"ME", "Montenegro"}, {"MD", "Moldova"}, {"GE", "Georgia"}, {"AM", "Armenia"},
    {"AZ", "Azerbaijan"}, {"IL", "Israel"}, {"EG", "Egypt"}, {"ZA", "South Africa"}, {"NG", "Nigeria"},
    {"KE", "Kenya"}, {"MA", "Morocco"}, {"SA", "Saudi Arabia"}, {"AE", "United Arab Emirates"},
    {"IN", "India"}, {"PK", "Pakistan"}, {"BD", "Bangladesh"}, {"CN", "China"}, {"JP", "Japan"},
    {"KR", "South Korea"}, {"TW", "Taiwan"}, {"HK", "Hong Kong"}, {"SG", "Singapore"}, {"MY", "Malaysia"},
    {"TH", "Thailand"}, {"VN", "Vietnam"}, {"PH", "Philippines"}, {"ID", "Indonesia"}, {"AU", "Australia"},
    {"NZ", "New Zealand"},
};

}  // namespace

// Anything that is not exactly two letters gives "", the same answer as a code the table lacks, so
// callers cannot tell the two cases apart. "gb" becomes "GB" and gives "United Kingdom"; "G1" and
// "GBR" give "".
std::string CheckGDPRCountry::CountryName(std::string_view code) {
  if (code.size() != 2) return "";
  std::string upper;
  for (char c : code) {
    // The cast matters: std::isalpha and std::toupper are undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    if (!std::isalpha(static_cast<unsigned char>(c))) return "";
    upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  for (const auto& [k, name] : kCountryNames) {
    if (k == upper) return std::string(name);
  }
  return "";
}

// Compares the whole name and its case: "France" matches, "france" and "FR" do not. A code must go
// through CountryName first.
bool CheckGDPRCountry::IsConsentCountry(std::string_view englishName) {
  return std::any_of(kConsentCountries.begin(), kConsentCountries.end(),
                     [&](const auto& e) { return e.first == englishName; });
}

bool CheckGDPRCountry::CheckCountryForGDPR(engine::Engine& engine) {
  KitRegionState& state = engine.Service<KitRegionState>();
  // The default is stored as a full name because the consent table is keyed by names. It is not in
  // that table, so this call returns false, and later calls see "United States" instead of an
  // unknown region.
  if (state.region.empty()) state.region = "United States";
  return IsConsentCountry(state.region);
}

bool CheckGDPRCountry::IsConsentRegion(engine::Engine& engine) {
  // Looks the state up without assuming it exists: no state gives false, and so does an empty
  // region, since no table entry has an empty name.
  const KitRegionState* state = engine.FindService<KitRegionState>();
  return state && IsConsentCountry(state->region);
}

}  // namespace game
