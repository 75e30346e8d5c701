#pragma once
// A 4 × 4 matrix for the drawing side, column-major as OpenGL reads it (element (row, col)
// at m[col * 4 + row]). Vectors are columns: p' = M · p.
//
// Spaces: world and view space are the engine's (left-handed, x right, y up, z forward); a
// camera looks along its +z. Clip space is OpenGL's: the projections below map view z in
// [near, far] to depth −1 … +1 with x right and y up kept, so winding seen on screen is the
// winding seen by the camera.

#include <array>

#include "engine/Math.h"

namespace engine {

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 Identity() { return {}; }
  float& At(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
  float At(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

  Mat4 operator*(const Mat4& o) const;
  /// Transforms a point (w = 1), dividing by the resulting w when it is not 0.
  Vec3 TransformPoint(Vec3 p) const;
  /// Transforms a point (w = 1) and returns x, y, z, w before the divide.
  Vec4 TransformPoint4(Vec3 p) const;

  /// Translation, then rotation, then scale applied to a point: T · R · S.
  static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
  /// World → view for a camera at `position` turned by `rotation` (its scale is ignored).
  static Mat4 View(Vec3 position, Quat rotation);
  /// Vertical field of view in degrees; `aspect` is width over height.
  static Mat4 Perspective(float fovDeg, float aspect, float nearZ, float farZ);
  /// `halfHeight` world units above and below the view's centre.
  static Mat4 Orthographic(float halfHeight, float aspect, float nearZ, float farZ);
  /// Screen pixels (bottom-left origin) of a `width` × `height` view → clip space.
  static Mat4 ScreenPixels(float width, float height);

  /// The upper-left 3 × 3 block's determinant (negative for a mirroring transform).
  float Determinant3() const;
};

}  // namespace engine
