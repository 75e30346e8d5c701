#pragma once
// A small shake on every press of the primary pointer button: for 0.2 s (scaled time) the
// camera's local x and y jump each frame to ±0.1 at random, z at rest; then it is put back
// at the local position it had when this component started. Overlapping presses shake on
// until the last of them ends, and only that one puts the camera back.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class MainCameraShake : public engine::Component {
  ENGINE_COMPONENT(MainCameraShake)

 public:
  /// The local position taken at start, where every press shake ends.
  engine::Vec3 originalPos;

  /// The MainCameraShake that woke last in this engine, while it lives; null otherwise.
  static MainCameraShake* Instance(engine::Engine& engine);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine PressShake();
  int runningShakes_ = 0;
};

}  // namespace game
