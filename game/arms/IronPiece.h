#pragma once
// Marks the pieces the older left hand (LeftHandCollider) takes into its grip.

#include "engine/Component.h"

namespace game {

class IronPiece : public engine::Component {
  ENGINE_COMPONENT(IronPiece)
};

}  // namespace game
