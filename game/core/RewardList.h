#pragma once
// The reward-card screen's designer-set rewards: the first card's and the others'.

#include <vector>

#include "game/core/CardReward.h"

namespace game {

struct RewardList {
  CardReward firstCardReward;
  std::vector<CardReward> otherCardReward;

  void Fields(engine::FieldVisitor& v) {
    v.Field("firstCardReward", firstCardReward);
    v.Field("otherCardReward", otherCardReward);
  }
};

}  // namespace game
