#pragma once
// Keeps an object where it would be as a child of `source`, without being one: every frame
// (after the updates, before anything draws) its world position becomes the source's point at
// `translationOffset` (in the source's space). With `isRotationConstrained` its world rotation
// follows the source's turned by `rotationOffset`; without (the default) its rotation is its own,
// so other code may turn it freely. Switched off (`constraintActive` false) it leaves the
// object where it is.
//
// Typical use: a camera rig that rides along with the player's body while the camera below it
// turns and shakes on its own.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class ParentConstraint : public Component {
  ENGINE_COMPONENT(ParentConstraint)
 public:
  Ref<Object> source;
  Vec3 translationOffset{0, 0, 0};
  Quat rotationOffset = Quat::Identity();
  bool constraintActive = true;
  bool isRotationConstrained = false;

  /// Takes the current pose relative to the source as the offsets (nothing without a source).
  void CaptureOffsets();
  /// Puts the object at the constrained pose now.
  void Apply();

  void Fields(FieldVisitor& v) override;
  void LateUpdate() override { Apply(); }
};

}  // namespace engine
