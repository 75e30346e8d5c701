// The spectators' state behaviour as the animators find it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/animation/AnimatorBehaviourRegistry.h"
#include "game/GameTypes.h"

namespace {

TEST(RobotScenery, ControllersCanNameTheSpectatorStateBehaviour) {
  engine::Engine e;
  game::RegisterGameTypes(e);
  auto& registry = e.Service<engine::AnimatorBehaviourRegistry>();
  ASSERT_TRUE(registry.Has("MiniRobotStateBehaviour"));
  EXPECT_NE(registry.Create("MiniRobotStateBehaviour"), nullptr);
}

}  // namespace
