#pragma once
// The transform short forms of TransformHelper, taken on an object, plus its children as
// objects. One difference, kept for the callers written against it: AddLocalPos here adds to
// the world position (its per-axis forms add to the local position).

#include "engine/Math.h"

namespace engine {
class Object;
}

namespace game::toolkit {

struct ObjectHelper {
  // World position.
  static void Set(engine::Object& o, engine::Vec3 position);
  static void SetX(engine::Object& o, float x);
  static void SetY(engine::Object& o, float y);
  static void SetZ(engine::Object& o, float z);
  // Local position.
  static void SetLocalPos(engine::Object& o, engine::Vec3 position);
  static void SetLocalPosX(engine::Object& o, float x);
  static void SetLocalPosY(engine::Object& o, float y);
  static void SetLocalPosZ(engine::Object& o, float z);
  // World Euler angles, degrees.
  static void SetSetAngle(engine::Object& o, engine::Vec3 degrees);
  static void SetAngleX(engine::Object& o, float degrees);
  static void SetAngleY(engine::Object& o, float degrees);
  static void SetAngleZ(engine::Object& o, float degrees);
  // Local Euler angles, degrees.
  static void SetLocalAngle(engine::Object& o, engine::Vec3 degrees);
  static void SetLocalAngleX(engine::Object& o, float degrees);
  static void SetLocalAngleY(engine::Object& o, float degrees);
  static void SetLocalAngleZ(engine::Object& o, float degrees);

  // Added to the world position.
  static void Add(engine::Object& o, engine::Vec3 delta);
  static void AddX(engine::Object& o, float dx);
  static void AddY(engine::Object& o, float dy);
  static void AddZ(engine::Object& o, float dz);
  /// Added to the world position (unlike TransformHelper::AddLocalPos).
  static void AddLocalPos(engine::Object& o, engine::Vec3 delta);
  // Added to the local position.
  static void AddLocalPosX(engine::Object& o, float dx);
  static void AddLocalPosY(engine::Object& o, float dy);
  static void AddLocalPosZ(engine::Object& o, float dz);

  /// The object of the child at `index` in sibling order; null when out of range.
  static engine::Object* GetChildWithIndex(const engine::Object& o, int index);
  /// Null when there are no children.
  static engine::Object* GetFirstChild(const engine::Object& o);
  static engine::Object* GetLastChild(const engine::Object& o);
};

}  // namespace game::toolkit
