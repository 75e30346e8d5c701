#pragma once
// Greybox skinning: a robot's skinned part drawn where its ragdoll body is. Each late update
// the part takes the body's world pose, moved by `offset` in the body's frame, so the whole
// robot shows what the physics does while the piece meshes stay hidden.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace game {

class RobotSkinFollow : public engine::Component {
  ENGINE_COMPONENT(RobotSkinFollow)
 public:
  engine::Ref<engine::Object> bone;
  engine::Vec3 offset;
  engine::Vec3 rotationOffset;  ///< Euler degrees, in the body's frame

  void Fields(engine::FieldVisitor& v) override {
    v.Field("bone", bone);
    v.Field("offset", offset);
    v.Field("rotationOffset", rotationOffset);
  }
  void LateUpdate() override { Follow(); }
  void Start() override { Follow(); }
  void Follow() {
    if (!bone) return;
    const engine::Transform& b = bone->GetTransform();
    GetTransform().SetPositionAndRotation(b.TransformPoint(offset), b.Rotation() * turn_.Of(rotationOffset));
  }

 private:
  engine::KeptEuler turn_;
};

}  // namespace game
