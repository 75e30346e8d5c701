#pragma once
// The interface's pure rules: the level payout, the level label, the world strip's faces and
// the rate-us level list. The manager applies them to its objects; tests read them directly.

#include <string>
#include <vector>

#include "game/core/MachineHandsData.h"

namespace engine {
class Random;
}

namespace game {

/// The first hand of `hands`, by ascending `buyPrice` with ties in catalogue order, that is
/// still locked; null when every hand is unlocked.
const MachineHandsData* CheapestLockedHand(const std::vector<MachineHandsData>& hands);
/// How many hands are still locked.
int LockedHandCount(const std::vector<MachineHandsData>& hands);

/// `text` as exactly eight payout factors. A piece that is not a number, not finite or
/// negative, or a count other than eight, gives eight factors of 0.2. Numbers read with "."
/// whatever the locale; blanks around a piece are ignored.
std::vector<float> PayoutFactors(const std::string& text);

/// `text` split on ",", each piece (blanks around it ignored) read as a decimal number with "."
/// whatever the locale. False, with `out` emptied, when a piece is empty, not a number or not
/// finite.
bool ReadDecimals(const std::string& text, std::vector<float>& out);

/// A float as an int, truncated toward zero and held within the int range (a non-number is 0).
int SaturatingInt(float value);

/// The level's bolts: `barem` is 1 for a normal or boss win and 1.5 for a bonus win.
/// Brackets by the cheapest locked hand's price p: < 600, < 1100, … < 3600, ≤ 4099 use the
/// factors; above that the fixed 0.1 (bonus) or [0.12, 0.13]. Normal wins draw the factor in
/// [f, f + 0.1]; bonus wins use f and pay at least 150. No locked hand: 300 … 399.
int LevelPayout(const std::vector<MachineHandsData>& hands, const std::string& barems, float barem, bool isBonus,
                engine::Random& rng);
/// The bracket of price `p` (0 … 7), or 8 for the fixed factors above 4099.
int PayoutBracket(int p);

/// The number the level label shows. The first pass shows the index; later passes continue
/// where the last one ended: each pass after the first replays indices 11 … total.
int LevelLabelNumber(int levelInd, int finishCount, int totalLevelCount);

/// One dot of the world strip.
enum class DotFace { Green, Orange, White, Boss };
/// The five dots of level `levelInd` (dot k = (L − 1) mod 5 is the current one; on a boss
/// level the current dot keeps its white face and the boss dot turns orange).
struct WorldStrip {
  DotFace dots[5];
  int pulsingDot = -1;  ///< the dot whose animator runs; -1 on a boss level
  bool bossOrange = false;
  int currentWorld = 0;  ///< index into the world pictures
  int nextWorld = 1;
};
WorldStrip WorldStripFor(int levelInd);

/// The levels at which the rate-us popup opens: `text` split on ",", each piece an integer
/// (blanks around it ignored); any piece that is not gives {7, 14}.
std::vector<int> RateUsLevels(const std::string& text);

}  // namespace game
