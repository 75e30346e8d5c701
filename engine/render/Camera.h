#pragma once
// A view into the world: perspective (vertical field of view) or orthographic (half
// height), looking along its transform's +z with +y up. The aspect ratio follows the
// engine's Screen unless set.
//
// Coordinates:
//   screen points   pixels, origin at the bottom left of the screen, x right, y up; the z of
//                   a screen point is the distance in front of the camera along its forward
//   viewport points 0 … 1 across the screen, origin at the bottom left; z as above
// A point behind the camera projects with a negative z (its x and y are then mirrored, as a
// pinhole would see them); callers that care test z.

#include <vector>

#include "engine/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Component {
  ENGINE_COMPONENT(Camera)

 public:
  /// The tag that makes a camera the main one.
  static constexpr const char* kMainCameraTag = "MainCamera";

  bool orthographic = false;
  /// Half the view's height in world units, for orthographic cameras.
  float orthographicSize = 5;
  /// Vertical field of view in degrees, for perspective cameras (kept within 0.01 … 179).
  float fieldOfView = 60;
  /// Distances from the camera, world units.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// Draw order between cameras: lower draws first.
  float depth = 0;
  /// Bit per layer drawn (all by default).
  int cullingMask = -1;
  /// Whether the backend clears to the sky (true) or to `backgroundColor`.
  bool clearToSky = true;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The first enabled camera on an active object tagged "MainCamera" (in the order the
  /// cameras were switched on); null when there is none.
  static Camera* Main(Engine& engine);
  /// Every enabled camera on an active object, in the order they were switched on.
  static std::vector<Camera*> AllCameras(Engine& engine);

  /// Width over height: the screen's, unless set.
  float Aspect() const;
  /// Fixes the aspect ratio (a value of 0 or less, or ResetAspect, follows the screen again).
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }
  int PixelWidth() const;
  int PixelHeight() const;

  /// The ray from the near plane through a screen point (pixels, bottom-left origin).
  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ScreenPointToRay(Vec3 screen) const { return ScreenPointToRay(Vec2{screen.x, screen.y}); }
  Ray ViewportPointToRay(Vec2 viewport) const;
  /// World point → (pixels x, pixels y, distance in front of the camera).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// (pixels x, pixels y, distance in front) → world point.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;

 private:
  // Half extents of the view at distance 1 (perspective) or at any distance (orthographic).
  Vec2 HalfExtent() const;
  float aspect_ = 0;
};

}  // namespace engine
