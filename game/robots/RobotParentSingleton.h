#pragma once
// Marks the parent of a level's robots; the path gathers the robots below it.

#include "game/core/Singleton.h"

namespace game {

class RobotParentSingleton : public Singleton<RobotParentSingleton> {
  ENGINE_COMPONENT(RobotParentSingleton)
};

}  // namespace game
