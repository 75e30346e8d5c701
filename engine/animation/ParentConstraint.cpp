/*
 * CaptureOffsets expresses the object's world pose in the source's space, and Apply, run from
 * LateUpdate, turns those offsets back into a world pose. Applying straight after a capture
 * therefore leaves the object in place.
 */
#include "engine/animation/ParentConstraint.h"

#include "engine/Transform.h"

namespace engine {

void ParentConstraint::Fields(FieldVisitor& v) {
  v.Field("source", source);
  v.Field("translationOffset", translationOffset);
  v.Field("rotationOffset", rotationOffset);
  v.Field("constraintActive", constraintActive);
  v.Field("isRotationConstrained", isRotationConstrained);
}

void ParentConstraint::CaptureOffsets() {
  Object* s = source.Get();
  if (!s) return;
  const Transform& from = s->GetTransform();
  translationOffset = from.InverseTransformPoint(GetTransform().Position());
  // The inverse goes on the left because Apply multiplies the source's rotation by this offset;
  // the two cancel only in that order.
  rotationOffset = Quat::Inverse(from.Rotation()) * GetTransform().Rotation();
}

void ParentConstraint::Apply() {
  Object* s = source.Get();
  if (!constraintActive || !s) return;
  const Transform& from = s->GetTransform();
  if (isRotationConstrained) {
    GetTransform().SetPositionAndRotation(from.TransformPoint(translationOffset), from.Rotation() * rotationOffset);
  } else {
    GetTransform().SetPosition(from.TransformPoint(translationOffset));
  }
}

}  // namespace engine
