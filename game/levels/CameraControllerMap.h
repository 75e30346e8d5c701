#pragma once
// The world map's camera: each physics step it moves a share of the way toward its target
// plus an offset (its own rotation is authored).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace game {

class CameraControllerMap : public engine::Component {
  ENGINE_COMPONENT(CameraControllerMap)
 public:
  engine::Ref<engine::Object> target;
  engine::Vec3 offset;
  float lerpTime = 0.1f;  ///< share of the way per physics step, clamped to 0 … 1
  engine::Vec3 playerPos;

  engine::Object* Target() const { return target.Get(); }
  void SetTarget(engine::Object* t) { target = t; }
  engine::Vec3 Offset() const { return offset; }
  void SetOffset(engine::Vec3 o) { offset = o; }

  void Fields(engine::FieldVisitor& v) override {
    v.Field("target", target);
    v.Field("offset", offset);
    v.Field("lerpTime", lerpTime);
  }
  void FixedUpdate() override;
};

}  // namespace game
