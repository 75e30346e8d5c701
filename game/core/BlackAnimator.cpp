/*
 * Starts one colour tween to transparent black, and does nothing when no image is bound.
 */
#include "game/core/BlackAnimator.h"

#include "engine/Engine.h"
#include "engine/tween/GraphicTweens.h"

namespace game {

void BlackAnimator::Start() {
  if (bgImage) engine::tweens::ImageColor(GetEngine().Tweens(), *bgImage, engine::Color(0, 0, 0, 0), kFadeSeconds);
}

}  // namespace game
