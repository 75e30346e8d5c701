#pragma once
// A polyline with a width and a colour (a turret's aiming line, a greybox cable).

#include <vector>

#include "engine/Component.h"

namespace engine {

class LineRenderer : public Component {
  ENGINE_COMPONENT(LineRenderer)

 public:
  /// The corners, in world space with `useWorldSpace`, else in the object's local space.
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  /// World units.
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  void Fields(FieldVisitor& v) override {
    v.Field("positions", positions);
    v.Field("useWorldSpace", useWorldSpace);
    v.Field("startWidth", startWidth);
    v.Field("endWidth", endWidth);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
  }

  int PositionCount() const { return static_cast<int>(positions.size()); }
  /// Grows (with zero points) or shrinks the list; negative counts empty it.
  void SetPositionCount(int n) { positions.resize(n > 0 ? static_cast<size_t>(n) : 0); }
  /// Out-of-range indices are ignored.
  void SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < PositionCount()) positions[static_cast<size_t>(index)] = p;
  }
  Vec3 GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
  }
};

}  // namespace engine
