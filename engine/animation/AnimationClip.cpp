/*
 * Samples keyframe tracks at a clip time: both samplers hold the end values outside the keys and
 * otherwise mix the two keys around the time, by lerp or slerp.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {

namespace {
// Index of the last key at or before `time` (0 when `time` is before every key).
size_t KeyBefore(const std::vector<AnimationKey>& keys, float time) {
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
  return i;
}

float Fraction(const AnimationKey& a, const AnimationKey& b, float time) {
  const float span = b.time - a.time;
  // Keys at 1 and 3 sampled at 1.5 give 0.25. The span test keeps the division from running on
  // zero.
  return span > 0 ? math::Clamp01((time - a.time) / span) : 1.0f;
}
}  // namespace

Vec3 AnimationTrack::SampleVector(float time) const {
  if (keys.empty()) return {};
  if (keys.size() == 1 || time <= keys.front().time) return keys.front().value;
  // When two keys share a time the scan stops on the later one, so the value jumps there.
  const size_t i = KeyBefore(keys, time);
  if (i + 1 >= keys.size()) return keys.back().value;
  return Vec3::Lerp(keys[i].value, keys[i + 1].value, Fraction(keys[i], keys[i + 1], time));
}

Quat AnimationTrack::SampleRotation(float time) const {
  if (keys.empty()) return Quat::Identity();
  if (keys.size() == 1 || time <= keys.front().time) return keys.front().Rotation();
  const size_t i = KeyBefore(keys, time);
  if (i + 1 >= keys.size()) return keys.back().Rotation();
  return Quat::Slerp(keys[i].Rotation(), keys[i + 1].Rotation(), Fraction(keys[i], keys[i + 1], time));
}

}  // namespace engine
