#pragma once
// The hub object of a level scene: the references to the two run-long records, the level
// interface root, the haptics service, the slow-motion helper and the black fade. Every level gets a fresh
// hub (nothing keeps it across scene loads); the records it points at are the shared assets.

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/core/BlackGorvane.h"
#include "game/core/CamSlowMotionDelay.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/VibrationController.h"

namespace game {

class ZefkoPrefabGorvane : public engine::Component {
  ENGINE_COMPONENT(ZefkoPrefabGorvane)
 public:
  int currentLevelInd = 0;        ///< index of the level being played
  bool slowMotionEffect = false;  ///< sound pitch halves while set
  std::shared_ptr<GameDatasGorvane> gameData;
  std::shared_ptr<GameConfigGorvane> gameConfig;
  engine::Ref<engine::Object> gameUI;  ///< root of the level interface
  engine::Ref<VibrationController> vibrationController;  ///< the haptics service, on this object
  engine::Ref<CamSlowMotionDelay> slowMotion;            ///< the slow-motion helper, on this object
  engine::Ref<BlackGorvane> black;                       ///< the black fade and scene loader

  void Fields(engine::FieldVisitor& v) override {
    v.Field("currentLevelInd", currentLevelInd);
    v.Field("slowMotionEffect", slowMotionEffect);
    v.Field("gameData", gameData);
    v.Field("gameConfig", gameConfig);
    v.Field("gameUI", gameUI);
    v.Field("vibrationController", vibrationController);
    v.Field("slowMotion", slowMotion);
    v.Field("black", black);
  }

  void Awake() override {
    vibrationController = GetComponent<VibrationController>();
    slowMotion = GetComponent<CamSlowMotionDelay>();
  }
};

}  // namespace game
