#pragma once
// Level scene: finds the hub object, or creates it from its resource when the scene has none,
// switches its interface root on and uncovers the screen. A plain stand-in until the level
// builder does this as part of building the level.

#include "engine/Component.h"

namespace game {

class LevelSceneSetup : public engine::Component {
  ENGINE_COMPONENT(LevelSceneSetup)
 public:
  void Awake() override;
};

}  // namespace game
