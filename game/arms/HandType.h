#pragma once
// The ten hands an arm can carry, and what the shared shot cycle needs to know of each.

#include <array>
#include <cstdint>

namespace game {

/// The arm's hand behaviour. The value is also the hand model's child index under the hand
/// parent, the index into the registry's `hitParticleList`, and (× 10) the base of the hand
/// animator's "HandStatus".
enum class HandType : int32_t {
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
};

inline constexpr int kHandTypeCount = 10;

/// True for 0 … 9.
constexpr bool IsHandType(int value) { return value >= 0 && value < kHandTypeCount; }

/// One row of the hand family's table, as far as the common cycle reads it.
struct HandTraits {
  bool flies;             ///< a tap flies the hand out (false: it strikes from where it stands)
  bool isRangeShoot;      ///< strikes from rest at the release of a tap
  bool isStabileHand;     ///< the hand never flies, not even on a hold
  bool isDragable;        ///< a held robot follows the finger
  bool grabs;             ///< a hold ends in a grab (joints, drain)
  float holdDamagePerSecond;
  bool locks;             ///< 0.4 s into a grab the hips are fixed to the hand
  float contactDistance;  ///< hand-to-target distance at which a shot strikes, world units
  int strikeSound;        ///< sound id of a tap strike
  int grabSound;          ///< sound id of a grab
};

inline constexpr std::array<HandTraits, kHandTypeCount> kHandTraits{{
    // flies range  stable drag   grabs  dps  lock   dist sounds
    {true, false, false, true, true, 15, true, 1, 7, 7},     // Regular
    {true, false, false, true, true, 15, true, 1, 7, 7},     // Regular2
    {true, false, false, true, true, 40, true, 1, 7, 17},    // Blit
    {false, true, true, true, true, 30, true, 1, 27, 28},    // Laser
    {true, false, false, true, true, 20, true, 1, 32, 8},    // Magnet
    {true, false, false, false, false, 0, false, 1, 7, 7},   // Mace
    {true, false, false, true, true, 40, true, 1, 7, 11},    // Drill
    {true, false, false, false, false, 0, false, 1, 7, 9},   // Bomb
    {false, true, false, true, true, 60, true, 3, 31, 10},   // Dragon
    {true, false, false, false, true, 30, false, 1, 7, 7},   // Hook
}};

/// The row of `type`; the `Regular` row for a value outside 0 … 9.
constexpr const HandTraits& TraitsOf(int type) { return kHandTraits[IsHandType(type) ? type : 0]; }

}  // namespace game
