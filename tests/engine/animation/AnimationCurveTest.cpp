// Designer curves: values at and between keys, held ends, both interpolations, unsorted keys.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/animation/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::CurveInterpolation;
using engine::CurveKey;

TEST(AnimationCurve, EvaluatesKeysSegmentsAndHeldEnds) {
  const AnimationCurve linear({{0, 0}, {1, 2}, {3, -2}}, CurveInterpolation::Linear);
  const AnimationCurve smooth({{0, 0}, {1, 2}, {3, -2}}, CurveInterpolation::Smooth);
  const AnimationCurve pair({{0, 0}, {2, 1}}, CurveInterpolation::Smooth);
  struct Case {
    const AnimationCurve* curve;
    float t;
    float expected;
  };
  const Case cases[] = {
      {&linear, -5, 0},       // before the first key: its value
      {&linear, 0, 0},        //
      {&linear, 0.5f, 1},     // halfway up the first segment
      {&linear, 2, 0},        // halfway down the second
      {&linear, 3, -2},       //
      {&linear, 9, -2},       // after the last key: its value
      {&smooth, 1, 2},        // the smooth form still passes through every key
      {&smooth, 3, -2},       //
      {&smooth, 10, -2},      //
      {&pair, 0.5f, 0.15625f},  // two keys: 3u² − 2u³ at u = 0.25
      {&pair, 1, 0.5f},       //
      {&pair, 1.5f, 0.84375f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "t = " << c.t);
    EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f);
  }
}

TEST(AnimationCurve, SmoothInnerKeysTakeTheSlopeOfTheirNeighbours) {
  // Keys on a straight line: the smooth form is that line, not a wave through them.
  const AnimationCurve line({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, CurveInterpolation::Smooth);
  EXPECT_NEAR(line.Evaluate(1.5f), 1.5f, 1e-5f);
  // A peak: flat at the top, so nearby values stay below it on both sides.
  const AnimationCurve peak({{0, 0}, {1, 1}, {2, 0}}, CurveInterpolation::Smooth);
  EXPECT_LT(peak.Evaluate(0.9f), 1.0f);
  EXPECT_LT(peak.Evaluate(1.1f), 1.0f);
  EXPECT_NEAR(peak.Evaluate(0.9f), peak.Evaluate(1.1f), 1e-5f);
}

TEST(AnimationCurve, KeysInAnyOrderReadAsSorted) {
  for (CurveInterpolation mode : {CurveInterpolation::Linear, CurveInterpolation::Smooth}) {
    const AnimationCurve sorted({{0, 1}, {0.5f, -1}, {1, 3}}, mode);
    const AnimationCurve shuffled({{1, 3}, {0, 1}, {0.5f, -1}}, mode);
    for (float t : {-1.0f, 0.0f, 0.2f, 0.5f, 0.7f, 1.0f, 2.0f}) {
      EXPECT_FLOAT_EQ(shuffled.Evaluate(t), sorted.Evaluate(t)) << "t = " << t;
    }
  }
}

TEST(AnimationCurve, DegenerateCurvesGiveFiniteValues) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  EXPECT_EQ(AnimationCurve::Constant(4).Evaluate(-100), 4.0f);
  EXPECT_EQ(AnimationCurve::Constant(4).Evaluate(100), 4.0f);
  // Two keys at one time: a step from the earlier key's value to the later one's.
  const AnimationCurve step({{0, 0}, {1, 5}, {1, 7}, {2, 7}}, CurveInterpolation::Linear);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 7.0f);
  EXPECT_LT(step.Evaluate(0.99f), 5.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.5f), 7.0f);
  const AnimationCurve line = AnimationCurve::Linear(0, 2, 1, 4);
  EXPECT_EQ(line.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
  EXPECT_EQ(line.Evaluate(std::numeric_limits<float>::infinity()), 4.0f);
  EXPECT_EQ(line.Evaluate(-std::numeric_limits<float>::infinity()), 2.0f);
}

}  // namespace
