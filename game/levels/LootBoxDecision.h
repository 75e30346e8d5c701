#pragma once

namespace game {

/// The chest a level's walk-through point 1 offers.
enum class LootBoxDecision : int { None = 0, Blueprint = 1, Bolt = 2 };

}  // namespace game
