#pragma once
// An older way of moving the player: a body that runs forward at a steady speed and slides
// sideways after the finger, within a band of x. It reads the finger through the older
// registry's orthographic camera.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace game {

class PlayerMovementController : public engine::Component {
  ENGINE_COMPONENT(PlayerMovementController)
 public:
  /// How far the remembered finger point follows the finger each frame.
  static constexpr float kFollow = 0.1f;

  engine::Vec2 clampX{-5, 5};  ///< the band of world x the body stays in (min, max)
  float sensitivity = 5;       ///< sideways speed per world unit the finger moved
  float lerpValue = 0.1f;      ///< how far the velocity eases per physics step (0 … 1)
  float playerSpeed = 5;       ///< forward speed, along world z

  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::Camera> orthoCamera;
  engine::Vec3 rememberedPoint;  ///< the finger's world point, easing toward the finger
  engine::Vec3 offset;           ///< the sideways push: (finger − remembered point) × sensitivity

  void Fields(engine::FieldVisitor& v) override {
    v.Field("clampX", clampX);
    v.Field("sensitivity", sensitivity);
    v.Field("lerpValue", lerpValue);
    v.Field("playerSpeed", playerSpeed);
  }
  /// Takes its body and the older registry's `orthoCamera`.
  void Start() override;
  /// Keeps x in the band; reads the finger while the level runs.
  void Update() override;
  /// Eases the velocity toward (offset x, current y, forward speed); still when not running.
  void FixedUpdate() override;

 private:
  bool Running() const;
  engine::Vec3 FingerPoint() const;
  bool warned_ = false;
};

}  // namespace game
