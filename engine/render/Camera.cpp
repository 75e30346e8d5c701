/*
 * Keeps a per-engine list of switched-on cameras and converts points between world, viewport and
 * screen space. OnEnable and OnDisable maintain the list; Main and AllCameras filter it. Both
 * world and viewport conversions take the view's size from HalfExtent, screen conversions only
 * scale by the pixel size, and the rays are built on top of these.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/LiveList.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// The cameras of one engine that are switched on, in switch-on order.
struct CameraList {
  LiveList<Camera> cameras;
};

// Keeps the sign, so a point just behind the plane still projects mirrored: -1e-9 becomes -1e-6,
// while exact zero counts as in front.
float SafeDepth(float z) {
  // A point in the camera's own plane has no projection; keep the result finite.
  constexpr float kTiny = 1e-6f;
  if (std::fabs(z) >= kTiny) return z;
  return z < 0 ? -kTiny : kTiny;
}
}  // namespace

void Camera::Fields(FieldVisitor& v) {
  v.Field("orthographic", orthographic);
  v.Field("orthographicSize", orthographicSize);
  v.Field("fieldOfView", fieldOfView);
  v.Field("nearClipPlane", nearClipPlane);
  v.Field("farClipPlane", farClipPlane);
  v.Field("depth", depth);
  v.Field("cullingMask", cullingMask);
  v.Field("clearToSky", clearToSky);
  v.Field("backgroundColor", backgroundColor);
}

void Camera::OnEnable() { GetEngine().Service<CameraList>().cameras.Add(this); }

void Camera::OnDisable() { GetEngine().Service<CameraList>().cameras.Remove(this); }

Camera* Camera::Main(Engine& engine) {
  const CameraList* list = engine.FindService<CameraList>();
  if (!list) return nullptr;
  for (Camera* c : list->cameras.Items()) {
    if (c->IsActiveAndEnabled() && c->GetObject().Tag() == kMainCameraTag) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras(Engine& engine) {
  const CameraList* list = engine.FindService<CameraList>();
  if (!list) return {};
  // A copy, so switching cameras on or off while walking the result does not change it.
  std::vector<Camera*> out = list->cameras.Items();
  std::erase_if(out, [](const Camera* c) { return !c->IsActiveAndEnabled(); });
  return out;
}

float Camera::Aspect() const {
  if (aspect_ > 0 && std::isfinite(aspect_)) return aspect_;
  return GetEngine().Service<Screen>().Aspect();
}

int Camera::PixelWidth() const { return GetEngine().Service<Screen>().Width(); }
int Camera::PixelHeight() const { return GetEngine().Service<Screen>().Height(); }

Vec2 Camera::HalfExtent() const {
  const float aspect = Aspect();
  if (orthographic) {
    const float h = std::isfinite(orthographicSize) ? orthographicSize : 5.0f;
    return {h * aspect, h};
  }
  // The clamp keeps the tangent positive and finite. At 60 degrees the half height is tan(30°) =
  // 0.577 at distance 1; an aspect of 2 makes the half width 1.155.
  const float fov = std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 0.01f, 179.0f) : 60.0f;
  const float h = std::tan(fov * 0.5f * kDeg2Rad);
  return {h * aspect, h};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Transform& t = GetTransform();
  // Undoes the camera's position, then its rotation; its scale plays no part. With orthographic
  // size 5 and aspect 2, a point 5 units to the right gives 5 / 10 = 0.5, so viewport x is 0.75.
  const Vec3 p = Quat::Inverse(t.Rotation()) * (world - t.Position());
  const Vec2 half = HalfExtent();
  float x, y;
  if (orthographic) {
    x = p.x / half.x;
    y = p.y / half.y;
  } else {
    const float z = SafeDepth(p.z);
    x = p.x / (z * half.x);
    y = p.y / (z * half.y);
  }
  // Returns the true depth, not the one kept off zero, so callers can test its sign.
  return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, p.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec2 half = HalfExtent();
  const float nx = viewport.x * 2 - 1;
  const float ny = viewport.y * 2 - 1;
  Vec3 p;
  if (orthographic) {
    p = {nx * half.x, ny * half.y, viewport.z};
  } else {
    // The view widens with distance, so the extents scale by z; at z 0 every viewport point lands
    // on the camera itself.
    p = {nx * half.x * viewport.z, ny * half.y * viewport.z, viewport.z};
  }
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * p;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  // A perspective ray's direction is its origin minus the camera position, which would vanish at
  // distance 0.
  const float nearZ = std::isfinite(nearClipPlane) && nearClipPlane > 0 ? nearClipPlane : 0.01f;
  const Vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearZ});
  if (orthographic) return Ray(origin, GetTransform().Forward());
  return Ray(origin, origin - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
  return ViewportPointToRay({v.x, v.y});
}

}  // namespace engine
