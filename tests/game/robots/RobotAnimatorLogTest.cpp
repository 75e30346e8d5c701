// The log of a level full of robots stays readable: what the robots' shared animation cannot
// reach on a kind of robot is said once, not once per robot.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/content/Resources.h"
#include "tests/game/GameTestEngine.h"

namespace {

TEST(RobotAnimatorLog, WhatTheSharedAnimationCannotReachIsSaidOncePerRun) {
  const auto dir = gametest::FreshDataDir("animlog");
  {
    auto e = gametest::MakeGameEngine(dir);
    auto& resources = e->Service<engine::Resources>();
    for (const char* kind : {"Robots/Base/Drone", "Robots/Base/RobotWheeler"}) {
      engine::Object* original = resources.Load(kind);
      ASSERT_NE(original, nullptr) << kind;
      for (int i = 0; i < 4; ++i) ASSERT_NE(resources.Instantiate(original), nullptr);
    }
    e->StepFrames(5);
    std::map<std::string, int> said;
    for (const auto& line : e->Log().Captured()) {
      if (line.text.find("to animate") != std::string::npos) said[line.text] += 1;
    }
    for (const auto& [text, count] : said) EXPECT_EQ(count, 1) << text;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
