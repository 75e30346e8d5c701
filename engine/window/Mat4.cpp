/*
 * Builds the matrices that carry points from model space to clip space, and applies them. A
 * default Mat4 is the identity, so most builders write just the elements that differ from it.
 * Vectors are columns, so a chain reads right to left: projection * view * model. Sizes, aspects
 * and depth ranges passed to the projections are divisors and must not be zero.
 */
#include "engine/window/Mat4.h"

#include <cmath>

namespace engine {

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, c);
      r.At(row, c) = s;
    }
  }
  return r;
}

Vec4 Mat4::TransformPoint4(Vec3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3), At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3), At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3)};
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
  const Vec4 v = TransformPoint4(p);
  // Under a perspective matrix w is the view depth, so it is 0 for points in the camera's own
  // plane; those come back undivided.
  if (v.w == 0) return {v.x, v.y, v.z};
  return {v.x / v.w, v.y / v.w, v.z / v.w};
}

Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
  // The columns are the rotated, scaled axes: built from the engine's own quaternion rotation
  // so the drawing can never disagree with Transform about which way is which.
  const Vec3 axes[3] = {rotation * Vec3::Right() * scale.x, rotation * Vec3::Up() * scale.y, rotation * Vec3::Forward() * scale.z};
  Mat4 r;
  for (int c = 0; c < 3; ++c) {
    r.At(0, c) = axes[c].x;
    r.At(1, c) = axes[c].y;
    r.At(2, c) = axes[c].z;
  }
  r.At(0, 3) = position.x;
  r.At(1, 3) = position.y;
  r.At(2, 3) = position.z;
  return r;
}

Mat4 Mat4::View(Vec3 position, Quat rotation) {
  // The inverse of a rigid transform: transpose the rotation, rotate the negated position.
  const Quat inv = Quat::Inverse(rotation.Normalized());
  const Vec3 axes[3] = {inv * Vec3::Right(), inv * Vec3::Up(), inv * Vec3::Forward()};
  Mat4 r;
  for (int c = 0; c < 3; ++c) {
    r.At(0, c) = axes[c].x;
    r.At(1, c) = axes[c].y;
    r.At(2, c) = axes[c].z;
  }
  // Rotating the negated position makes the camera's own position land on the view origin.
  const Vec3 t = inv * -position;
  r.At(0, 3) = t.x;
  r.At(1, 3) = t.y;
  r.At(2, 3) = t.z;
  return r;
}

Mat4 Mat4::Perspective(float fovDeg, float aspect, float nearZ, float farZ) {
  const float f = 1.0f / std::tan(fovDeg * 0.5f * kDeg2Rad);
  Mat4 r;
  // The identity's 1 at (3, 3) must go, or w would be z + 1 instead of z.
  r.m.fill(0);
  r.At(0, 0) = f / aspect;
  r.At(1, 1) = f;
  // With near 1 and far 3 these two terms are 2 and -3: z = 1 gives -1 / 1 = -1, z = 3 gives 3 / 3
  // = 1.
  r.At(2, 2) = (farZ + nearZ) / (farZ - nearZ);
  r.At(2, 3) = -2.0f * farZ * nearZ / (farZ - nearZ);
  r.At(3, 2) = 1;
  return r;
}

Mat4 Mat4::Orthographic(float halfHeight, float aspect, float nearZ, float farZ) {
  Mat4 r;
  r.At(0, 0) = 1.0f / (halfHeight * aspect);
  r.At(1, 1) = 1.0f / halfHeight;
  // Depth is linear here since w stays 1: near 1 and far 3 give z - 2, so -1 and 1 at the ends.
  r.At(2, 2) = 2.0f / (farZ - nearZ);
  r.At(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
  return r;
}

Mat4 Mat4::ScreenPixels(float width, float height) {
  Mat4 r;
  r.At(0, 0) = 2.0f / width;
  r.At(1, 1) = 2.0f / height;
  r.At(2, 2) = 1;
  r.At(0, 3) = -1;
  r.At(1, 3) = -1;
  return r;
}

float Mat4::Determinant3() const {
  return At(0, 0) * (At(1, 1) * At(2, 2) - At(1, 2) * At(2, 1)) - At(0, 1) * (At(1, 0) * At(2, 2) - At(1, 2) * At(2, 0)) +
         At(0, 2) * (At(1, 0) * At(2, 1) - At(1, 1) * At(2, 0));
}

}  // namespace engine
