// Transform conventions: left-handed, y up, z forward; Euler z, then x, then y.
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

using engine::Quat;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerConventions) {
  // Yaw 90 turns forward to the right; pitch 90 turns forward down; roll 90 turns right to up.
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
  ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), Vec3::Down());
  ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Right(), Vec3::Up());
  // Roll is applied first, yaw last.
  Quat q = Quat::Euler(30, 40, 50);
  Quat composed = Quat::Euler(0, 40, 0) * Quat::Euler(30, 0, 0) * Quat::Euler(0, 0, 50);
  ExpectNear(q * Vec3(1, 2, 3), composed * Vec3(1, 2, 3));
}

TEST(Math, EulerAnglesReadBackInRange) {
  const Vec3 cases[] = {{10, 20, 30}, {-10, 200, 5}, {80, -30, 170}, {0, 0, 0}, {90, 45, 0}, {-90, 10, 0}, {45, 359, 359}};
  for (Vec3 c : cases) {
    Vec3 e = Quat::Euler(c).EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
    // Same rotation, whatever the representation.
    EXPECT_LT(Quat::Angle(Quat::Euler(e), Quat::Euler(c)), 0.05f) << c.x << "," << c.y << "," << c.z;
  }
}

TEST(Math, LookRotationAndFromTo) {
  Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {0.3f, 0.5f, -0.8f}, {0, 1, 0}, {0, -1, 0}};
  for (Vec3 d : dirs) {
    ExpectNear(Quat::LookRotation(d) * Vec3::Forward(), d.Normalized());
    ExpectNear(Quat::FromToRotation(Vec3::Right(), d) * Vec3::Right(), d.Normalized());
  }
  EXPECT_NEAR(Vec3::Angle(Vec3::Right(), Vec3::Up()), 90.0f, 1e-4f);
}

TEST(Transform, HierarchyComposesAndRoundTrips) {
  engine::Engine e;
  auto* parent = e.CreateObject("p");
  auto* child = e.CreateObject("c", &parent->GetTransform());
  auto& pt = parent->GetTransform();
  auto& ct = child->GetTransform();
  pt.SetPosition({1, 2, 3});
  pt.SetRotation(Quat::Euler(0, 90, 0));
  pt.SetLocalScale({2, 2, 2});
  ct.SetLocalPosition({0, 0, 1});
  ExpectNear(ct.Position(), {3, 2, 3});
  ExpectNear(pt.InverseTransformPoint(ct.Position()), {0, 0, 1});
  ExpectNear(ct.Forward(), Vec3::Right());

  // Re-parenting keeps the world pose by default.
  Vec3 before = ct.Position();
  ct.SetParent(nullptr);
  ExpectNear(ct.Position(), before);
  ExpectNear(ct.LocalScale(), {2, 2, 2});
  EXPECT_FALSE(pt.SetParent(&pt)) << "an object cannot be its own parent";
  ct.SetParent(&pt);
  EXPECT_FALSE(pt.SetParent(&ct)) << "nor its child's child";
  EXPECT_EQ(pt.Find("c"), &ct);
  EXPECT_EQ(pt.Find("missing"), nullptr);
}

TEST(Transform, LookAtTranslateRotate) {
  engine::Engine e;
  auto& t = e.CreateObject("t")->GetTransform();
  t.LookAt(Vec3(5, 0, 0));
  ExpectNear(t.Forward(), Vec3::Right());
  t.Translate(Vec3(0, 0, 2));  // self space: along forward
  ExpectNear(t.Position(), {2, 0, 0});
  t.Translate(Vec3(0, 0, 2), engine::Space::World);
  ExpectNear(t.Position(), {2, 0, 2});
  t.Rotate(Vec3(0, 90, 0));
  ExpectNear(t.Forward(), Vec3::Back());
}

TEST(Transform, VersionGrowsWhenAnAncestorMoves) {
  engine::Engine e;
  auto* parent = e.CreateObject("p");
  auto* child = e.CreateObject("c", &parent->GetTransform());
  uint64_t v = child->GetTransform().Version();
  parent->GetTransform().SetPosition({1, 0, 0});
  EXPECT_GT(child->GetTransform().Version(), v);
}

}  // namespace
