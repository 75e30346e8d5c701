#pragma once
// Plain settings records of the joints, with the designers' field names.

#include "engine/Fields.h"

namespace engine {

/// How one axis of a configurable joint may move.
enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

/// Which drives turn a configurable joint: one per joint axis, or one about any axis.
enum class RotationDriveMode { XYAndZ = 0, Slerp = 1 };

/// Correction of a joint that drifts past its tolerances (stored; the solver's own error
/// correction is what keeps joints together here).
enum class JointProjectionMode { None = 0, PositionAndRotation = 1 };

/// A spring–damper drive. The spring is N/m (linear) or N·m/rad (angular); the damper N·s/m or
/// N·m·s/rad; the force it may use is capped by `maximumForce` (N or N·m).
struct JointDrive {
  float positionSpring = 0;
  float positionDamper = 0;
  float maximumForce = 3.4e38f;
  void Fields(FieldVisitor& v) {
    v.Field("positionSpring", positionSpring);
    v.Field("positionDamper", positionDamper);
    v.Field("maximumForce", maximumForce);
  }
};

/// A limit: metres for linear limits, degrees for angular ones.
struct SoftJointLimit {
  float limit = 0;
  /// Stored for the designers; the limits here do not bounce.
  float bounciness = 0;
  float contactDistance = 0;
  void Fields(FieldVisitor& v) {
    v.Field("limit", limit);
    v.Field("bounciness", bounciness);
    v.Field("contactDistance", contactDistance);
  }
};

/// Softens a limit: spring 0 keeps it hard.
struct SoftJointLimitSpring {
  float spring = 0;
  float damper = 0;
  void Fields(FieldVisitor& v) {
    v.Field("spring", spring);
    v.Field("damper", damper);
  }
};

}  // namespace engine
