/*
 * Scales its element along a cosine wave from the size captured on first enable, which disabling
 * restores.
 */
#include "game/screens/UIShineEffect.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace game {

void UIShineEffect::OnEnable() {
  if (!hasBase_) {
    base_ = GetTransform().LocalScale();
    hasBase_ = true;
  }
  phase_ = 0;
}

void UIShineEffect::OnDisable() {
  if (hasBase_) GetTransform().SetLocalScale(base_);
}

void UIShineEffect::Update() {
  phase_ += Time().unscaledDeltaTime * speed;
  // At phase pi the cosine is -1, giving 1 + 0.05 = 1.05.
  const float k = 1 + amount * 0.5f * (1 - std::cos(phase_));
  GetTransform().SetLocalScale(base_ * k);
}

}  // namespace game
