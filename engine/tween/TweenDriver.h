#pragma once
// What a tween moves. The tween's clock decides the eased progress; a driver reads the start
// value once and writes the value for a progress. Internal to the tween library: game code
// makes tweens through TweenManager.

#include <cmath>
#include <concepts>
#include <functional>
#include <utility>

#include "engine/Math.h"

namespace engine {

/// The value types TweenManager::To tweens through a getter and a setter.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Color>;

class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  /// Reads the start value (once, when the tween starts) and settles the end value:
  /// `isRelative` makes the given end an offset from the start, `isFrom` swaps the two.
  virtual void Capture(bool isRelative, bool isFrom) = 0;
  /// Writes the value at eased progress `e` (0 start, 1 end; may leave [0, 1]), with `cycle`
  /// whole changes added on top (incremental loops; 0 otherwise).
  virtual void Apply(float e, int cycle) = 0;
};

namespace tweenmath {
inline float Lerp(float a, float b, float e) { return a + (b - a) * e; }
inline int Lerp(int a, int b, float e) {
  return static_cast<int>(std::lround(static_cast<double>(a) + static_cast<double>(b - a) * e));
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float e) { return a + (b - a) * e; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float e) { return a + (b - a) * e; }
inline Color Lerp(Color a, Color b, float e) {
  return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
}
inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
inline int Scaled(int v, int k) { return v * k; }
inline float Scaled(float v, int k) { return v * static_cast<float>(k); }
template <class T>
T Scaled(T v, int k) {
  return v * static_cast<float>(k);
}
}  // namespace tweenmath

/// Tweens a value through a getter and a setter.
template <TweenValue T>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  void Capture(bool isRelative, bool isFrom) override {
    using tweenmath::operator+;
    start_ = get_();
    if (isRelative) end_ = start_ + end_;
    if (isFrom) std::swap(start_, end_);
  }
  void Apply(float e, int cycle) override {
    using tweenmath::operator+;
    using tweenmath::operator-;
    T v = tweenmath::Lerp(start_, end_, e);
    if (cycle != 0) v = v + tweenmath::Scaled(end_ - start_, cycle);
    set_(v);
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
};

}  // namespace engine
