#pragma once
// A soft pulse on an interface element that asks to be pressed (the turret cards). It runs on
// real time, so it keeps pulsing over a paused game; switched off it leaves the element at
// its own size.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class UIShineEffect : public engine::Component {
  ENGINE_COMPONENT(UIShineEffect)
 public:
  float amount = 0.05f;  ///< share of the size the pulse adds at its peak
  float speed = 4;       ///< radians per real second

  void Fields(engine::FieldVisitor& v) override {
    v.Field("amount", amount);
    v.Field("speed", speed);
  }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Vec3 base_{1, 1, 1};
  float phase_ = 0;
  bool hasBase_ = false;
};

}  // namespace game
