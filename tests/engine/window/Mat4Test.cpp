// The drawing matrices agree with the camera's own projection (which picking and input
// scripts use), for both kinds of camera: what is drawn at a pixel is what a tap there hits.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/window/Mat4.h"

namespace {

using engine::Mat4;
using engine::Quat;
using engine::Vec3;

// Runs the same four points through a perspective and an orthographic camera. The engine is built
// inside the loop, so neither pass sees the other's objects.
TEST(Mat4, ClipSpaceMatchesTheCamerasViewportPoints) {
  for (bool ortho : {false, true}) {
    engine::Engine e;
    auto* o = e.CreateObject("Camera");
    o->GetTransform().SetPosition({1, 5, -10});
    // Turning about all three axes makes a wrong rotation order show, where a turn about a single
    // axis would not.
    o->GetTransform().SetEulerAngles({20, 15, 5});
    auto* cam = o->AddComponent<engine::Camera>();
    cam->orthographic = ortho;
    cam->orthographicSize = 4;
    cam->fieldOfView = 50;
    const Mat4 projection = ortho ? Mat4::Orthographic(4, cam->Aspect(), 0.3f, 1000) : Mat4::Perspective(50, cam->Aspect(), 0.3f, 1000);
    // The view matrix stands on the right because it acts on the point first: world to camera
    // space, then camera to clip space. Swapping the factors gives a different transform.
    const Mat4 vp = projection * Mat4::View(o->GetTransform().Position(), o->GetTransform().Rotation());
    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{3, 2, 5}, Vec3{-2, 6, 20}, Vec3{4, -1, 2}}) {
      const Vec3 ndc = vp.TransformPoint(w);
      const Vec3 v = cam->WorldToViewportPoint(w);
      // Viewport points run from 0 to 1 and clip space from -1 to 1, so a viewport x of 0.75 must
      // match 0.75 * 2 - 1 = 0.5.
      EXPECT_NEAR(ndc.x, v.x * 2 - 1, 1e-4f) << (ortho ? "orthographic" : "perspective");
      EXPECT_NEAR(ndc.y, v.y * 2 - 1, 1e-4f) << (ortho ? "orthographic" : "perspective");
      EXPECT_GT(ndc.z, -1);  // in front of the near plane
      EXPECT_LT(ndc.z, 1);
    }
  }
}

TEST(Mat4, TrsPlacesPointsAsTheTransformDoes) {
  engine::Engine e;
  auto* parent = e.CreateObject("Parent");
  parent->GetTransform().SetPosition({2, 0, 1});
  parent->GetTransform().SetEulerAngles({0, 40, 10});
  auto* child = e.CreateObject("Child", &parent->GetTransform());
  child->GetTransform().SetLocalPosition({1, 2, 3});
  child->GetTransform().SetLocalEulerAngles({30, 0, 0});
  child->GetTransform().SetLocalScale({2, 1, -1});  // mirrored on z
  const engine::Transform& t = child->GetTransform();
  // The parent has no scale of its own, so the child's world scale is just its local one. A
  // stretched parent over a turned child would shear it, which one position, rotation and scale
  // cannot express.
  const Mat4 m = Mat4::TRS(t.Position(), t.Rotation(), t.LossyScale());
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0.5f, -0.5f, 0.25f}}) {
    const Vec3 a = m.TransformPoint(p), b = t.TransformPoint(p);
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }
  // Rotations have determinant 1, so the sign comes from the scale alone: 2 * 1 * -1 = -2.
  EXPECT_LT(m.Determinant3(), 0) << "a mirroring scale must be seen, or its faces turn inside out";
}

TEST(Mat4, ScreenPixelsCoverTheView) {
  const Mat4 s = Mat4::ScreenPixels(540, 960);
  // Opposite corners fix both scale and offset: x = 540 must land on 2 * 540 / 540 - 1 = 1, and x
  // = 0 on -1.
  const Vec3 lo = s.TransformPoint({0, 0, 0}), hi = s.TransformPoint({540, 960, 0});
  EXPECT_FLOAT_EQ(lo.x, -1);
  EXPECT_FLOAT_EQ(lo.y, -1);
  EXPECT_FLOAT_EQ(hi.x, 1);
  EXPECT_FLOAT_EQ(hi.y, 1);
}

}  // namespace
