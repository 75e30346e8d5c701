#pragma once
// Makes a jointed limb copy an animated limb: each physics step its joint's target rotation is
// the target limb's turn away from the local rotation it had at start.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/ConfigurableJoint.h"

namespace game {

class CopyLimb : public engine::Component {
  ENGINE_COMPONENT(CopyLimb)
 public:
  engine::Ref<engine::Object> targetLimb;  ///< designer-set
  engine::Ref<engine::ConfigurableJoint> m_Joint;
  engine::Quat targetInitialRotation;

  void Fields(engine::FieldVisitor& v) override { v.Field("targetLimb", targetLimb); }
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
