#pragma once
// A designer curve: one float over time, given by keys and read with Evaluate. Used for
// shapes a designer draws rather than types in (a camera shake's x, y and z over its run).

#include <utility>
#include <vector>

#include "engine/Fields.h"

namespace engine {

/// One point of a curve.
struct CurveKey {
  /// Where the key sits on the curve's time axis (seconds, or whatever the user measures in).
  float time = 0;
  float value = 0;

  void Fields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("value", value);
  }
};

/// How a curve runs between two keys. Designer data stores the integer values.
enum class CurveInterpolation {
  /// Straight lines from key to key.
  Linear = 0,
  /// A cubic through every key: at an inner key the slope is that of the line between its two
  /// neighbours, at the first and last key it is flat. Two keys give 3u² − 2u³.
  Smooth = 1,
};

class AnimationCurve {
 public:
  /// Keys in any order (Evaluate reads them by time); keys at the same time keep their order,
  /// the curve jumps there from the earlier one's value to the later one's.
  std::vector<CurveKey> keys;
  CurveInterpolation interpolation = CurveInterpolation::Smooth;

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> k, CurveInterpolation mode = CurveInterpolation::Smooth)
      : keys(std::move(k)), interpolation(mode) {}
  /// A straight line from (t0, v0) to (t1, v1), held flat outside.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// The same value at all times.
  static AnimationCurve Constant(float value);

  /// The value at `t`. Before the first key the first key's value holds, after the last key the
  /// last key's; a curve without keys is 0 everywhere; NaN reads the first key.
  float Evaluate(float t) const;

  void Fields(FieldVisitor& v) {
    v.Field("keys", keys);
    v.Enum("interpolation", interpolation);
  }
};

}  // namespace engine
