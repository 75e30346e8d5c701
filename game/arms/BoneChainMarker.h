#pragma once
// On each bone of an arm's bone chain: the arm collects them, in hierarchy order, as the
// possible roots of its chain.

#include "engine/Component.h"

namespace game {

class BoneChainMarker : public engine::Component {
  ENGINE_COMPONENT(BoneChainMarker)
};

}  // namespace game
