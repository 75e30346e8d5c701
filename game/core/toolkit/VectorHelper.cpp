/*
 * Works out each result component by component, keeping no state and testing no input, so NaN or
 * infinity passes straight through. Both Set forms leave their vector parameter unnamed because
 * nothing of the old value survives.
 */
#include "game/core/toolkit/VectorHelper.h"

namespace game::toolkit {

using engine::Vec2;
using engine::Vec3;

Vec3 VectorHelper::Set(Vec3 /*v*/, float x, float y, float z) { return {x, y, z}; }
Vec3 VectorHelper::SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
Vec3 VectorHelper::SetY(Vec3 v, float y) { return {v.x, y, v.z}; }
Vec3 VectorHelper::SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
Vec3 VectorHelper::Add(Vec3 v, float dx, float dy, float dz) { return {v.x + dx, v.y + dy, v.z + dz}; }
Vec3 VectorHelper::AddX(Vec3 v, float dx) { return {v.x + dx, v.y, v.z}; }
Vec3 VectorHelper::AddY(Vec3 v, float dy) { return {v.x, v.y + dy, v.z}; }
Vec3 VectorHelper::CAddZ(Vec3 v, float dz) { return {v.x, v.y, v.z + dz}; }

Vec2 VectorHelper::Set(Vec2 /*v*/, float x, float y) { return {x, y}; }
Vec2 VectorHelper::Add(Vec2 v, float dx, float dy) { return {v.x + dx, v.y + dy}; }

// The reference needs a named Vec2, and writing to the returned copy no longer reaches the
// caller's vector.
Vec2 VectorHelper::SetX(Vec2& v, float x) {
  v.x = x;
  return v;
}
Vec2 VectorHelper::SetY(Vec2& v, float y) {
  v.y = y;
  return v;
}
Vec2 VectorHelper::AddX(Vec2& v, float dx) {
  v.x += dx;
  return v;
}
Vec2 VectorHelper::AddY(Vec2& v, float dy) {
  v.y += dy;
  return v;
}

}  // namespace game::toolkit
