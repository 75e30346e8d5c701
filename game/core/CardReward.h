#pragma once
// One reward of the reward-card screen.

#include "engine/Fields.h"
#include "game/meta/RewardType.h"

namespace game {

struct CardReward {
  RewardType rewardType = RewardType::Hand;
  int rewardCount = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Enum("rewardType", rewardType);
    v.Field("rewardCount", rewardCount);
  }
};

}  // namespace game
