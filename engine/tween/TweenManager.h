#pragma once
// Tweens and delayed calls of one engine. (Being filled in: this is the frame's contract.)

namespace engine {

class Engine;
class Tracked;

class TweenManager {
 public:
  explicit TweenManager(Engine& engine) : engine_(engine) {}
  /// Frame step 5: `scaledDt` for tweens in scaled time, `unscaledDt` for the rest.
  void AdvanceFrame(float scaledDt, float unscaledDt);
  /// Inside each fixed step: tweens and delayed calls that run on physics-step timing.
  void AdvanceFixed(float dt);
  /// Kills everything bound to `owner` (an object or a component being destroyed).
  void KillOwner(const Tracked* owner);

 private:
  Engine& engine_;
};

}  // namespace engine
