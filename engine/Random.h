#pragma once
// One seedable random source per engine. The generator and the mapping to ranges are our own,
// so a seed gives the same sequence on every compiler and library.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextU64();
  /// Uniform in [0, 1).
  float Value01();
  /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// Uniform float in [min, max].
  float Range(float min, float max);

 private:
  uint64_t s_[4] = {};
};

}  // namespace engine
