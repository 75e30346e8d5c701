#pragma once
// A subsystem of the engine (physics, input, renderer, audio, scene manager) hooked into the
// frame at fixed points. Systems are engine services; they never see game code.

namespace engine {

class Object;
class Component;

class System {
 public:
  virtual ~System() = default;
  /// Frame step 1: sample this frame's input.
  virtual void BeginFrame() {}
  /// Inside each fixed step, after FixedUpdate and the physics-step tweens: step and report contacts.
  virtual void PhysicsStep(float /*dt*/) {}
  /// Frame step 7, after deferred destruction: apply requests queued during the frame.
  virtual void EndOfFrame() {}
  /// Frame step 8.
  virtual void Render() {}
  /// A component is about to be freed (its OnDestroy has run).
  virtual void ComponentDestroyed(Component&) {}
};

}  // namespace engine
