#pragma once
// A path for a character to walk along: a line through its points (world positions), measured
// by length. Point 0 may be moved at run time (a walker starts the path where it stands).

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class SplinePath : public engine::Component {
  ENGINE_COMPONENT(SplinePath)
 public:
  /// World positions, in walking order.
  std::vector<engine::Vec3> points;

  /// Moves point `index` to `world` (an index outside the points is ignored).
  void SetPointPosition(int index, engine::Vec3 world);
  /// Total length in world units.
  float Length() const;
  /// The position `distance` units along the path (clamped to its ends).
  engine::Vec3 Evaluate(float distance) const;
  /// The walking direction at `distance` (zero for a path of fewer than two points).
  engine::Vec3 Direction(float distance) const;

  void Fields(engine::FieldVisitor& v) override { v.Field("points", points); }

 private:
  /// The segment holding `distance` and how far into it; false without segments.
  bool Locate(float distance, size_t& segment, float& into) const;
};

}  // namespace game
