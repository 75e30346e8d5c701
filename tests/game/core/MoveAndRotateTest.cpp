// The spin-and-drift component: which clock drives it, which space it turns in, and the
// hand spinner's set and reset.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/core/MoveAndRotate.h"

namespace {

using engine::Quat;
using engine::Space;
using engine::Vec3;
using game::MoveAndRotate;

class MoveAndRotateTest : public ::testing::Test {
 protected:
  MoveAndRotateTest() { e.Log().SetStderrLevel(engine::LogLevel::Off); }
  MoveAndRotate* Spinner(Quat start = Quat::Identity()) {
    engine::Object* o = e.CreateObject("spinner");
    o->GetTransform().SetRotation(start);
    return o->AddComponent<MoveAndRotate>();
  }
  engine::Engine e;
};

TEST_F(MoveAndRotateTest, TimeScaleZeroStopsItUnlessItIgnoresTheTimeScale) {
  struct Case {
    float timeScale;
    bool ignoreTimescale;
    float expectedDegrees;  // about y after one real second at 90°/s
  };
  const Case cases[] = {
      {1, false, 90},
      {1, true, 90},
      {0, false, 0},
      {0, true, 90},
      {0.5f, false, 45},
      {0.5f, true, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", ignoreTimescale " << c.ignoreTimescale);
    MoveAndRotate* m = Spinner();
    m->rotateDegreesPerSecond.value = {0, 90, 0};
    m->moveUnitsPerSecond.value = {1, 0, 0};
    m->moveUnitsPerSecond.space = Space::World;
    m->ignoreTimescale = c.ignoreTimescale;
    e.SetTimeScale(c.timeScale);
    e.StepFrames(1);  // starts it
    engine::Transform& t = m->GetTransform();
    const Vec3 p0 = t.Position();
    const Quat r0 = t.Rotation();
    e.StepSeconds(1.0f);
    // Physics steps and frames do not line up with the second exactly: one step either way.
    EXPECT_NEAR(Quat::Angle(r0, t.Rotation()), c.expectedDegrees, 2.0f);
    EXPECT_NEAR(t.Position().x - p0.x, c.expectedDegrees / 90.0f, 0.025f);
    e.Destroy(&m->GetObject());
    e.StepFrames(1);
  }
}

TEST_F(MoveAndRotateTest, TurnsInTheSpaceOfTheMoveEntry) {
  // Yawed 90°, its own x axis is the world's −z: a pitch about its own x tips its nose
  // down, one about the world's x leaves a nose that points along x where it is.
  struct Case {
    Space moveSpace;
    Space rotateSpace;
    bool noseStaysLevel;
  };
  const Case cases[] = {
      {Space::World, Space::Self, true},
      {Space::Self, Space::World, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.moveSpace));
    MoveAndRotate* m = Spinner(Quat::Euler(0, 90, 0));
    m->rotateDegreesPerSecond = {{45, 0, 0}, c.rotateSpace};
    m->moveUnitsPerSecond.space = c.moveSpace;
    e.StepSeconds(1.0f);
    const Vec3 nose = m->GetTransform().Forward();
    if (c.noseStaysLevel) {
      EXPECT_NEAR(nose.y, 0, 1e-4f);
      EXPECT_NEAR(nose.x, 1, 1e-4f);
    } else {
      EXPECT_LT(nose.y, -0.5f);
    }
    e.Destroy(&m->GetObject());
    e.StepFrames(1);
  }
}

TEST_F(MoveAndRotateTest, SetRotateThenRotateResetComesToRestWithinHalfASecond) {
  MoveAndRotate* m = Spinner();
  m->SetRotate();
  EXPECT_EQ(m->rotateDegreesPerSecond.value, Vec3(0, 0, 120));
  m->ChangeRotateSpeed();
  EXPECT_EQ(m->rotateDegreesPerSecond.value, Vec3(0, 0, 360));
  m->ReduceRotateSpeed();
  EXPECT_EQ(m->rotateDegreesPerSecond.value, Vec3(0, 0, 120));

  e.StepSeconds(0.75f);
  engine::Transform& t = m->GetTransform();
  EXPECT_GT(Quat::Angle(Quat::Identity(), t.LocalRotation()), 60.0f) << "it was spinning";

  m->RotateReset();
  EXPECT_EQ(m->rotateDegreesPerSecond.value, Vec3::Zero());
  e.StepSeconds(0.25f);
  EXPECT_GT(Quat::Angle(Quat::Identity(), t.LocalRotation()), 0.5f) << "turning back, not snapped";
  e.StepSeconds(0.25f + 1.0f / 60.0f);
  EXPECT_LT(Quat::Angle(Quat::Identity(), t.LocalRotation()), 0.01f);
  e.StepSeconds(1.0f);
  EXPECT_LT(Quat::Angle(Quat::Identity(), t.LocalRotation()), 0.01f) << "and stays at rest";
}

}  // namespace
