#pragma once
// Something that acts on bodies inside every physics step, before Bullet integrates.

namespace engine {

class PhysicsStepListener {
 public:
  virtual ~PhysicsStepListener() = default;
  /// Called once per physics step, after FixedUpdate and before the bodies are integrated.
  /// Forces, velocities and joint targets set here act in this step. `dt` is in seconds.
  virtual void PrePhysicsStep(float dt) = 0;
};

}  // namespace engine
