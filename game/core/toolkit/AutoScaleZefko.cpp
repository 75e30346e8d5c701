/*
 * Runs one endless scale tween on the component's own transform; with the default time of 0.5, a
 * full pulse out and back takes 1 second.
 */
#include "game/core/toolkit/AutoScaleZefko.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game::toolkit {

void AutoScaleZefko::Fields(engine::FieldVisitor& v) {
  v.Enum("ease", ease);
  v.Field("time", time);
  v.Field("targetScale", targetScale);
}

void AutoScaleZefko::Start() {
  GetEngine()
      .Tweens()
      .Scale(GetTransform(), targetScale, time)
      .SetEase(ease)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetOwner(this);
}

}  // namespace game::toolkit
