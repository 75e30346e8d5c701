#pragma once
// The catalogue's hand identity. Values 0..9 equal the arms' hand behaviour values; None
// marks an empty machine slot. Saved records keep these as integers.

namespace game {

enum class HandEnums : int {
  Regular = 0,
  Regular2 = 1,
  Blit = 2,
  Laser = 3,
  Magnet = 4,
  Mace = 5,
  Drill = 6,
  Bomb = 7,
  Dragon = 8,
  Hook = 9,
  None = 10,
};

inline constexpr int kHandKindCount = 10;

/// True for the ten real hands (not None, not a stray number from a saved text).
inline constexpr bool IsHand(int id) { return id >= 0 && id < kHandKindCount; }

}  // namespace game
