// Easing curves: exact ends, known midpoints, and the symmetries between the In, Out and
// InOut forms of each family (a typo in one formula breaks one of them).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EaseValue;

// Each row of the table goes through five checks. Its name is carried along for the failure
// message, which would otherwise not say which curve broke.
TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHitsItsMidpoint) {
  struct Case {
    Ease ease;
    const char* name;
    // For the power curves this is 0.5 raised to the power: InCubic gives 0.125, and OutCubic, its
    // mirror, 1 - 0.125 = 0.875. Each In and Out pair adds up to 1.
    float mid;  // value at t = 0.5
  };
  const Case cases[] = {
      {Ease::Linear, "Linear", 0.5f},
      {Ease::InSine, "InSine", 1.0f - std::sqrt(0.5f)},
      {Ease::OutSine, "OutSine", std::sqrt(0.5f)},
      {Ease::InOutSine, "InOutSine", 0.5f},
      {Ease::InQuad, "InQuad", 0.25f},
      {Ease::OutQuad, "OutQuad", 0.75f},
      {Ease::InOutQuad, "InOutQuad", 0.5f},
      {Ease::InCubic, "InCubic", 0.125f},
      {Ease::OutCubic, "OutCubic", 0.875f},
      {Ease::InOutCubic, "InOutCubic", 0.5f},
      {Ease::InQuart, "InQuart", 0.0625f},
      {Ease::OutQuart, "OutQuart", 0.9375f},
      {Ease::InOutQuart, "InOutQuart", 0.5f},
      {Ease::InQuint, "InQuint", 0.03125f},
      {Ease::OutQuint, "OutQuint", 0.96875f},
      {Ease::InOutQuint, "InOutQuint", 0.5f},
      {Ease::InExpo, "InExpo", 0.03125f},
      {Ease::OutExpo, "OutExpo", 0.96875f},
      {Ease::InOutExpo, "InOutExpo", 0.5f},
      {Ease::InCirc, "InCirc", 1.0f - std::sqrt(0.75f)},
      {Ease::OutCirc, "OutCirc", std::sqrt(0.75f)},
      {Ease::InOutCirc, "InOutCirc", 0.5f},
      {Ease::InBack, "InBack", -0.0876975f},
      {Ease::OutBack, "OutBack", 1.0876975f},
      {Ease::InOutBack, "InOutBack", 0.5f},
      {Ease::InElastic, "InElastic", -0.015625f},
      {Ease::OutElastic, "OutElastic", 1.015625f},
      {Ease::InOutElastic, "InOutElastic", 0.5f},
      {Ease::InBounce, "InBounce", 0.234375f},
      {Ease::OutBounce, "OutBounce", 0.765625f},
      {Ease::InOutBounce, "InOutBounce", 0.5f},
      {Ease::InFlash, "InFlash", 0.25f},
      {Ease::OutFlash, "OutFlash", 0.75f},
      {Ease::InOutFlash, "InOutFlash", 0.5f},
      {Ease::SmoothStep, "SmoothStep", 0.5f},
  };
  for (const auto& c : cases) {
    // Exact comparison on purpose: a plain 2^(10(t - 1)) for InExpo leaves about 0.001 at t = 0,
    // so the ends need exact values, not near ones.
    EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f) << c.name;
    EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f) << c.name;
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.mid, 1e-5f) << c.name;
    // Outside [0, 1] the progress is clamped, so a late or early sample never runs off.
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << c.name;
    // Unclamped, InQuad would give 2.25 here.
    EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f) << c.name;
  }
}

TEST(Ease, OutMirrorsInAndInOutIsTwoHalves) {
  struct Family {
    Ease in, out, inOut;
    const char* name;
    bool inOutFromIn;  // Back and Elastic widen their InOut form, so only the mirror holds
  };
  const Family families[] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine, "Sine", true},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, "Quad", true},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, "Cubic", true},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, "Quart", true},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, "Quint", true},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, "Expo", true},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, "Circ", true},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack, "Back", false},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, "Bounce", true},
  };
  for (const auto& f : families) {
    // No sample is the mirror of another, and they fall on both sides of 0.5, so both branches of
    // the InOut formula below are used.
    for (float t : {0.05f, 0.2f, 0.33f, 0.61f, 0.9f}) {
      // Out is In turned half a turn about the centre. Quad at 0.2: 1 - 0.8² = 0.36.
      EXPECT_NEAR(EaseValue(f.out, t), 1.0f - EaseValue(f.in, 1.0f - t), 1e-5f) << f.name << " at " << t;
      if (!f.inOutFromIn) continue;
      // The first half is In at double speed and half height, the second is Out squeezed the same
      // way. Quad at 0.2 gives 0.4² / 2 = 0.08, and at 0.9 it gives 0.5 + 0.96 / 2 = 0.98.
      const float expected = t < 0.5f ? EaseValue(f.in, 2 * t) / 2 : 0.5f + EaseValue(f.out, 2 * t - 1) / 2;
      EXPECT_NEAR(EaseValue(f.inOut, t), expected, 1e-5f) << f.name << " InOut at " << t;
    }
  }
}

TEST(Ease, OvershootingCurvesLeaveTheRangeAndComeBack) {
  // Both start at the far end of the normal range, so the samples alone decide the result.
  float lowest = 1, highest = 0;
  for (int i = 1; i < 100; ++i) {
    lowest = std::min(lowest, EaseValue(Ease::InBack, i / 100.0f));
    highest = std::max(highest, EaseValue(Ease::OutElastic, i / 100.0f));
  }
  // The midpoint, about -0.088, is not low enough to pass, so the dip has to be deeper somewhere
  // else on the curve.
  EXPECT_LT(lowest, -0.09f) << "InBack pulls back about 10 % first";
  EXPECT_GT(highest, 1.3f) << "OutElastic overshoots";
}

}  // namespace
