#pragma once
// Bobs its object up and down (or along any axis) around a rest point: a sine offset. The
// rest point can be moved while it bobs (a tween through RestPoint/SetRestPoint carries a
// bobbing drone to a new place); switched off, the object stays where it is.

#include "engine/Component.h"

namespace engine {

class BobbingMotion : public Component {
  ENGINE_COMPONENT(BobbingMotion)

 public:
  /// Offset at the top of a swing, world units (local units with `useLocalSpace`).
  Vec3 amplitude{0, 0.25f, 0};
  /// Swings per second.
  float frequency = 0.5f;
  /// The rest point is a local position (relative to the parent) instead of a world position.
  bool useLocalSpace = false;

  void Fields(FieldVisitor& v) override {
    v.Field("amplitude", amplitude);
    v.Field("frequency", frequency);
    v.Field("useLocalSpace", useLocalSpace);
  }
  void OnEnable() override;
  void Update() override;

  /// The point it bobs around. Until set, the object's position when first switched on.
  Vec3 RestPoint() const { return restPoint_; }
  void SetRestPoint(Vec3 p);

 private:
  Vec3 restPoint_;
  bool hasRestPoint_ = false;
  double phase_ = 0;  // seconds since switched on
};

}  // namespace engine
