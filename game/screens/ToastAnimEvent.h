#pragma once
// Sits on a toast beside its animator: the show-and-fade clip's last event switches the toast
// off, so its message does not stay over later screens. Showing it again (off and on) restarts
// the clip.

#include "engine/Component.h"
#include "engine/animation/AnimationEventReceiver.h"

namespace game {

class ToastAnimEvent : public engine::Component, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(ToastAnimEvent)
 public:
  /// Handles "HideToast": the toast's object goes inactive.
  bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
