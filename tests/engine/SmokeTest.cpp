/*
 * Checks that a bare engine steps three frames and counts them.
 */
#include <gtest/gtest.h>
#include "engine/Engine.h"
TEST(Smoke, Runs) { engine::Engine e; e.StepFrames(3); EXPECT_EQ(e.GetTime().frameCount, 3); }
