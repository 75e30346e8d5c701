#pragma once
// The right arm's drag object: follows the finger in its parent's x/y plane while its drag is
// active (the scene must start it active; a release ends it), else holds its target.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class DraggingRobot : public engine::Component {
  ENGINE_COMPONENT(DraggingRobot)
 public:
  static constexpr float kMinX = -2.2f, kMaxX = 4, kMinY = 0, kMaxY = 8;

  engine::Vec3 startMousePos;
  engine::Vec3 mousePos;
  float activeValueX = 0, activeValueY = 0;
  float activeValueZ = 8;
  /// Local x and y at the last press (a right-arm grab writes the held hips' x and y here).
  float positionValueX = 0, positionValueY = 0;
  float screenValueX = 0, screenValueY = 0;  ///< screen width / 10 and height / 15, pixels
  bool isDragActive = false;

  /// The drag target for the pointer at `pointer`, clamped to x [−2.2, 4] and y [0, 8].
  engine::Vec2 Target(engine::Vec3 pointer) const;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("activeValueZ", activeValueZ);
    v.Field("isDragActive", isDragActive);
  }
  void Start() override;
  void Update() override;
};

}  // namespace game
