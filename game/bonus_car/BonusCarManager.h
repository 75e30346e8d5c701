#pragma once
// The car level's manager. Its presence marks a car run, whose robots' touch wins the run; the
// car level itself (driving, turret, distance bar) comes with its own code.

#include "engine/Component.h"

namespace game {

class BonusCarManager : public engine::Component {
  ENGINE_COMPONENT(BonusCarManager)
};

}  // namespace game
