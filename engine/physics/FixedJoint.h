#pragma once
#include "engine/physics/Joint.h"

namespace engine {

/// Holds this body to the connected body in the relative pose they had when it connected.
class FixedJoint : public Joint {
  ENGINE_COMPONENT(FixedJoint)
 public:
  void Fields(FieldVisitor& v) override;

 protected:
  void Build(detail::JointBuild& build) override;
};

}  // namespace engine
