#pragma once
// Start-up scene: hands over to the level scene once the record loader has run. A plain
// stand-in until the start-up manager with its black-out animation takes this over.

#include "engine/Component.h"

namespace game {

class StartupSceneLoader : public engine::Component {
  ENGINE_COMPONENT(StartupSceneLoader)
 public:
  int levelSceneIndex = 1;
  void Fields(engine::FieldVisitor& v) override { v.Field("levelSceneIndex", levelSceneIndex); }
  void Start() override;
};

}  // namespace game
