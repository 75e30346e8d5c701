#pragma once
// The store of the remote-configuration values, one per engine, each named exactly as its
// remote key. The built-in values hold until the fetched values arrive and replace all of them.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

struct RemoteConfigValues {
  double int_grace_time = 0;  ///< seconds without interstitials after the values arrive
  int64_t int_grace_level = 0;
  double cooldown_between_INTs = 0;  ///< seconds without interstitials after one closes
  double cooldown_after_RVs = 0;     ///< seconds without interstitials after a rewarded video
  bool show_int_if_fail = false;
  bool int_in_stage = false;
  bool InternetCheck = false;
  bool InternetCheckNew = false;
  bool INTAfterRV = false;
  int64_t INT_StartLevel = 0;  ///< interstitials run only past this level index
  bool TurretBonusFirst = false;
  bool ShowBonusLevelInFirst5Levels = true;
  bool OfferAllTurrets = true;
  std::string RateUsPopupShowLevels = "7,14";
  bool ShowLevelEndMultiplier = false;
  std::string Barems = ".18,.20,.15,.14,.13";
  std::string ChestBaremRange = ".08,.12";
  bool ShowINTInGame = true;
  bool ShowGoldenDroneInGame = true;

  /// The engine's store.
  static RemoteConfigValues& Of(engine::Engine& engine);

  /// `Barems` as eight payout factors: any text that does not hold exactly eight numbers
  /// (the built-in five included) gives eight factors of 0.2.
  std::vector<float> BaremFactors() const;
};

/// Parses a comma list of numbers the same way in every locale; false when any entry is not a
/// number (surrounding spaces allowed, empty entries are not numbers).
bool ParseNumberList(const std::string& text, std::vector<float>& out);

}  // namespace game
