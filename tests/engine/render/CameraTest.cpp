// Cameras: world ↔ screen round trips for both projections, rays through screen points,
// the screen's aspect, and which camera is the main one.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using engine::Vec3;

// The tolerance is absolute and holds for each axis on its own. The checks are non-fatal, so one
// failure still reports the other axes.
void ExpectNear(Vec3 a, Vec3 b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

struct ProjectionCase {
  const char* label;
  bool orthographic;
};

// googletest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would be shown as raw bytes, pointer included.
void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.label; }

class CameraProjection : public ::testing::TestWithParam<ProjectionCase> {
 protected:
  engine::Engine engine;
  engine::Camera* cam = nullptr;
  void SetUp() override {
    auto* o = engine.CreateObject("Main Camera");
    // Moved off the origin and turned on two axes, so a round trip also exercises the camera's
    // position and rotation, not the projection alone.
    o->GetTransform().SetPosition({1, 5, -10});
    o->GetTransform().SetEulerAngles({20, 15, 0});
    cam = o->AddComponent<engine::Camera>();
    cam->orthographic = GetParam().orthographic;
    cam->orthographicSize = 4;
    cam->fieldOfView = 50;
  }
};

TEST_P(CameraProjection, WorldToScreenAndBackRoundTrips) {
  for (Vec3 w : {Vec3{0, 0, 0}, Vec3{3, 2, 5}, Vec3{-2, 6, 20}}) {
    // The z of a screen point is its depth, and ScreenToWorldPoint needs it to pick one point on
    // the line through that pixel.
    const Vec3 s = cam->WorldToScreenPoint(w);
    EXPECT_GT(s.z, 0);
    ExpectNear(cam->ScreenToWorldPoint(s), w, 2e-3f);
  }
}

TEST_P(CameraProjection, RayThroughAScreenPointPassesThroughTheWorldPoint) {
  const Vec3 w{2, 1, 8};
  const Vec3 s = cam->WorldToScreenPoint(w);
  const engine::Ray ray = cam->ScreenPointToRay(engine::Vec2{s.x, s.y});
  // Unit length matters below: only then is the dot product the distance along the ray that
  // GetPoint takes.
  EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5f);
  // The closest point of the ray to w is w itself.
  const float along = Vec3::Dot(w - ray.origin, ray.direction);
  EXPECT_GT(along, 0);
  ExpectNear(ray.GetPoint(along), w, 2e-3f);
  // The ray starts on the near plane.
  const engine::Transform& t = cam->GetTransform();
  // Distance is measured along Forward, not along the ray, because an off-centre perspective ray
  // travels further than nearClipPlane to reach that plane.
  EXPECT_NEAR(Vec3::Dot(ray.origin - t.Position(), t.Forward()), cam->nearClipPlane, 1e-4f);
}

TEST_P(CameraProjection, ScreenCentreLooksStraightAhead) {
  const engine::Ray ray = cam->ScreenPointToRay(engine::Vec2{270, 480});
  ExpectNear(ray.direction, cam->GetTransform().Forward(), 1e-5f);
  // Depth is in world units along Forward, so a point 7 ahead must come back as z 7 at the centre
  // of the 540 × 960 screen.
  const Vec3 ahead = cam->GetTransform().Position() + cam->GetTransform().Forward() * 7;
  ExpectNear(cam->WorldToScreenPoint(ahead), {270, 480, 7}, 1e-3f);
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Both, CameraProjection,
                         ::testing::Values(ProjectionCase{"perspective", false}, ProjectionCase{"orthographic", true}),
                         [](const auto& p) { return std::string(p.param.label); });

TEST(Camera, OrthographicSizeIsHalfTheViewHeight) {
  engine::Engine e;
  auto* cam = e.CreateObject("Ortho")->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5;
  // Default portrait screen, 540 × 960: the top edge is 5 up, the right edge 5 × 0.5625 across.
  ExpectNear(cam->ScreenToWorldPoint({270, 960, 10}), {0, 5, 10}, 1e-4f);
  // Pixel 540 is the right edge and 480 the middle row, giving x = 5 × 540 / 960 = 2.8125 and y =
  // 0.
  ExpectNear(cam->ScreenToWorldPoint({540, 480, 10}), {2.8125f, 0, 10}, 1e-4f);
  ExpectNear(cam->ViewportToWorldPoint({0, 0, 1}), {-2.8125f, -5, 1}, 1e-4f);
}

TEST(Camera, AspectFollowsTheScreenUnlessSet) {
  engine::Engine e;
  auto* cam = e.CreateObject("Cam")->AddComponent<engine::Camera>();
  EXPECT_FLOAT_EQ(cam->Aspect(), 540.0f / 960.0f);
  e.Service<engine::Screen>().SetSize(1080, 1920);
  EXPECT_EQ(cam->PixelWidth(), 1080);
  cam->SetAspect(2);
  EXPECT_FLOAT_EQ(cam->Aspect(), 2);
  // The set aspect of 2 would otherwise hide what a screen without a usable size gives.
  cam->ResetAspect();
  e.Service<engine::Screen>().SetSize(0, -5);  // a minimised window must not divide by zero
  EXPECT_FLOAT_EQ(cam->Aspect(), 1);
}

TEST(Camera, PointInTheCameraPlaneStaysFinite) {
  engine::Engine e;
  auto* cam = e.CreateObject("Cam")->AddComponent<engine::Camera>();
  // The point has depth 0, where a plain perspective divide would yield infinity or NaN.
  const Vec3 s = cam->WorldToScreenPoint({1, 1, 0});
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -3}).z, 0);  // behind: negative depth
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  engine::Engine e;
  EXPECT_EQ(engine::Camera::Main(e), nullptr);
  // Created first but left untagged, so creation order alone cannot make it the main camera.
  auto* ortho = e.CreateObject("OrthoCamera")->AddComponent<engine::Camera>();
  auto* firstObj = e.CreateObject("Main Camera");
  firstObj->SetTag(engine::Camera::kMainCameraTag);
  auto* first = firstObj->AddComponent<engine::Camera>();
  auto* secondObj = e.CreateObject("Other Main");
  secondObj->SetTag(engine::Camera::kMainCameraTag);
  auto* second = secondObj->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(e), first);
  first->SetEnabled(false);
  EXPECT_EQ(engine::Camera::Main(e), second);
  secondObj->SetActive(false);
  EXPECT_EQ(engine::Camera::Main(e), nullptr);
  // The disabled camera and the one on the inactive object are both left out; the untagged one is
  // listed, as the tag matters only to Main.
  EXPECT_EQ(engine::Camera::AllCameras(e), std::vector<engine::Camera*>{ortho});
  e.Destroy(ortho->GetObject().IsAlive() ? &ortho->GetObject() : nullptr);
  // The list is read after a step, so the test does not demand that Destroy takes effect at once.
  e.Step(0.01f);
  EXPECT_TRUE(engine::Camera::AllCameras(e).empty());
}

}  // namespace
