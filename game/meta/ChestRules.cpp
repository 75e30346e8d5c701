#include "game/meta/ChestRules.h"

#include "engine/Random.h"
#include "game/meta/HandCatalogue.h"
#include "game/screens/InterfaceRules.h"

namespace game::chest {

std::pair<float, float> BoltRange(const std::string& text) {
  std::vector<float> v;
  // A remote "nan" or "inf" would reach the float-to-int conversion of the reward, so it
  // counts as unreadable like any other bad piece.
  if (!ReadDecimals(text, v) || v.size() != 2) return {0.08f, 0.12f};
  return {v[0], v[1]};
}

int BoltReward(const std::vector<MachineHandsData>& hands, const std::string& range, engine::Random& rng) {
  const MachineHandsData* h = CheapestLockedHand(hands);
  if (!h) return rng.Range(100, 251);
  const auto [a, b] = BoltRange(range);
  return SaturatingInt(rng.Range(a, b) * static_cast<float>(h->buyPrice));
}

bool GivesHand(float roll01, int n, int minValue, int maxValue, bool handGiven) {
  if (handGiven) return false;
  const bool chance = roll01 < 0.5f;
  const bool window = minValue <= n && n <= maxValue;
  return (chance && window) || n == maxValue;
}

MachineHandsData* LeastRemainingLockedHand(std::vector<MachineHandsData>& hands) {
  MachineHandsData* best = nullptr;
  for (MachineHandsData& h : hands) {
    if (h.isUnlocked) continue;
    // Catalogue order is HandEnums order, so a strict comparison keeps the lower one on a tie.
    if (!best || catalogue::Remaining(h) < catalogue::Remaining(*best)) best = &h;
  }
  return best;
}

}  // namespace game::chest
