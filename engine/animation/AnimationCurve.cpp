#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool EarlierKey(const CurveKey& a, const CurveKey& b) { return a.time < b.time; }

// Slope at key i of a sorted list for the smooth form: flat at both ends, else the chord
// between the neighbours (a Catmull-Rom tangent that also suits uneven key spacing).
float Slope(const std::vector<CurveKey>& k, size_t i) {
  if (i == 0 || i + 1 >= k.size()) return 0;
  const float span = k[i + 1].time - k[i - 1].time;
  return span > 0 ? (k[i + 1].value - k[i - 1].value) / span : 0;
}

float EvaluateSorted(const std::vector<CurveKey>& k, CurveInterpolation mode, float t) {
  if (std::isnan(t) || t < k.front().time) return k.front().value;
  if (t >= k.back().time) return k.back().value;
  // The first key after t; the segment is [hi - 1, hi].
  const size_t hi = static_cast<size_t>(std::upper_bound(k.begin(), k.end(), CurveKey{t, 0}, EarlierKey) - k.begin());
  const size_t lo = hi - 1;
  const float span = k[hi].time - k[lo].time;
  if (!(span > 0)) return k[hi].value;
  const float u = (t - k[lo].time) / span;
  const float v0 = k[lo].value;
  const float v1 = k[hi].value;
  if (mode == CurveInterpolation::Linear) return v0 + (v1 - v0) * u;
  // Cubic Hermite on the segment; slopes are per unit of time, so scale them by the span.
  const float m0 = Slope(k, lo) * span;
  const float m1 = Slope(k, hi) * span;
  const float u2 = u * u;
  const float u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * v0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * v1 + (u3 - u2) * m1;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0}, {t1, v1}}, CurveInterpolation::Linear);
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value}}, CurveInterpolation::Linear); }

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (std::is_sorted(keys.begin(), keys.end(), EarlierKey)) return EvaluateSorted(keys, interpolation, t);
  // Designer files may list keys in any order; curves are short, so sort a copy.
  std::vector<CurveKey> sorted = keys;
  std::stable_sort(sorted.begin(), sorted.end(), EarlierKey);
  return EvaluateSorted(sorted, interpolation, t);
}

}  // namespace engine
