// The laser beam's copies, the magnet's pulse, the drag object's clamp and the easing helper.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/BeamEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/arms/BlendController.h"
#include "game/arms/DraggingRobot.h"
#include "game/arms/LaserParticleController.h"
#include "game/arms/MathUtilities.h"

namespace {

// Checks one static easing function by its values and three components inside a bare engine that a
// test fills with just the objects it needs. The component tests share a pattern: wire the parts,
// step once so that they start, call a method or feed input, then step on and read the state. Time
// passes only when a test steps the engine, so the waits are chosen to end just past the moment a
// timer or pulse should turn. Each fixture test gets its own engine, so nothing carries over
// between them.
constexpr float kFrame = 1.0f / 60.0f;

TEST(MathUtilitiesTest, CoserpEasesInAndClamps) {
  EXPECT_FLOAT_EQ(game::MathUtilities::Coserp(0, 1, 0), 0);
  EXPECT_NEAR(game::MathUtilities::Coserp(0, 1, 1), 1, 1e-6f);
  EXPECT_NEAR(game::MathUtilities::Coserp(0, 1, 0.5f), 0.2929f, 1e-4f);
  // The same curve scaled to another range: 1 - cos(45 degrees) is 0.2929, and 2 + (4 - 2) *
  // 0.2929 gives 2.5858.
  EXPECT_NEAR(game::MathUtilities::Coserp(2, 4, 0.5f), 2.5858f, 1e-4f);
  EXPECT_FLOAT_EQ(game::MathUtilities::Coserp(0, 1, 3), 1) << "t is clamped";
}

class GadgetTest : public ::testing::Test {
 protected:
  GadgetTest() { e.Log().SetStderrLevel(engine::LogLevel::Off); }
  engine::Engine e;
};

TEST_F(GadgetTest, EachBeamsFadeAndDestroyActOnItsOwnCopy) {
  engine::Object* beam = e.CreateObject("Beam");
  beam->AddComponent<engine::BeamEffect>();
  beam->SetActive(false);
  engine::Object* tip = e.CreateObject("Tip");
  auto* laser = tip->AddComponent<game::LaserParticleController>();
  laser->beamPrefab = beam;
  engine::Object* target = e.CreateObject("Target");
  target->GetTransform().SetPosition({0, 0, 5});
  e.Step(kFrame);

  laser->LaserShootActive(target);
  // A Ref turns false once its object is destroyed, and it is kept here because the laser's own
  // Instance moves on to the next beam.
  engine::Ref<engine::Object> first = laser->Instance;
  ASSERT_TRUE(first);
  e.StepSeconds(0.1f, kFrame);
  laser->LaserHoldActive(target);  // a new beam 0.1 s later replaces the first
  engine::Ref<engine::Object> second = laser->Instance;
  engine::Ref<engine::BeamEffect> secondEffect = laser->LaserScript;
  e.Step(kFrame);
  EXPECT_FALSE(first) << "the shown beam is destroyed";
  ASSERT_TRUE(second);
  // This ends about 0.52 s after the first shot (0.1 s, one frame, 0.4 s), which gives a timer
  // left over from the first beam time to hit the wrong copy.
  e.StepSeconds(0.4f, kFrame);
  EXPECT_TRUE(second) << "the first beam's timer leaves the second alone";
  EXPECT_EQ(secondEffect->FadeOutCount(), 0);

  // The held beam faces its target until it stops, then goes 0.3 s later.
  target->GetTransform().SetPosition({5, 0, 0});
  e.Step(kFrame);
  EXPECT_NEAR(tip->GetTransform().Forward().x, 1, 1e-4f);
  laser->LaserHoldStop();
  // Were the tip still tracking, it would turn straight up and its forward x would fall from 1 to
  // about 0.
  target->GetTransform().SetPosition({0, 5, 0});
  e.Step(kFrame);
  EXPECT_NEAR(tip->GetTransform().Forward().x, 1, 1e-4f) << "no more tracking";
  EXPECT_TRUE(second) << "still shown";
  e.StepSeconds(0.35f, kFrame);
  EXPECT_FALSE(second);
}

TEST_F(GadgetTest, TheMagnetPulseRisesFallsAndStops) {
  engine::Object* model = e.CreateObject("Magnet");
  // Nothing hands this mesh to the controller, which has to find it below its own object.
  auto* mesh = e.CreateObject("Mesh", &model->GetTransform())->AddComponent<engine::SkinnedMeshRenderer>();
  auto* blend = model->AddComponent<game::BlendController>();
  e.Step(kFrame);
  blend->UpdateBlendShapes();
  e.StepSeconds(0.41f, kFrame);
  EXPECT_NEAR(mesh->GetBlendShapeWeight(0), 100, 5);
  e.StepSeconds(0.4f, kFrame);
  EXPECT_LT(mesh->GetBlendShapeWeight(0), 10) << "and back down";
  blend->StopBlendShapes();
  // No frame is stepped after the stop, so the weight and the flag must be reset within the call
  // itself.
  EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), 0);
  EXPECT_FALSE(blend->isRun);
}

TEST_F(GadgetTest, TheDragObjectStaysInsideItsBounds) {
  auto* drag = e.CreateObject("Drag")->AddComponent<game::DraggingRobot>();
  drag->isDragActive = true;
  auto& input = e.Service<engine::Input>();
  e.Step(kFrame);
  input.Feed(engine::InputEvent::Press({270, 480}));
  e.Step(kFrame);
  const engine::Vec2 fingers[] = {{-5000, -5000}, {5000, 5000}, {-5000, 5000}, {5000, -5000}, {300, 500}};
  for (engine::Vec2 at : fingers) {
    input.Feed(engine::InputEvent::Move(at));
    e.StepFrames(10, kFrame);
    const engine::Vec3 p = drag->GetTransform().LocalPosition();
    EXPECT_GE(p.x, -2.2f - 1e-4f);
    EXPECT_LE(p.x, 4 + 1e-4f);
    EXPECT_GE(p.y, -1e-4f);
    EXPECT_LE(p.y, 8 + 1e-4f);
  }
  // The limits are also asked for directly, since the position checks above would pass for an
  // object that never moved.
  EXPECT_NEAR(drag->Target({5000, 5000, 0}).x, 4, 1e-5f);
  EXPECT_NEAR(drag->Target({-5000, -5000, 0}).y, 0, 1e-5f);
  input.Feed(engine::InputEvent::Release());
  e.Step(kFrame);
  EXPECT_FALSE(drag->isDragActive) << "a release ends the drag";
}

}  // namespace
