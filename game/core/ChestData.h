#pragma once
// One chest of the chest room.

#include <memory>

#include "engine/Fields.h"
#include "engine/Object.h"

namespace game {

struct ChestData {
  bool isUnlocked = false;
  int rewardPrice = 0;  ///< bolts
  engine::Ref<engine::Object> rewardPrefab;

  void Fields(engine::FieldVisitor& v) {
    v.Field("isUnlocked", isUnlocked);
    v.Field("rewardPrice", rewardPrice);
    v.Field("rewardPrefab", rewardPrefab);
  }
};

}  // namespace game
