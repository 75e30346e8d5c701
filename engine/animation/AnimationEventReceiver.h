#pragma once
// How animation events reach game code. A component that handles animation events also
// derives from this interface and answers the events by name:
//
//   class EnemyInfoNew : public engine::Component, public engine::AnimationEventReceiver {
//     bool OnAnimationEvent(const engine::AnimationEvent& e) override {
//       if (e.functionName == "CameraShake") { CameraShake(); return true; }
//       return false;
//     }
//   };
//
// The animator offers each event to every live component of its own object that is a
// receiver (enabled or not, as a message to the object would reach it), in component order.
// An event that no receiver handles is logged as a warning, once per animator and name.

#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  /// Called by the animator in its update, in event-time order. Return true when `event`
  /// was handled. Destroying objects or switching the animator off from here is safe.
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
