#pragma once
// A shake drawn by the designer as three curves: Shake(intensity) sets the camera's local
// position to (x(t), y(t), z(t)) × intensity × `multiplier` every frame, then back to the
// origin. With `randomize`, each axis is flipped or not at random for the whole shake.
//
// The curve clock t runs from 0 to `time` in steps of (frame time / `time`), scaled time, so
// a shake lasts `time`² seconds and reads the curves on [0, `time`): with 0.5, a quarter of a
// second over the curves' first half.
//
// The first CamShake to wake is the engine's `Instance` while it lives; later ones shake only
// when called directly.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"

namespace game {

class CamShake : public engine::Component {
  ENGINE_COMPONENT(CamShake)

 public:
  /// Local offsets over the curve clock, units per unit of intensity.
  engine::AnimationCurve camShakeX{{{0, 0}, {0.1f, 0.6f}, {0.25f, -0.5f}, {0.4f, 0.3f}, {0.6f, -0.15f}, {1, 0}}};
  engine::AnimationCurve camShakeY{{{0, 0}, {0.15f, -0.5f}, {0.3f, 0.4f}, {0.5f, -0.2f}, {0.7f, 0.1f}, {1, 0}}};
  engine::AnimationCurve camShakeZ{{{0, 0}, {1, 0}}};
  /// Times the intensity given to Shake.
  float multiplier = 1;
  /// Flip each axis at random, once per shake.
  bool randomize = false;
  /// Length of the curve clock (see the header comment).
  float time = 0.5f;

  /// The first live CamShake to have woken in this engine, or null.
  static CamShake* Instance(engine::Engine& engine);

  void Shake(float intensity);
  /// The shake routine with the scale already worked out (intensity × multiplier).
  engine::Routine DoShake(float scale);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace game
