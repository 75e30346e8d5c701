#pragma once
// Sets up a level's robot spawners when the level is built. Spawning from robot templates
// arrives with the robots; until then a template's robots are placed in the template itself.

#include "engine/Component.h"

namespace game {

class RobotSpawnerManager : public engine::Component {
  ENGINE_COMPONENT(RobotSpawnerManager)
 public:
  /// Called once by the level builder while it builds the level.
  void SetUp() { isSetUp = true; }
  bool isSetUp = false;
};

}  // namespace game
