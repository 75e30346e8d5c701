// What tweens move: transforms in world and local space, rotations the shortest way and
// beyond 360°, look-at about one axis, jumps, and values through getters and setters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Engine;
using engine::Object;
using engine::Quat;
using engine::RotateMode;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b, const std::string& what, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Compares the difference wrapped to one turn, so 328 equals -32 and 720 equals 0. Angles read
// back from a rotation do not tell how many whole turns were made.
void ExpectAngle(float actualDeg, float expectedDeg, const std::string& what) {
  EXPECT_NEAR(engine::math::DeltaAngle(expectedDeg, actualDeg), 0.0f, 0.05f) << what << ": " << actualDeg;
}

TEST(TransformTween, MovesInWorldAndLocalSpaceOnOneAxisOrAll) {
  Engine e;
  Object* parent = e.CreateObject("parent");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  Object* child = e.CreateObject("child", &parent->GetTransform());
  Transform& t = child->GetTransform();
  auto& tw = e.Tweens();
  // Two tweens move the same transform at once, one in local and one in world space. Each may
  // write its own axis only, or they would undo each other. World x ends at 10 + 2 * 1 = 12.
  tw.LocalMoveX(t, 1.0f, 0.5f);
  tw.MoveY(t, 5.0f, 0.5f);
  e.StepSeconds(1.0f);
  ExpectNear(t.LocalPosition(), {1, 2.5f, 0}, "local x 1; world y 5 is local 2.5 under a scale of 2");
  ExpectNear(t.Position(), {12, 5, 0}, "world");

  // The parent's tween comes first in the pass, so the child's world move is the last word.
  tw.LocalMoveZ(parent->GetTransform(), 1.0f, 0.5f).SetEase(Ease::Linear);
  tw.Move(t, Vec3{0, 0, 3}, 0.5f);
  e.StepSeconds(1.0f);
  ExpectNear(t.Position(), {0, 0, 3}, "a world move holds its path while the parent moves");
}

// Four rotations side by side: through zero, backward because that is shorter, two full turns, and
// the same 720 without the mode that allows them.
TEST(TransformTween, RotationsTakeTheShortestWayUnlessToldToGoBeyond360) {
  Engine e;
  auto& tw = e.Tweens();
  Transform& arrow = e.CreateObject("arrow")->GetTransform();
  arrow.SetLocalEulerAngles({0, 0, 32});
  tw.LocalRotate(arrow, Vec3{0, 0, -32}, 1.0f).SetEase(Ease::Linear);
  Transform& back = e.CreateObject("back")->GetTransform();
  tw.LocalRotate(back, Vec3{0, 0, 270}, 1.0f).SetEase(Ease::Linear);
  Transform& spin = e.CreateObject("spin")->GetTransform();
  tw.LocalRotate(spin, Vec3{0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Transform& still = e.CreateObject("still")->GetTransform();
  tw.LocalRotate(still, Vec3{0, 720, 0}, 1.0f).SetEase(Ease::Linear);

  // An eighth of 720 is 90° per step. Since whole turns cannot be seen in the angle, only steps
  // this small tell a spin from standing still and one direction from the other.
  for (int k = 1; k <= 8; ++k) {
    e.Step(0.125f);
    const std::string at = "after " + std::to_string(k) + "/8 s";
    ExpectAngle(spin.LocalEulerAngles().y, 90.0f * static_cast<float>(k), "spin 0 to 720, " + at);
    EXPECT_LT(Quat::Angle(still.LocalRotation(), Quat::Identity()), 0.01f) << "720 is 0 the shortest way, " << at;
    if (k == 4) {
      ExpectAngle(arrow.LocalEulerAngles().z, 0.0f, "32 to -32 passes through 0");
      // 270 is reached by turning -90, so halfway stands at -45, which is 315.
      ExpectAngle(back.LocalEulerAngles().z, 315.0f, "0 to 270 turns back through -45");
    }
  }
  ExpectAngle(arrow.LocalEulerAngles().z, -32.0f, "arrow end");
  ExpectAngle(back.LocalEulerAngles().z, 270.0f, "back end");
}

// A full turn ends at the rotation it began with, so the shortest way would not move at all; the
// mode and the relative offset together make each loop a real turn of -360.
TEST(TransformTween, RelativeSpinsLoopWholeTurns) {
  Engine e;
  Transform& hips = e.CreateObject("hips")->GetTransform();
  hips.SetLocalEulerAngles({0, 0, 10});
  e.Tweens()
      .LocalRotate(hips, Vec3{0, 0, -360}, 0.7f, RotateMode::FastBeyond360)
      .SetRelative()
      .SetLoops(10)
      .SetEase(Ease::Linear)
      .SetId("EnemyRotate");
  e.Step(0.35f);
  ExpectAngle(hips.LocalEulerAngles().z, 10.0f - 180.0f, "half a turn");
  // 1.05 s in total is one and a half loops of 0.7 s.
  e.Step(0.7f);
  ExpectAngle(hips.LocalEulerAngles().z, 10.0f - 180.0f, "one turn later, half a turn again");
  // Ten loops would last 7 s; the kill ends them early by id.
  e.Tweens().Kill("EnemyRotate");
}

TEST(TransformTween, LookAtTurnsFullyOrAboutOneAxis) {
  Engine e;
  auto& tw = e.Tweens();
  Transform& drone = e.CreateObject("drone")->GetTransform();
  Transform& girl = e.CreateObject("girl")->GetTransform();
  girl.SetLocalEulerAngles({10, 0, 0});
  // Seen from the origin the point lies along x and equally far up, so the full look-at pitches up
  // by 45° while the constrained one must ignore the height.
  const Vec3 point{10, 10, 0};
  tw.LookAt(drone, point, 0.5f);
  tw.LookAt(girl, point, 0.5f, engine::AxisConstraint::Y);
  e.StepSeconds(1.0f);
  ExpectNear(drone.Forward(), Vec3{1, 1, 0}.Normalized(), "full look-at");
  ExpectAngle(girl.EulerAngles().y, 90.0f, "turned about the vertical");
  ExpectAngle(girl.EulerAngles().x, 10.0f, "its tilt is kept");
}

TEST(TransformTween, JumpsHopAndLandExactlyOnTheEndPoint) {
  for (int jumps : {1, 2, 3}) {
    Engine e;
    Transform& bolt = e.CreateObject("bolt")->GetTransform();
    bolt.SetLocalPosition({0, 0, 1});
    // 0.5 is the height of each hop, and the whole path takes 1 s however many hops it has.
    e.Tweens().LocalJump(bolt, Vec3{2, 0, 1}, 0.5f, jumps, 1.0f).SetEase(Ease::Linear);
    float highest = 0;
    int landings = 0;
    float lastY = 0;
    bool rising = true;
    for (int i = 0; i < 100; ++i) {
      e.Step(0.01f);
      const float y = bolt.LocalPosition().y;
      highest = std::max(highest, y);
      // A hop is counted when the height turns from falling to rising. The final touchdown has no
      // rise after it, hence the + 1 in the check below.
      if (rising && y < lastY) rising = false;
      if (!rising && y > lastY) {
        rising = true;
        ++landings;
      }
      lastY = y;
    }
    EXPECT_EQ(bolt.LocalPosition(), (Vec3{2, 0, 1})) << jumps << " jumps: exactly on the end point";
    EXPECT_NEAR(highest, 0.5f, 0.01f) << jumps << " jumps rise by the power";
    EXPECT_EQ(landings + 1, jumps) << "hops in between";
  }
  // Halfway through two hops the bolt touches down halfway along.
  Engine e;
  Transform& t = e.CreateObject("t")->GetTransform();
  e.Tweens().LocalJump(t, Vec3{2, 0, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
  // Two hops in 1 s put the first peak at 0.25 s, with x a quarter of the way along: 2 * 0.25 =
  // 0.5.
  e.Step(0.25f);
  ExpectNear(t.LocalPosition(), {0.5f, 1, 0}, "top of the first hop");
  e.Step(0.25f);
  ExpectNear(t.LocalPosition(), {1, 0, 0}, "landed between the hops");
}

TEST(TransformTween, ScalesUniformlyOrOnOneAxis) {
  Engine e;
  Transform& t = e.CreateObject("mace")->GetTransform();
  e.Tweens().Scale(t, 2.0f, 0.5f);
  e.StepSeconds(1.0f);
  ExpectNear(t.LocalScale(), {2, 2, 2}, "uniform");
  // Starts from the uniform 2 left by the first tween; x and z must stay there.
  e.Tweens().ScaleY(t, 0.5f, 0.5f);
  e.StepSeconds(1.0f);
  ExpectNear(t.LocalScale(), {2, 0.5f, 2}, "one axis");
}

// Both objects are moved after their tweens are created but before the first step, so a start read
// too early shows up as a wrong number.
TEST(TransformTween, RelativeAndFromSettleTheirEndsWhenTheTweenStarts) {
  Engine e;
  auto& tw = e.Tweens();
  Transform& a = e.CreateObject("a")->GetTransform();
  Transform& b = e.CreateObject("b")->GetTransform();
  tw.LocalMoveX(a, 5.0f, 1.0f).SetRelative().SetDelay(0.5f);
  // From swaps the ends: the tween begins at 5 and goes to the value found at its start, here 1.
  tw.LocalMoveX(b, 5.0f, 1.0f).From().SetEase(Ease::Linear);
  a.SetLocalPosition({1, 0, 0});  // moved before the delay ends: the offset counts from here
  b.SetLocalPosition({1, 0, 0});
  // A quarter of the way from 5 to 1 is 4. The other tween is still waiting out its delay.
  e.Step(0.25f);
  EXPECT_NEAR(b.LocalPosition().x, 4.0f, 1e-4f) << "from 5 back toward 1";
  e.StepSeconds(2.0f);
  // 1 + 5 = 6; an offset counted from creation would have ended at 5.
  EXPECT_NEAR(a.LocalPosition().x, 6.0f, 1e-4f);
  EXPECT_NEAR(b.LocalPosition().x, 1.0f, 1e-4f);
}

// One field for each value type the getters and setters are tried with.
struct Panel : engine::Component {
  ENGINE_COMPONENT(Panel)
 public:
  float fill = 0;
  int count = 0;
  Vec2 anchored{0, -2000};
  Vec3 point{};
  Color tint{1, 1, 1, 1};
};

TEST(ValueTween, TweensEveryValueTypeThroughItsGetterAndSetter) {
  Engine e;
  auto* p = e.CreateObject("panel")->AddComponent<Panel>();
  auto& tw = e.Tweens();
  tw.To(
      p, [p] { return p->fill; }, [p](float v) { p->fill = v; }, 1.0f, 1.0f);  // default OutQuad
  tw.To(
        p, [p] { return p->count; }, [p](int v) { p->count = v; }, 10, 1.0f)
      .SetEase(Ease::Linear);
  tw.To(
        p, [p] { return p->anchored; }, [p](Vec2 v) { p->anchored = v; }, Vec2{0, -40}, 1.0f)
      .SetEase(Ease::SmoothStep);
  // An ease can also be the caller's own function of the progress, here a cubic.
  tw.To(
        p, [p] { return p->point; }, [p](Vec3 v) { p->point = v; }, Vec3{2, 4, 6}, 1.0f)
      .SetEase([](float t) { return t * t * t; });
  tw.ToAlpha(
        p, [p] { return p->tint; }, [p](Color c) { p->tint = c; }, 0.0f, 1.0f)
      .SetEase(Ease::Linear);
  e.Step(0.25f);
  // Rounding halves to the even number would give 2 here, and cutting off the fraction would too.
  EXPECT_EQ(p->count, 3) << "2.5 rounds to the nearest";
  e.Step(0.25f);
  EXPECT_NEAR(p->fill, 0.75f, 1e-5f) << "OutQuad is the default ease";
  EXPECT_EQ(p->count, 5);
  // Half of the way from -2000 to -40 is -2000 + 980 = -1020.
  EXPECT_NEAR(p->anchored.y, -1020.0f, 1e-2f) << "smoothstep is linear's midpoint at half time";
  EXPECT_NEAR(p->point.z, 6.0f * 0.125f, 1e-5f) << "the caller's ease";
  EXPECT_EQ(p->tint, (Color{1, 1, 1, 0.5f})) << "alpha alone";
  e.StepSeconds(1.0f);
  // The end values are compared exactly: the last step has to land on the target, not merely close
  // to it.
  EXPECT_EQ(p->fill, 1.0f);
  EXPECT_EQ(p->count, 10);
  EXPECT_EQ(p->anchored, (Vec2{0, -40}));
  EXPECT_EQ(p->point, (Vec3{2, 4, 6}));
  EXPECT_EQ(p->tint, (Color{1, 1, 1, 0}));
}

}  // namespace
