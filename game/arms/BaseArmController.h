#pragma once
// The player base: where reach is measured from, and the kill-combo texts.

#include "game/core/Singleton.h"

namespace game {

class BaseArmController : public Singleton<BaseArmController> {
  ENGINE_COMPONENT(BaseArmController)
 public:
  /// A robot died: the next kill-combo text shows.
  void HitTextControl() {}
};

}  // namespace game
