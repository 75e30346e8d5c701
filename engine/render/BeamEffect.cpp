/*
 * Runs a one-way fade on unscaled time: FadeOut starts it, Update lowers the opacity, and Finish
 * ends it by switching off what is drawn on the object and below.
 */
#include "engine/render/BeamEffect.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

void BeamEffect::FadeOut() {
  ++fadeOutCount_;
  if (fading_ || fadedOut_) return;
  fading_ = true;
  elapsed_ = 0;
  // A zero, negative or non-finite time finishes at once, so Update does not start dividing by
  // such a value.
  if (!(std::isfinite(fadeOutTime) && fadeOutTime > 0)) Finish();
}

void BeamEffect::Update() {
  if (!fading_) return;
  elapsed_ += Time().unscaledDeltaTime;
  alpha_ = math::Clamp01(1.0f - elapsed_ / fadeOutTime);
  if (elapsed_ >= fadeOutTime) Finish();
}

void BeamEffect::Finish() {
  fading_ = false;
  fadedOut_ = true;
  alpha_ = 0;
  Object& o = GetObject();
  for (Renderer* r : o.GetComponentsInChildren<Renderer>(true)) r->SetEnabled(false);
  for (LineRenderer* l : o.GetComponentsInChildren<LineRenderer>(true)) l->SetEnabled(false);
  for (ParticleSystem* p : o.GetComponentsInChildren<ParticleSystem>(true)) p->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

}  // namespace engine
