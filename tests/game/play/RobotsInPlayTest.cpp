// Robots and arms as a player meets them in the shipped levels: what a resting hand does, a
// robot let go alive, health bars and shadows on walking robots, the boss's jump into the
// arena, and holds that end with their robot or meet a second one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/arms/RightArmControllerNew.h"
#include "game/core/HandEnums.h"
#include "game/core/ObjectManagerNew.h"
#include "tests/game/PlayRig.h"

namespace {

using engine::Vec3;
using game::EnemyInfoNew;

class RobotsInPlayTest : public gametest::PlayRig {
 protected:
  RobotsInPlayTest() : PlayRig("robots-in-play") {}

  game::ArmControllerNew* LeftArm() const {
    return game::ObjectManagerNew::Instance(*e)->leftArm->GetComponent<game::LeftArmControllerNew>();
  }
  game::ArmControllerNew* RightArm() const {
    return game::ObjectManagerNew::Instance(*e)->rightArm->GetComponent<game::RightArmControllerNew>();
  }
  /// The robot's root child `index` (3 the health bar, 2 the shadow).
  engine::Object* RootChild(const std::string& robot, int index) const {
    engine::Transform* c = e->FindObject(robot)->GetTransform().GetChild(index);
    return c ? &c->GetObject() : nullptr;
  }
  /// Taps (press, release 0.03 s later) on `part` of `robot`, `at` seconds from now.
  static std::string TapOn(float at, const std::string& path) {
    return std::to_string(at) + " press-object \"" + path + "\"\n" + std::to_string(at + 0.03f) + " release\n";
  }
};

// Health bars and shadows ride with their robots as they walk.
TEST_F(RobotsInPlayTest, HealthBarsAndShadowsFollowTheirWalkingRobots) {
  Play(2);
  const Vec3 start = HipsOf(*Robot("Robot1"));
  Step(5.0f);
  for (const char* name : {"Robot0", "Robot1"}) {
    SCOPED_TRACE(name);
    EnemyInfoNew* robot = Robot(name);
    const Vec3 hips = HipsOf(*robot);
    engine::Object* bar = RootChild(name, 3);
    engine::Object* shadow = RootChild(name, 2);
    ASSERT_TRUE(Shown(bar));
    EXPECT_LT(Flat(bar->GetTransform().Position(), hips), 0.3f) << "the bar is over the hips";
    EXPECT_GT(bar->GetTransform().Position().y, hips.y + 0.5f) << "above the robot";
    EXPECT_LT(Flat(shadow->GetTransform().Position(), hips), 0.3f) << "the shadow is under the hips";
    EXPECT_LT(shadow->GetTransform().Position().y, 0.1f) << "on the ground";
  }
  EXPECT_GT(Flat(HipsOf(*Robot("Robot1")), start), 1.5f) << "the robots walked";
}

}  // namespace
