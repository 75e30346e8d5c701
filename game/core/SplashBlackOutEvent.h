#pragma once
// Receives the start-up black-out animation's last event and lets the level scene in.

#include "engine/Component.h"
#include "engine/animation/AnimationEventReceiver.h"

namespace game {

class SplashBlackOutEvent : public engine::Component, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(SplashBlackOutEvent)
 public:
  void ActivateScene();
  bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
