#pragma once
// What a reward card gives. Saved and authored as integers.

namespace game {

enum class RewardType : int {
  Hand = 0,
  Key = 1,
  Bolt = 2,
  LootBox = 3,
  Blueprint = 4,
  Turret = 5,
};

}  // namespace game
