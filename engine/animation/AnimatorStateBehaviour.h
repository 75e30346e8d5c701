#pragma once
// Code attached to a state of an animator controller: told when its state is entered, each
// update while it plays, and when it is left. The controller names behaviours by type name
// (`AnimatorState::behaviours`); each animator makes its own instances through the engine's
// AnimatorBehaviourRegistry when it binds the controller.

#include <string>

namespace engine {

class Animator;

/// What an animator reports about the state playing on one layer.
struct AnimatorStateInfo {
  /// The state's name; empty when the layer plays nothing (no controller, no states).
  std::string name;
  /// Seconds into the state (not wrapped by loops).
  float time = 0;
  /// Clip time over clip length: 0.5 halfway through the first pass, 2.25 a quarter into the third.
  float normalizedTime = 0;
  /// The clip's length in seconds.
  float length = 0;
  bool loop = false;

  bool IsName(std::string_view n) const { return name == n; }
};

class AnimatorStateBehaviour {
 public:
  virtual ~AnimatorStateBehaviour() = default;
  /// The state was entered on layer `layer` (also the default state when the animator starts).
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  /// Each animator update while the state plays, after its time advanced.
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  /// The layer left the state for another (or for the same, restarting it).
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace engine
