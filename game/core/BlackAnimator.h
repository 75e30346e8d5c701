#pragma once
// The full-screen image that fades out at start.

#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace game {

class BlackAnimator : public engine::Component {
  ENGINE_COMPONENT(BlackAnimator)
 public:
  engine::Ref<engine::ui::Image> bgImage;
  static constexpr float kFadeSeconds = 4;  ///< to transparent black

  void Fields(engine::FieldVisitor& v) override { v.Field("bgImage", bgImage); }
  void Start() override;
};

}  // namespace game
