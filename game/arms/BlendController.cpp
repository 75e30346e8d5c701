/*
 * Drives the pulse as two tweens that start each other from their completion callbacks, a rise
 * handing over to a fall and the fall to a new rise. Both share the handle pulse_ and reach the
 * mesh through Weight and SetWeight, which read 0 and write nothing without a renderer.
 */
#include "game/arms/BlendController.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void BlendController::Start() {
  if (engine::Transform* child = GetTransform().GetChild(0)) {
    skinnedMeshRenderer = child->GetObject().GetComponent<engine::Renderer>();
  }
  if (isBlendStartActive) UpdateBlendShapes();
}

float BlendController::Weight() const { return skinnedMeshRenderer ? skinnedMeshRenderer->GetBlendShapeWeight(0) : 0.0f; }

void BlendController::SetWeight(float w) {
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(0, w);
}

void BlendController::UpdateBlendShapes() {
  // Ends the half in progress first, so that two tweens never write the same weight at once.
  pulse_.Kill();
  pulse_ = GetEngine()
               .Tweens()
               .To<float>(this, [this] { return Weight(); }, [this](float w) { SetWeight(w); }, 100.0f, kHalfPulse)
               .OnComplete([this] {
                 if (isRun) ReduceBlendShapes();
               });
}

void BlendController::ReduceBlendShapes() {
  // Covers direct calls as well as the hand-over from a rise: once stopped, no new fall begins.
  if (!isRun) return;
  pulse_.Kill();
  pulse_ = GetEngine()
               .Tweens()
               .To<float>(this, [this] { return Weight(); }, [this](float w) { SetWeight(w); }, 0.0f, kHalfPulse)
               .OnComplete([this] { UpdateBlendShapes(); });
}

// Nothing sets isRun again: after the first stop a later rise stays at 100, and a half
// running at the stop finishes its course.
void BlendController::StopBlendShapes() {
  SetWeight(0);
  isRun = false;
}

}  // namespace game
