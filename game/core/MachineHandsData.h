#pragma once
// One hand of the catalogue inside the player record.

#include <memory>
#include <string>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "game/core/HandEnums.h"

namespace game {

struct MachineHandsData {
  HandEnums type = HandEnums::Regular;
  int buyPrice = 0;              ///< bolts
  float amountSpendPrice = 0;    ///< bolts already paid in
  bool isUnlocked = false;
  bool isUpgraded = false;       ///< the golden version
  engine::Ref<engine::Object> chestUnlockedPrefab;  ///< the model the chest room shows for this hand
  std::string name;

  void Fields(engine::FieldVisitor& v) {
    v.Enum("type", type);
    v.Field("buyPrice", buyPrice);
    v.Field("amountSpendPrice", amountSpendPrice);
    v.Field("isUnlocked", isUnlocked);
    v.Field("isUpgraded", isUpgraded);
    v.Field("chestUnlockedPrefab", chestUnlockedPrefab);
    v.Field("name", name);
  }
};

}  // namespace game
