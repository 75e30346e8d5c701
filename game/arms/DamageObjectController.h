#pragma once
// An older way of carrying an arm's damage object: a free body that is pushed toward the
// hand every physics step and turned with the arm's pivot, so it trails the hand.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class DamageObjectController : public engine::Component {
  ENGINE_COMPONENT(DamageObjectController)
 public:
  /// The push per unit of distance, per second of step (velocity = step × 2000 × distance).
  static constexpr float kPull = 2000;
  /// How far ahead of its own origin, along its forward, the point that is pulled sits.
  static constexpr float kForwardZ = 1.4f;

  bool isLeft = false;  ///< designer-set: follows the left arm's hand and pivot
  engine::Ref<engine::Object> hand, pivot, arm;
  engine::Ref<engine::Rigidbody> rigidBody;
  float forwardZ = 0;

  void Fields(engine::FieldVisitor& v) override { v.Field("isLeft", isLeft); }
  /// Takes the chosen side's hand, pivot and arm from the registry, and its own body.
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
