#pragma once
// A body part of the older robot kind: the older arm (ArmOldController) aims only at these.

#include "engine/Component.h"

namespace game {

class EnemyPiece : public engine::Component {
  ENGINE_COMPONENT(EnemyPiece)
};

}  // namespace game
