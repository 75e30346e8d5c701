#pragma once
// The level's spawn points: its children. When the level is built each spawn point makes its
// robot (RobotSpawnerNew); the robots are made under the spawn points' parent, so a template
// puts the spawner manager below the robot parent for the path to find them.

#include "game/core/Singleton.h"

namespace game {

class RobotSpawnerManager : public Singleton<RobotSpawnerManager> {
  ENGINE_COMPONENT(RobotSpawnerManager)
 public:
  /// Called once by the level builder while it builds the level: every child's spawn point,
  /// in order (the count is read first, so robots made under this object are not visited).
  /// A child without a spawn point is logged and skipped.
  void SetUp();
  bool isSetUp = false;
};

}  // namespace game
