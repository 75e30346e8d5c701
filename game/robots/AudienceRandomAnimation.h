#pragma once
// Spectator robots: each picks one of five idle animations when it starts, and the
// MiniRobotStateBehaviour of a spectator state picks again each time the state is entered.

#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateBehaviour.h"

namespace game {

class AudienceRandomAnimation : public engine::Component {
  ENGINE_COMPONENT(AudienceRandomAnimation)
 public:
  engine::Ref<engine::Animator> animator;
  void Start() override {
    animator = GetComponent<engine::Animator>();
    if (!animator) return;
    animator->SetFloat("AnimationType", static_cast<float>(Rng().Range(0, 5)));
    animator->SetFloat("AnimationType2", static_cast<float>(Rng().Range(0, 5)));
  }
};

class MiniRobotStateBehaviour : public engine::AnimatorStateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
    animator.SetFloat("AnimationType", static_cast<float>(animator.Rng().Range(0, 5)));
  }
};

}  // namespace game
