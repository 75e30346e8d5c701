#pragma once
// A robot's markers that ride with its body: the health bar's position helper above the hips,
// the shadow on the ground below them. The robot's root stays where it was spawned while the
// character walks and the ragdoll falls, so a marker left on the root would stay behind. Each
// late update the marker goes to the body's position moved by `offset` (world axes); with
// `keepHeight` it keeps its own height (a shadow stays on the ground).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace game {

class RobotMarkerFollow : public engine::Component {
  ENGINE_COMPONENT(RobotMarkerFollow)
 public:
  engine::Ref<engine::Object> bone;
  engine::Vec3 offset;
  bool keepHeight = false;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("bone", bone);
    v.Field("offset", offset);
    v.Field("keepHeight", keepHeight);
  }
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }
  void Follow() {
    if (!bone) return;
    engine::Vec3 p = bone->GetTransform().Position() + offset;
    if (keepHeight) p.y = GetTransform().Position().y;
    GetTransform().SetPosition(p);
  }
};

}  // namespace game
