#pragma once
// The chest room, opened by three keys after a win. The room itself comes with the meta game;
// until then it opens its panel and, when the panel's Continue is pressed (or a moment later
// without a panel), spends the keys and hands the flow back to the win screen.

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

class GemParticleController;

class ChestManager : public engine::Component {
  ENGINE_COMPONENT(ChestManager)
 public:
  bool isActive = false;
  engine::Ref<engine::Object> chestPanel;  ///< the room's panel; without one it closes at once
  /// Opens the chest room.
  void ActiveChest();
  /// Leaves the room: the keys are spent and the win screen opens.
  void CloseChest();
  /// A gem reached the room's counter: its reward is booked and the gem goes back to the pool.
  void UpdateCoinOnCompleteAnimate(GemParticleController* coin, float rewardPrice);
  float bookedReward = 0;  ///< rewards the gems have brought in so far

  void Fields(engine::FieldVisitor& v) override { v.Field("chestPanel", chestPanel); }
};

}  // namespace game
