#pragma once
// Marks the root of a level object, so the toolkit's level manager can clear the scene of
// levels (LevelManager::Initialize).

#include "engine/Component.h"

namespace game::toolkit {

class LevelController : public engine::Component {
  ENGINE_COMPONENT(LevelController)
};

}  // namespace game::toolkit
