// Procedural poses (keyframed child transforms, layer weights, cross-fades), the bone chain's
// damped follow and the bobbing motion.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BobbingMotion.h"
#include "engine/animation/BoneChain.h"

namespace {

using engine::AnimationClip;
using engine::AnimationKey;
using engine::AnimationProperty;
using engine::AnimationTrack;
using engine::AnimatorController;
using engine::Quat;
using engine::Vec3;

// The meaning of the key values depends on the property: Euler angles in degrees for
// LocalRotation, a position for LocalPosition.
AnimationTrack Track(std::string path, AnimationProperty prop, std::vector<AnimationKey> keys) {
  AnimationTrack t;
  t.path = std::move(path);
  t.property = prop;
  t.keys = std::move(keys);
  return t;
}

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Members are initialised in the order they are declared, so the engine must stay first and each
// parent must stand before its child. Track paths start below the object that has the animator:
// the arm is "Hips/RightArm", without "Robot".
struct Robot {
  engine::Engine engine;
  engine::Object* root = engine.CreateObject("Robot");
  engine::Object* hips = engine.CreateObject("Hips", &root->GetTransform());
  engine::Object* arm = engine.CreateObject("RightArm", &hips->GetTransform());
  engine::Animator* anim = root->AddComponent<engine::Animator>();
};

TEST(AnimatorPose, KeyframesMoveNamedChildren) {
  Robot r;
  // An offset that no track animates, so the test can show that a rotation track leaves the
  // position of the same child alone.
  r.arm->GetTransform().SetLocalPosition({0.5f, 1, 0});
  auto c = std::make_shared<AnimatorController>();
  auto& layer = c->AddLayer("Base");
  AnimationClip swing{.name = "Swing", .length = 1, .loop = true};
  swing.tracks.push_back(Track("Hips/RightArm", AnimationProperty::LocalRotation, {{0, {0, 0, 0}}, {1, {0, 90, 0}}}));
  swing.tracks.push_back(Track("Hips", AnimationProperty::LocalPosition, {{0, {0, 1, 0}}, {0.5f, {0, 1.5f, 0}}}));
  c->AddState(layer, "Swing", swing);
  r.anim->SetController(c);
  // Two frames reach 0.5 s: the arm is halfway from 0 to 90 degrees, and Hips is at its last key.
  r.engine.StepFrames(2, 0.25f);
  EXPECT_NEAR(r.arm->GetTransform().LocalEulerAngles().y, 45, 0.01f);
  ExpectNear(r.hips->GetTransform().LocalPosition(), {0, 1.5f, 0});  // held after its last key
  ExpectNear(r.arm->GetTransform().LocalPosition(), {0.5f, 1, 0});   // untouched property
  // 1.25 s in a clip of 1 s is 0.25 s into the second pass, so the arm is at 90 * 0.25 = 22.5
  // degrees.
  r.engine.StepFrames(3, 0.25f);  // 1.25 s: the loop wrapped
  EXPECT_NEAR(r.arm->GetTransform().LocalEulerAngles().y, 22.5f, 0.01f);
}

TEST(AnimatorPose, LayerWeightBlendsOverTheBaseLayer) {
  Robot r;
  auto c = std::make_shared<AnimatorController>();
  AnimationClip base{.name = "Stand", .length = 1, .loop = true};
  base.tracks.push_back(Track("Hips", AnimationProperty::LocalPosition, {{0, {0, 1, 0}}}));
  AnimationClip stun{.name = "Stun", .length = 1, .loop = true};
  stun.tracks.push_back(Track("Hips", AnimationProperty::LocalPosition, {{0, {0, 0, 0}}}));
  c->AddState(c->AddLayer("Base"), "Stand", base);
  // This layer starts at weight 0, so the first frame must show the base pose alone although both
  // layers animate the same property of Hips.
  c->AddState(c->AddLayer("Stun", 0), "Stun", stun);
  r.anim->SetController(c);
  r.engine.Step(0.1f);
  ExpectNear(r.hips->GetTransform().LocalPosition(), {0, 1, 0});
  // Layers are numbered in the order they were added, so 1 is "Stun". A quarter of the way from
  // the base height 1 to the layer's height 0 gives 0.75.
  r.anim->SetLayerWeight(1, 0.25f);
  r.engine.Step(0.1f);
  ExpectNear(r.hips->GetTransform().LocalPosition(), {0, 0.75f, 0});
  r.anim->SetLayerWeight(1, 1);
  r.engine.Step(0.1f);
  ExpectNear(r.hips->GetTransform().LocalPosition(), {0, 0, 0});
}

TEST(AnimatorPose, TransitionDurationCrossFades) {
  Robot r;
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("go", engine::AnimatorParameterType::Trigger);
  auto& layer = c->AddLayer("Base");
  AnimationClip up{.name = "Up", .length = 1, .loop = true};
  up.tracks.push_back(Track("Hips", AnimationProperty::LocalPosition, {{0, {0, 2, 0}}}));
  AnimationClip down{.name = "Down", .length = 1, .loop = true};
  down.tracks.push_back(Track("Hips", AnimationProperty::LocalPosition, {{0, {0, 0, 0}}}));
  // The destination is given by name, so the transition can be written before the "Down" state is
  // added.
  c->AddState(layer, "Up", up)
      .transitions.push_back({.destination = "Down", .conditions = {{engine::AnimatorConditionMode::If, "go", 0}}, .duration = 0.5f});
  c->AddState(layer, "Down", down);
  r.anim->SetController(c);
  // One frame in "Up" before the trigger, so that the fade has a playing state to start from.
  r.engine.Step(0.125f);
  r.anim->SetTrigger("go");
  // The frame that takes the trigger also advances the fade: 0.25 of 0.5 s mixes heights 2 and 0
  // to 1. The next equal step completes it, and the transition is over in that same frame.
  r.engine.Step(0.25f);  // half of the fade
  EXPECT_TRUE(r.anim->IsInTransition());
  ExpectNear(r.hips->GetTransform().LocalPosition(), {0, 1, 0});
  r.engine.Step(0.25f);
  EXPECT_FALSE(r.anim->IsInTransition());
  ExpectNear(r.hips->GetTransform().LocalPosition(), {0, 0, 0});
}

// Stricter than comparing numbers: 0.0 and -0.0 differ here, and so do q and -q, although they
// describe the same rotation.
bool SameBits(Quat a, Quat b) { return std::memcmp(&a, &b, sizeof(Quat)) == 0; }

// A rotation key keeps its turned rotation from frame to frame; an edited key (of a controller
// the game changes while it plays) is followed on the next frame, to the bit, and so is a key
// edited back to an angle it had before.
TEST(AnimatorPose, AnEditedRotationKeyIsFollowedOnTheNextFrame) {
  Robot r;
  auto c = std::make_shared<AnimatorController>();
  AnimationClip hold{.name = "Hold", .length = 1, .loop = true};
  hold.tracks.push_back(Track("Hips/RightArm", AnimationProperty::LocalRotation, {{0, {0, 30, 0}}}));
  // The reference leads into the controller that the animator plays, so the edits below reach the
  // running clip. Changing the local "hold" would not.
  engine::AnimatorState& state = c->AddState(c->AddLayer("Base"), "Hold", hold);
  r.anim->SetController(c);
  r.engine.Step(0.1f);
  EXPECT_TRUE(SameBits(r.arm->GetTransform().LocalRotation(), Quat::Euler(0, 30, 0).Normalized()));
  // The second value changes only x and the third only changes it back, so a check for edits that
  // looked at y alone would be caught. With a single key the expected rotation does not depend on
  // the clip time.
  for (Vec3 angles : {Vec3{0, 60, 0}, Vec3{10, 60, 0}, Vec3{0, 60, 0}}) {
    state.clip.tracks[0].keys[0].value = angles;
    r.engine.Step(0.1f);
    EXPECT_TRUE(SameBits(r.arm->GetTransform().LocalRotation(), Quat::Euler(angles).Normalized()))
        << angles.x << ", " << angles.y << ", " << angles.z;
  }
}

TEST(AnimatorPose, MissingChildIsLoggedOnceAndSkipped) {
  Robot r;
  r.engine.Log().SetCapture(true);
  auto c = std::make_shared<AnimatorController>();
  AnimationClip clip{.name = "Wave", .length = 1, .loop = true};
  clip.tracks.push_back(Track("LeftArm", AnimationProperty::LocalRotation, {{0, {0, 0, 0}}, {1, {0, 0, 90}}}));
  c->AddState(c->AddLayer("Base"), "Wave", clip);
  r.anim->SetController(c);
  // The track is due in all ten frames, so a warning that was not remembered would appear ten
  // times.
  r.engine.StepFrames(10);
  int lines = 0;
  for (const auto& l : r.engine.Log().Captured()) lines += l.text.find("LeftArm") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// --- Bone chain -----------------------------------------------------------------------------

struct Chain {
  // Each bone is the child of the one before, and the declaration order builds them from the top
  // down.
  engine::Engine engine;
  engine::Object* arm = engine.CreateObject("Arm");
  engine::Object* b0 = engine.CreateObject("Bone0", &arm->GetTransform());
  engine::Object* b1 = engine.CreateObject("Bone1", &b0->GetTransform());
  engine::Object* b2 = engine.CreateObject("Bone2", &b1->GetTransform());
  engine::BoneChain* chain = arm->AddComponent<engine::BoneChain>();
};

TEST(BoneChain, BonesBelowTheRootLagAndSettle) {
  Chain c;
  c.chain->SetRoot(&c.b0->GetTransform());
  // The root itself is not counted: below Bone0 there are Bone1 and Bone2.
  EXPECT_EQ(c.chain->BoneCount(), 2);
  // A frame at rest before the swing, so the lag measured next comes from the arm's turn alone.
  c.engine.Step(1.0f / 60);
  c.arm->GetTransform().SetLocalEulerAngles({0, 90, 0});  // the arm swings
  c.engine.Step(1.0f / 60);
  // No bone was given a rotation, so identity is the rest pose, and the angle from it is how far
  // Bone1 trails its parent. It must be visible but stay within the chain's limit, with a little
  // room for rounding.
  const float lag = engine::Quat::Angle(c.b1->GetTransform().LocalRotation(), engine::Quat::Identity());
  EXPECT_GT(lag, 5.0f);
  EXPECT_LE(lag, c.chain->maxAngle + 0.01f);
  // Three seconds with the arm held still, enough for the lag to die away.
  c.engine.StepFrames(180, 1.0f / 60);
  EXPECT_LT(engine::Quat::Angle(c.b1->GetTransform().LocalRotation(), engine::Quat::Identity()), 0.5f);
  EXPECT_LT(engine::Quat::Angle(c.b0->GetTransform().LocalRotation(), engine::Quat::Identity()), 1e-3f);  // the root stays
}

TEST(BoneChain, SwitchingOffRestoresTheRestPose) {
  Chain c;
  // A rest pose other than identity, set before the chain takes the bones, tells restoring the
  // pose apart from simply zeroing the rotations.
  c.b1->GetTransform().SetLocalEulerAngles({10, 0, 0});
  c.chain->SetRoot(&c.b0->GetTransform());
  c.engine.Step(1.0f / 60);
  c.arm->GetTransform().SetLocalEulerAngles({0, 0, 60});
  c.engine.Step(1.0f / 60);
  // No frame is stepped before the checks: the rest pose must be back, and the bones released,
  // when this call returns.
  c.chain->SetEnabled(false);
  EXPECT_LT(engine::Quat::Angle(c.b1->GetTransform().LocalRotation(), engine::Quat::Euler(10, 0, 0)), 1e-3f);
  EXPECT_EQ(c.chain->BoneCount(), 0);
  c.chain->SetEnabled(true);  // takes the chain again
  EXPECT_EQ(c.chain->BoneCount(), 2);
}

TEST(BoneChain, NewRootTakesTheBonesBelowIt) {
  Chain c;
  c.chain->SetRoot(&c.b0->GetTransform());
  // The second root replaces the first: only Bone2 hangs below Bone1, so the count drops from 2 to
  // 1 instead of adding up.
  c.chain->SetRoot(&c.b1->GetTransform());
  EXPECT_EQ(c.chain->BoneCount(), 1);
  EXPECT_EQ(c.chain->Root(), &c.b1->GetTransform());
  c.chain->SetRoot(nullptr);
  EXPECT_EQ(c.chain->BoneCount(), 0);
  c.engine.StepFrames(3);  // nothing to do, nothing breaks
}

// --- Bobbing motion -------------------------------------------------------------------------

TEST(BobbingMotion, BobsAroundAMovableRestPoint) {
  engine::Engine e;
  auto* drone = e.CreateObject("Drone");
  // The position is set before the component is added, because the rest point is read below before
  // any frame has run.
  drone->GetTransform().SetPosition({1, 2, 3});
  auto* bob = drone->AddComponent<engine::BobbingMotion>();
  bob->amplitude = {0, 0.5f, 0};
  bob->frequency = 1;
  ExpectNear(bob->RestPoint(), {1, 2, 3});
  // At one swing per second, 0.25 s is the peak of the sine: 2 + 0.5 = 2.5.
  e.Step(0.25f);  // a quarter swing: the top
  ExpectNear(drone->GetTransform().Position(), {1, 2.5f, 3});
  // Moving the rest point does not restart the swing. The time runs on to 0.25 + 0.5 = 0.75 s,
  // where the sine is -1, so the height is 0 - 0.5.
  bob->SetRestPoint({0, 0, 0});
  e.Step(0.5f);  // three quarters: the bottom, around the new point
  ExpectNear(drone->GetTransform().Position(), {0, -0.5f, 0});
  // Switching off leaves the object where it is, here at the bottom of its swing, and does not
  // return it to the rest point.
  bob->SetEnabled(false);
  const Vec3 held = drone->GetTransform().Position();
  e.StepFrames(10);
  ExpectNear(drone->GetTransform().Position(), held);
}

}  // namespace
