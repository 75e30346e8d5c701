#pragma once
// The chest room's pure rules: which chest gives the hand, which hand it is and how many bolts
// a chest holds. The room applies them; tests read them directly.

#include <string>
#include <utility>
#include <vector>

#include "game/core/MachineHandsData.h"

namespace engine {
class Random;
}

namespace game::chest {

/// The bolt factors of remote `ChestBaremRange`: exactly two finite numbers (blanks ignored,
/// "." whatever the locale), else (0.08, 0.12).
std::pair<float, float> BoltRange(const std::string& text);
/// A bolt chest's amount: trunc(U[a, b] × the cheapest locked hand's price) over `range`, or
/// U[100, 250] when every hand is unlocked. Saturates instead of overflowing.
int BoltReward(const std::vector<MachineHandsData>& hands, const std::string& range, engine::Random& rng);
/// Whether the n-th opening of a visit gives the hand: the roll (< 0.5) inside
/// [minValue, maxValue], or n = maxValue whatever the roll; never twice a visit.
bool GivesHand(float roll01, int n, int minValue, int maxValue, bool handGiven);
/// The locked hand with the least remaining price (ties to the lower HandEnums), or null.
MachineHandsData* LeastRemainingLockedHand(std::vector<MachineHandsData>& hands);

}  // namespace game::chest
