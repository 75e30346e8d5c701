/*
 * Forwards position, angle and child calls on an object to TransformHelper, handing over the
 * object's own transform. No arithmetic is done here, so a change to a TransformHelper function
 * also changes what callers of the matching form here get. Child lookups come back as transforms
 * and pass through ObjectOf, which turns them into objects.
 */
#include "game/core/toolkit/ObjectHelper.h"

#include "engine/Object.h"
#include "game/core/toolkit/TransformHelper.h"

namespace game::toolkit {

using engine::Object;
using engine::Vec3;
using T = TransformHelper;

namespace {
// Keeps null as null, so a missing child reaches the caller as null and is not dereferenced here.
Object* ObjectOf(engine::Transform* t) { return t ? &t->GetObject() : nullptr; }
}  // namespace

void ObjectHelper::Set(Object& o, Vec3 position) { T::Set(o.GetTransform(), position); }
// The single-axis setters leave the other two axes at their current values: (1, 2, 3) with x set
// to 5 becomes (5, 2, 3).
void ObjectHelper::SetX(Object& o, float x) { T::SetX(o.GetTransform(), x); }
void ObjectHelper::SetY(Object& o, float y) { T::SetY(o.GetTransform(), y); }
void ObjectHelper::SetZ(Object& o, float z) { T::SetZ(o.GetTransform(), z); }

void ObjectHelper::SetLocalPos(Object& o, Vec3 position) { T::SetLocalPos(o.GetTransform(), position); }
void ObjectHelper::SetLocalPosX(Object& o, float x) { T::SetLocalPosX(o.GetTransform(), x); }
void ObjectHelper::SetLocalPosY(Object& o, float y) { T::SetLocalPosY(o.GetTransform(), y); }
void ObjectHelper::SetLocalPosZ(Object& o, float z) { T::SetLocalPosZ(o.GetTransform(), z); }

void ObjectHelper::SetSetAngle(Object& o, Vec3 degrees) { T::SetSetAngle(o.GetTransform(), degrees); }
void ObjectHelper::SetAngleX(Object& o, float d) { T::SetAngleX(o.GetTransform(), d); }
void ObjectHelper::SetAngleY(Object& o, float d) { T::SetAngleY(o.GetTransform(), d); }
void ObjectHelper::SetAngleZ(Object& o, float d) { T::SetAngleZ(o.GetTransform(), d); }

void ObjectHelper::SetLocalAngle(Object& o, Vec3 degrees) { T::SetLocalAngle(o.GetTransform(), degrees); }
void ObjectHelper::SetLocalAngleX(Object& o, float d) { T::SetLocalAngleX(o.GetTransform(), d); }
void ObjectHelper::SetLocalAngleY(Object& o, float d) { T::SetLocalAngleY(o.GetTransform(), d); }
void ObjectHelper::SetLocalAngleZ(Object& o, float d) { T::SetLocalAngleZ(o.GetTransform(), d); }

void ObjectHelper::Add(Object& o, Vec3 delta) { T::Add(o.GetTransform(), delta); }
void ObjectHelper::AddX(Object& o, float dx) { T::AddX(o.GetTransform(), dx); }
void ObjectHelper::AddY(Object& o, float dy) { T::AddY(o.GetTransform(), dy); }
void ObjectHelper::AddZ(Object& o, float dz) { T::AddZ(o.GetTransform(), dz); }

// Goes to T::Add, so the result differs from calling the three per-axis forms below in turn. Under
// an unrotated parent scaled by 2, a delta of (1, 0, 0) moves the object 1 world unit here, while
// AddLocalPosX with 1 moves it 2.
void ObjectHelper::AddLocalPos(Object& o, Vec3 delta) { T::Add(o.GetTransform(), delta); }
void ObjectHelper::AddLocalPosX(Object& o, float dx) { T::AddLocalPosX(o.GetTransform(), dx); }
void ObjectHelper::AddLocalPosY(Object& o, float dy) { T::AddLocalPosY(o.GetTransform(), dy); }
void ObjectHelper::AddLocalPosZ(Object& o, float dz) { T::AddLocalPosZ(o.GetTransform(), dz); }

Object* ObjectHelper::GetChildWithIndex(const Object& o, int index) {
  return ObjectOf(T::GetChildWithIndex(o.GetTransform(), index));
}
Object* ObjectHelper::GetFirstChild(const Object& o) { return ObjectOf(T::GetFirstChild(o.GetTransform())); }
Object* ObjectHelper::GetLastChild(const Object& o) { return ObjectOf(T::GetLastChild(o.GetTransform())); }

}  // namespace game::toolkit
