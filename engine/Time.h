#pragma once
// The engine's clocks. Nothing here reads the wall clock: the frame time is given to each
// step, so headless runs and tests are exact and repeatable.

#include <cstdint>

namespace engine {

struct Time {
  /// Scaled seconds of this frame (frame time × time scale); the fixed step inside FixedUpdate.
  float deltaTime = 0;
  /// Seconds of this frame, ignoring the time scale.
  float unscaledDeltaTime = 0;
  /// The physics step, seconds.
  float fixedDeltaTime = 0.02f;
  /// Global time scale; 0 stops physics steps and scaled waits, frames go on.
  float timeScale = 1;
  /// Scaled seconds since the start.
  double time = 0;
  /// Unscaled seconds since the start.
  double unscaledTime = 0;
  /// Unscaled seconds since the start (the real-time clock of a headless run is the sum of
  /// the frame times it was given).
  double realtimeSinceStartup = 0;
  /// Scaled seconds at the start of the current fixed step.
  double fixedTime = 0;
  /// Frames begun so far; the first frame is 1.
  int64_t frameCount = 0;
  /// Physics steps run so far.
  int64_t fixedStepCount = 0;
  /// The frame rate the window should aim at (-1: as fast as the display allows).
  int targetFrameRate = -1;
  /// Vertical synchronisation interval requested of the window (0: off).
  int vSyncCount = 1;
  /// A frame longer than this (scaled seconds) runs only this much physics.
  float maximumDeltaTime = 1.0f / 3.0f;
  /// True while FixedUpdate and the physics step run.
  bool inFixedStep = false;
};

}  // namespace engine
