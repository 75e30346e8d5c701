/*
 * Sets or adds to a transform's position and Euler angles, whole or one axis at a time, in world
 * or local space, and also finds, switches and attaches children. A single-axis setter reads the
 * current vector, replaces one component through WithAxis and writes the whole vector back. A
 * single-axis adder builds a vector that is zero on the other axes through Axis and passes it to
 * the whole-vector adder of the same space. ObjectHelper forwards to these functions, so changes
 * here reach its callers as well.
 */
#include "game/core/toolkit/TransformHelper.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace game::toolkit {

using engine::Transform;
using engine::Vec3;

namespace {

// Works on its own copy of `v`, so the caller's vector is unchanged. Axis 0 is x, 1 is y and 2 is
// z: (1, 2, 3) with axis 1 and value 9 gives (1, 9, 3).
Vec3 WithAxis(Vec3 v, int axis, float value) {
  v[axis] = value;
  return v;
}

Vec3 Axis(int axis, float value) { return WithAxis(Vec3::Zero(), axis, value); }

}  // namespace

void TransformHelper::Set(Transform& t, Vec3 position) { t.SetPosition(position); }
void TransformHelper::SetX(Transform& t, float x) { t.SetPosition(WithAxis(t.Position(), 0, x)); }
void TransformHelper::SetY(Transform& t, float y) { t.SetPosition(WithAxis(t.Position(), 1, y)); }
void TransformHelper::SetZ(Transform& t, float z) { t.SetPosition(WithAxis(t.Position(), 2, z)); }

void TransformHelper::SetLocalPos(Transform& t, Vec3 position) { t.SetLocalPosition(position); }
void TransformHelper::SetLocalPosX(Transform& t, float x) { t.SetLocalPosition(WithAxis(t.LocalPosition(), 0, x)); }
void TransformHelper::SetLocalPosY(Transform& t, float y) { t.SetLocalPosition(WithAxis(t.LocalPosition(), 1, y)); }
void TransformHelper::SetLocalPosZ(Transform& t, float z) { t.SetLocalPosition(WithAxis(t.LocalPosition(), 2, z)); }

void TransformHelper::SetSetAngle(Transform& t, Vec3 degrees) { t.SetEulerAngles(degrees); }
// One rotation can be written as several Euler triples, so the two angles kept are those
// EulerAngles reports at this moment.
void TransformHelper::SetAngleX(Transform& t, float d) { t.SetEulerAngles(WithAxis(t.EulerAngles(), 0, d)); }
void TransformHelper::SetAngleY(Transform& t, float d) { t.SetEulerAngles(WithAxis(t.EulerAngles(), 1, d)); }
void TransformHelper::SetAngleZ(Transform& t, float d) { t.SetEulerAngles(WithAxis(t.EulerAngles(), 2, d)); }

void TransformHelper::SetLocalAngle(Transform& t, Vec3 degrees) { t.SetLocalEulerAngles(degrees); }
void TransformHelper::SetLocalAngleX(Transform& t, float d) { t.SetLocalEulerAngles(WithAxis(t.LocalEulerAngles(), 0, d)); }
void TransformHelper::SetLocalAngleY(Transform& t, float d) { t.SetLocalEulerAngles(WithAxis(t.LocalEulerAngles(), 1, d)); }
void TransformHelper::SetLocalAngleZ(Transform& t, float d) { t.SetLocalEulerAngles(WithAxis(t.LocalEulerAngles(), 2, d)); }

void TransformHelper::Add(Transform& t, Vec3 delta) { t.SetPosition(t.Position() + delta); }
void TransformHelper::AddX(Transform& t, float dx) { Add(t, Axis(0, dx)); }
void TransformHelper::AddY(Transform& t, float dy) { Add(t, Axis(1, dy)); }
void TransformHelper::AddZ(Transform& t, float dz) { Add(t, Axis(2, dz)); }

void TransformHelper::AddLocalPos(Transform& t, Vec3 delta) { t.SetLocalPosition(t.LocalPosition() + delta); }
void TransformHelper::AddLocalPosX(Transform& t, float dx) { AddLocalPos(t, Axis(0, dx)); }
void TransformHelper::AddLocalPosY(Transform& t, float dy) { AddLocalPos(t, Axis(1, dy)); }
void TransformHelper::AddLocalPosZ(Transform& t, float dz) { AddLocalPos(t, Axis(2, dz)); }

// Sums the angles component by component, which in general is not the same as turning the object
// further about one axis.
void TransformHelper::AddAngle(Transform& t, Vec3 degrees) { t.SetEulerAngles(t.EulerAngles() + degrees); }
void TransformHelper::AddAngleX(Transform& t, float d) { AddAngle(t, Axis(0, d)); }
void TransformHelper::AddAngleY(Transform& t, float d) { AddAngle(t, Axis(1, d)); }
void TransformHelper::AddAngleZ(Transform& t, float d) { AddAngle(t, Axis(2, d)); }

void TransformHelper::AddLocalAngle(Transform& t, Vec3 degrees) { t.SetLocalEulerAngles(t.LocalEulerAngles() + degrees); }
void TransformHelper::AddLocalAngleX(Transform& t, float d) { AddLocalAngle(t, Axis(0, d)); }
void TransformHelper::AddLocalAngleY(Transform& t, float d) { AddLocalAngle(t, Axis(1, d)); }
void TransformHelper::AddLocalAngleZ(Transform& t, float d) { AddLocalAngle(t, Axis(2, d)); }

Transform* TransformHelper::GetChildWithIndex(const Transform& t, int index) { return t.GetChild(index); }

Transform* TransformHelper::GetFirstChild(const Transform& t) { return t.GetChild(0); }

// Without children this asks for index -1 and relies on GetChild answering null for an index out
// of range.
Transform* TransformHelper::GetLastChild(const Transform& t) { return t.GetChild(t.ChildCount() - 1); }

// Tests the direct children first, then searches each child's subtree in sibling order; `t` itself
// is not tested. The nearest match does not always win: with children A and B, a match two levels
// below A is returned before one directly below B. Null when no descendant has exactly this name.
Transform* TransformHelper::FindDeepChildWithName(const Transform& t, std::string_view name) {
  for (Transform* c : t.Children()) {
    if (c->GetObject().Name() == name) return c;
  }
  for (Transform* c : t.Children()) {
    if (Transform* found = FindDeepChildWithName(*c, name)) return found;
  }
  return nullptr;
}

// Gives the children from `from` up to, but not including, `to` the state `isActive`, and those
// from `to` onward the opposite; children before `from` are left alone. With five children, `from`
// 1, `to` 3 and true, child 0 keeps its state, 1 and 2 go on, 3 and 4 go off.
void TransformHelper::SetActiveChildren(Transform& t, bool isActive, int from, int to) {
  const int count = t.ChildCount();
  if (from < 0 || to > count) {
    t.GetObject().GetEngine().Log().Error("SetActiveChildren: children " + std::to_string(from) + ".." +
                                          std::to_string(to) + " asked of '" + t.GetObject().Name() + "', which has " +
                                          std::to_string(count) + "; the range was clipped");
  }
  const int begin = engine::math::Clamp(from, 0, count);
  const int end = engine::math::Clamp(to, 0, count);
  // OnEnable and OnDisable handlers may re-parent objects: walk the list as it was.
  const std::vector<Transform*> children = t.Children();
  for (int i = begin; i < end; ++i) children[static_cast<size_t>(i)]->GetObject().SetActive(isActive);
  // Runs for an empty range as well: `from` 0 and `to` 0 with true switches every child off.
  for (int i = end; i < count; ++i) children[static_cast<size_t>(i)]->GetObject().SetActive(!isActive);
}

void TransformHelper::KCAddChild(Transform& t, Transform& child) {
  // SetParent refuses a parent that lies below the child, as that would close a loop in the
  // hierarchy. The refusal is logged, and the caller gets no result to test.
  if (!child.SetParent(&t)) {
    t.GetObject().GetEngine().Log().Error("KCAddChild: '" + child.GetObject().Name() + "' cannot become a child of '" +
                                          t.GetObject().Name() + "', which lies below it");
  }
}

}  // namespace game::toolkit
