#pragma once
// Short forms that give a vector with some components set or added.
//
// 3-vectors are taken by value: every form returns the changed copy and the caller's vector
// is untouched. 2-vectors: Set and Add likewise return a new value only, while SetX, SetY,
// AddX and AddY also write the changed component into the vector passed in.

#include "engine/Math.h"

namespace game::toolkit {

struct VectorHelper {
  static engine::Vec3 Set(engine::Vec3 v, float x, float y, float z);
  static engine::Vec3 SetX(engine::Vec3 v, float x);
  static engine::Vec3 SetY(engine::Vec3 v, float y);
  static engine::Vec3 SetZ(engine::Vec3 v, float z);
  static engine::Vec3 Add(engine::Vec3 v, float dx, float dy, float dz);
  static engine::Vec3 AddX(engine::Vec3 v, float dx);
  static engine::Vec3 AddY(engine::Vec3 v, float dy);
  static engine::Vec3 CAddZ(engine::Vec3 v, float dz);

  static engine::Vec2 Set(engine::Vec2 v, float x, float y);
  static engine::Vec2 Add(engine::Vec2 v, float dx, float dy);
  /// Writes into `v` and returns it.
  static engine::Vec2 SetX(engine::Vec2& v, float x);
  static engine::Vec2 SetY(engine::Vec2& v, float y);
  static engine::Vec2 AddX(engine::Vec2& v, float dx);
  static engine::Vec2 AddY(engine::Vec2& v, float dy);
};

}  // namespace game::toolkit
