#pragma once
// One entry of the hand market, in unlock order.

#include <memory>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "game/core/HandEnums.h"

namespace game {

struct MarketDatas {
  HandEnums type = HandEnums::Regular;
  std::shared_ptr<engine::Asset> itemGray;    ///< picture of the locked hand
  std::shared_ptr<engine::Asset> itemNormal;  ///< picture of the hand
  std::shared_ptr<engine::Asset> itemGolden;  ///< picture of the golden hand
  engine::Ref<engine::Object> normalPrefab;
  engine::Ref<engine::Object> goldenPrefab;

  void Fields(engine::FieldVisitor& v) {
    v.Enum("type", type);
    v.Field("itemGray", itemGray);
    v.Field("itemNormal", itemNormal);
    v.Field("itemGolden", itemGolden);
    v.Field("normalPrefab", normalPrefab);
    v.Field("goldenPrefab", goldenPrefab);
  }
};

}  // namespace game
