#pragma once
// One turret type of the player record, in turret-type order.

#include <memory>

#include "engine/Fields.h"

namespace game {

struct TurretData {
  bool isUnlocked = false;
  std::shared_ptr<engine::Asset> cardRewardSprite;  ///< the picture on a reward card

  void Fields(engine::FieldVisitor& v) {
    v.Field("isUnlocked", isUnlocked);
    v.Field("cardRewardSprite", cardRewardSprite);
  }
};

}  // namespace game
