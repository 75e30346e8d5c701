// The hand models' shared animator: each model, as shipped, plays its own four "HandStatus"
// poses on its own parts, visibly, without a warning, and comes back to its rest pose.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "game/GameTypes.h"

namespace {

// Fixed step for the whole test, so the 0.15 s sample below comes after about nine steps.
constexpr float kFrame = 1.0f / 60.0f;

// Local values of one part, relative to the model's root, so moving the whole model would not
// count as a change of pose.
struct Pose {
  engine::Vec3 position, scale;
  engine::Quat rotation;
};

// Takes the direct children only, in child order. Two results can be compared index by index as
// long as the model keeps the same children.
std::vector<Pose> PartsOf(const engine::Object& model) {
  std::vector<Pose> out;
  for (const engine::Transform* part : model.GetTransform().Children()) {
    out.push_back({part->LocalPosition(), part->LocalScale(), part->LocalRotation()});
  }
  return out;
}

/// The largest change between two poses of the same parts: degrees, or percent of scale.
float LargestChange(const std::vector<Pose>& a, const std::vector<Pose>& b) {
  float most = 0;
  // Parts beyond the shorter list are ignored, so a lost part is not reported as a change here.
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    most = std::max(most, engine::Quat::Angle(a[i].rotation, b[i].rotation));
    for (int axis = 0; axis < 3; ++axis) {
      const float ra = axis == 0 ? a[i].scale.x : axis == 1 ? a[i].scale.y : a[i].scale.z;
      const float rb = axis == 0 ? b[i].scale.x : axis == 1 ? b[i].scale.y : b[i].scale.z;
      // A scale near zero is skipped to avoid dividing by it. Going from 0.9 to 1.2 counts as
      // 33.3, that is 100 * 0.3 / 0.9.
      if (std::abs(ra) > 1e-6f) most = std::max(most, 100 * std::abs(rb - ra) / std::abs(ra));
    }
    // Offsets are multiplied by 100 to share one scale with degrees and percent: a move of 0.05
    // units counts as 5.
    most = std::max(most, 100 * (a[i].position - b[i].position).Magnitude());
  }
  return most;
}

// Takes each of the ten models through the same course: rest pose, untouched wait, the four
// statuses, then launch and idle again. Every later pose is compared with the rest pose taken
// after the model's first step.
TEST(HandAnimation, EveryHandModelPlaysItsOwnStatesAndComesBackToRest) {
  engine::EngineOptions o;
  o.contentDir = BOLTYARD_CONTENT_DIR;
  engine::Engine e(o);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  // Capture stays on while printing is off, because the last check reads the log. It is not
  // cleared between models, so one warning from any of them fails the test.
  e.Log().SetCapture(true);
  game::RegisterGameTypes(e);
  auto& resources = e.Service<engine::Resources>();

  std::shared_ptr<engine::AnimatorController> shared;
  for (int type = 0; type < 10; ++type) {
    const std::string name = "Hands/Hand" + std::to_string(type);
    engine::Object* model = resources.Instantiate(resources.Load(name));
    ASSERT_NE(model, nullptr) << name;
    model->SetActive(true);
    auto* animator = model->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr) << name;
    ASSERT_NE(animator->controller, nullptr) << name << " has no controller";
    // The first model sets the controller that the other nine must share by pointer, not merely
    // equal in content.
    if (!shared) shared = animator->controller;
    EXPECT_EQ(animator->controller, shared) << name << " shares the one hand controller";
    e.Step(kFrame);

    const std::vector<Pose> rest = PartsOf(*model);
    e.StepSeconds(0.3f, kFrame);
    EXPECT_LT(LargestChange(rest, PartsOf(*model)), 0.01f) << name << ": a model not yet set up keeps its pose";

    std::vector<std::string> seen;
    for (int offset : {0, 1, 2, 3}) {
      // Hand 7 with offset 2 gives status 72, so no two hands use the same number.
      animator->SetInteger("HandStatus", type * 10 + offset);
      e.StepSeconds(offset == 1 ? 0.15f : 0.4f, kFrame);
      const std::string state = animator->GetCurrentAnimatorStateInfo().name;
      // Compares with every earlier state of this model, so four statuses must lead to four
      // different states.
      for (const std::string& before : seen) EXPECT_NE(state, before) << name << " status +" << offset;
      seen.push_back(state);
      const float change = LargestChange(rest, PartsOf(*model));
      // Offset 0 has no check on its size here. Offsets 1 and 2 must differ from rest by more than
      // 5, and offset 3 must be back within 0.5.
      if (offset == 1 || offset == 2) {
        EXPECT_GT(change, 5.0f) << name << " status +" << offset << " reads visibly";
      } else if (offset == 3) {
        EXPECT_LT(change, 0.5f) << name << ": re-armed settles at rest";
      }
    }
    // Launched again, then idle: back to the rest pose.
    animator->SetInteger("HandStatus", type * 10 + 1);
    e.StepSeconds(0.2f, kFrame);
    animator->SetInteger("HandStatus", type * 10);
    e.StepSeconds(0.2f, kFrame);
    EXPECT_LT(LargestChange(rest, PartsOf(*model)), 0.5f) << name << ": idle is the rest pose";
    e.Destroy(model);
    // One step lets the destroyed model go before the next one is created.
    e.Step(kFrame);
  }
  EXPECT_FALSE(e.Log().Contains("Animator", engine::LogLevel::Warning)) << "no part is missing from any model";
}

}  // namespace
