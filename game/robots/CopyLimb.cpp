/*
 * Start stores the target limb's local rotation as the reference that FixedUpdate measures
 * against.
 */
#include "game/robots/CopyLimb.h"

#include "engine/Log.h"
#include "engine/Transform.h"

namespace game {

void CopyLimb::Start() {
  m_Joint = GetComponent<engine::ConfigurableJoint>();
  if (!m_Joint) Log().Error("CopyLimb on " + GetObject().Name() + ": no ConfigurableJoint; the limb does not follow.");
  if (!targetLimb) {
    Log().Error("CopyLimb on " + GetObject().Name() + ": targetLimb not assigned.");
    return;
  }
  targetInitialRotation = targetLimb->GetTransform().LocalRotation();
}

void CopyLimb::FixedUpdate() {
  if (!m_Joint || !targetLimb) return;
  // The identity while the limb keeps its starting pose; a limb turned 30 degrees about one axis
  // gives 30 degrees back.
  m_Joint->targetRotation = engine::Quat::Inverse(targetLimb->GetTransform().LocalRotation()) * targetInitialRotation;
}

}  // namespace game
