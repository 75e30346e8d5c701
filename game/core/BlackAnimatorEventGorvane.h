#pragma once
// Sits on the black cover and turns its animation's events into calls on the fade.

#include "engine/Component.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "game/core/BlackGorvane.h"

namespace game {

class BlackAnimatorEventGorvane : public engine::Component, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(BlackAnimatorEventGorvane)
 public:
  engine::Ref<BlackGorvane> black;

  void ActivateLoadingIndicator();
  void DeActivateLoadingIndicator();
  void GoToScene();

  void Fields(engine::FieldVisitor& v) override { v.Field("black", black); }
  bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
