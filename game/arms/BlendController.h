#pragma once
// The magnet hand's pulse: blend shape 0 of the skinned mesh on child 0 rises to 100 and
// falls back to 0, 0.4 s each way, until stopped.

#include "engine/Component.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace game {

class BlendController : public engine::Component {
  ENGINE_COMPONENT(BlendController)
 public:
  static constexpr float kHalfPulse = 0.4f;

  engine::Ref<engine::Renderer> skinnedMeshRenderer;
  bool isBlendStartActive = false;  ///< designer-set: pulse from the start
  bool isRun = true;

  /// 0 → 100 in 0.4 s, then down again while running.
  void UpdateBlendShapes();
  /// 100 → 0 in 0.4 s while running, then up again.
  void ReduceBlendShapes();
  /// Weight 0 now, and the pulse stops cycling.
  void StopBlendShapes();

  void Fields(engine::FieldVisitor& v) override { v.Field("isBlendStartActive", isBlendStartActive); }
  void Start() override;

 private:
  float Weight() const;
  void SetWeight(float w);
  engine::Tween pulse_;
};

}  // namespace game
