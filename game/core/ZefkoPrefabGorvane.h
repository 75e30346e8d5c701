#pragma once
// The hub object of a level scene: the references to the two run-long records and to the
// level interface root. Every level gets a fresh hub (nothing keeps it across scene loads);
// the records it points at are the shared assets.

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/GameDatasGorvane.h"

namespace game {

class ZefkoPrefabGorvane : public engine::Component {
  ENGINE_COMPONENT(ZefkoPrefabGorvane)
 public:
  int currentLevelInd = 0;        ///< index of the level being played
  bool slowMotionEffect = false;  ///< sound pitch halves while set
  std::shared_ptr<GameDatasGorvane> gameData;
  std::shared_ptr<GameConfigGorvane> gameConfig;
  engine::Ref<engine::Object> gameUI;  ///< root of the level interface

  void Fields(engine::FieldVisitor& v) override {
    v.Field("currentLevelInd", currentLevelInd);
    v.Field("slowMotionEffect", slowMotionEffect);
    v.Field("gameData", gameData);
    v.Field("gameConfig", gameConfig);
    v.Field("gameUI", gameUI);
  }
};

}  // namespace game
