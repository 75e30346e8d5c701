#pragma once
// A beam (a laser shot): a bright bar from the object along its +z, drawn by the backend from
// these values. FadeOut() fades it over `fadeOutTime`; once faded, the beam and every
// renderer, line and particle system on its object and below are switched off. The object
// itself stays: its owner destroys it.

#include "engine/Component.h"

namespace engine {

class BeamEffect : public Component {
  ENGINE_COMPONENT(BeamEffect)

 public:
  /// World units, along the object's +z.
  float length = 10;
  /// World units.
  float width = 0.15f;
  Color color{1, 0.25f, 0.2f, 1};
  /// Seconds the fade takes, in unscaled time (as the delayed calls that start it).
  float fadeOutTime = 0.3f;

  void Fields(FieldVisitor& v) override {
    v.Field("length", length);
    v.Field("width", width);
    v.Field("color", color);
    v.Field("fadeOutTime", fadeOutTime);
  }
  void Update() override;

  /// Starts the fade; a second call while fading or faded changes nothing but the count.
  void FadeOut();
  bool IsFading() const { return fading_; }
  bool IsFadedOut() const { return fadedOut_; }
  /// How many times FadeOut was called.
  int FadeOutCount() const { return fadeOutCount_; }
  /// Opacity 0 … 1: 1 until the fade starts, 0 once faded.
  float Alpha() const { return alpha_; }

 private:
  void Finish();

  bool fading_ = false;
  bool fadedOut_ = false;
  int fadeOutCount_ = 0;
  float elapsed_ = 0;
  float alpha_ = 1;
};

}  // namespace engine
