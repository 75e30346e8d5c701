#pragma once
// The read-only configuration record: level counts, the random level range, the free-bolt
// offer and the market list. One designer-authored instance for the whole run.

#include <vector>

#include "engine/Fields.h"
#include "game/core/MarketDatas.h"

namespace game {

class GameConfigGorvane : public engine::Asset {
  ENGINE_ASSET(GameConfigGorvane)
 public:
  int minRandomLevelStart = 11;  ///< random level range [min, max) used when randomizeLevel is set
  int maxRandomLevelStart = 30;
  int totalLevelCount = 30;      ///< designed levels; the index wraps past it
  int freeBoltCount = 500;       ///< bolts the free-bolts offer pays
  std::vector<MarketDatas> marketData;  ///< the market's hands in unlock order

  void Fields(engine::FieldVisitor& v) override {
    v.Field("minRandomLevelStart", minRandomLevelStart);
    v.Field("maxRandomLevelStart", maxRandomLevelStart);
    v.Field("totalLevelCount", totalLevelCount);
    v.Field("freeBoltCount", freeBoltCount);
    v.Field("marketData", marketData);
  }
};

}  // namespace game
