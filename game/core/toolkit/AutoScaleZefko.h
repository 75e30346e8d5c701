#pragma once
// A pulsing scale: from its scale at start to `targetScale` and back, without end.

#include "engine/Component.h"
#include "engine/tween/Ease.h"

namespace game::toolkit {

class AutoScaleZefko : public engine::Component {
  ENGINE_COMPONENT(AutoScaleZefko)

 public:
  engine::Ease ease = engine::Ease::InOutSine;
  /// Seconds of one way (scaled time).
  float time = 0.5f;
  /// Local scale at the far end of the pulse.
  engine::Vec3 targetScale{1.1f, 1.1f, 1.1f};

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
};

}  // namespace game::toolkit
