#pragma once
// Short forms for placing, turning and walking the children of a transform.
//
// Set and Add forms write one value (or one axis of it) and leave the rest: positions in the
// world or relative to the parent, angles as world or local Euler degrees (read back in
// [0, 360), so an axis set through them is the Euler decomposition's, as the inspector shows).

#include <string_view>

#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace game::toolkit {

struct TransformHelper {
  // World position.
  static void Set(engine::Transform& t, engine::Vec3 position);
  static void SetX(engine::Transform& t, float x);
  static void SetY(engine::Transform& t, float y);
  static void SetZ(engine::Transform& t, float z);
  // Local position.
  static void SetLocalPos(engine::Transform& t, engine::Vec3 position);
  static void SetLocalPosX(engine::Transform& t, float x);
  static void SetLocalPosY(engine::Transform& t, float y);
  static void SetLocalPosZ(engine::Transform& t, float z);
  // World Euler angles, degrees.
  static void SetSetAngle(engine::Transform& t, engine::Vec3 degrees);
  static void SetAngleX(engine::Transform& t, float degrees);
  static void SetAngleY(engine::Transform& t, float degrees);
  static void SetAngleZ(engine::Transform& t, float degrees);
  // Local Euler angles, degrees.
  static void SetLocalAngle(engine::Transform& t, engine::Vec3 degrees);
  static void SetLocalAngleX(engine::Transform& t, float degrees);
  static void SetLocalAngleY(engine::Transform& t, float degrees);
  static void SetLocalAngleZ(engine::Transform& t, float degrees);

  // Added to the world position.
  static void Add(engine::Transform& t, engine::Vec3 delta);
  static void AddX(engine::Transform& t, float dx);
  static void AddY(engine::Transform& t, float dy);
  static void AddZ(engine::Transform& t, float dz);
  // Added to the local position.
  static void AddLocalPos(engine::Transform& t, engine::Vec3 delta);
  static void AddLocalPosX(engine::Transform& t, float dx);
  static void AddLocalPosY(engine::Transform& t, float dy);
  static void AddLocalPosZ(engine::Transform& t, float dz);
  // Added to the world Euler angles, degrees.
  static void AddAngle(engine::Transform& t, engine::Vec3 degrees);
  static void AddAngleX(engine::Transform& t, float degrees);
  static void AddAngleY(engine::Transform& t, float degrees);
  static void AddAngleZ(engine::Transform& t, float degrees);
  // Added to the local Euler angles, degrees.
  static void AddLocalAngle(engine::Transform& t, engine::Vec3 degrees);
  static void AddLocalAngleX(engine::Transform& t, float degrees);
  static void AddLocalAngleY(engine::Transform& t, float degrees);
  static void AddLocalAngleZ(engine::Transform& t, float degrees);

  /// The child at `index` in sibling order; null when out of range.
  static engine::Transform* GetChildWithIndex(const engine::Transform& t, int index);
  /// Null when there are no children.
  static engine::Transform* GetFirstChild(const engine::Transform& t);
  static engine::Transform* GetLastChild(const engine::Transform& t);
  /// A direct child named exactly `name` (the first in sibling order); else the same search
  /// below each child in turn, depth first; null when no descendant has the name. The
  /// transform itself is not a candidate.
  static engine::Transform* FindDeepChildWithName(const engine::Transform& t, std::string_view name);
  /// Children from..to−1 are switched to `isActive`, children from `to` to the last to the
  /// opposite; children before `from` are left alone. Indices beyond the children are
  /// clipped to them, and logged as an error.
  static void SetActiveChildren(engine::Transform& t, bool isActive, int from, int to);
  /// Makes `child` a child of `t`, keeping its world pose. Refused (logged) for an ancestor of `t`.
  static void KCAddChild(engine::Transform& t, engine::Transform& child);
};

}  // namespace game::toolkit
