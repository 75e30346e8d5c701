#pragma once
// The demonstration robot shown before the player taps to play: it stands for 0.5 s, is
// thrown up and to the right, and is put back, every 1.7 s, until the game starts (then its
// object is switched off).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class TutorialRobotControl : public engine::Component {
  ENGINE_COMPONENT(TutorialRobotControl)
 public:
  engine::Ref<engine::Rigidbody> hipsRigidbody;           ///< designer-set
  engine::Ref<engine::RagdollPuppet> ragdollController;  ///< designer-set
  engine::Vec3 hipsStartPos;
  engine::Ref<engine::Object> moveTransform;
  bool moveActive = false;
  engine::Vec3 forceValue;  ///< the hips' velocity while thrown
  bool timerControl1 = false, timerControl2 = false, timerControl3 = false;
  float timer = 0;

  void GameStarted();
  void MoveControl() {}

  void Fields(engine::FieldVisitor& v) override {
    v.Field("hipsRigidbody", hipsRigidbody);
    v.Field("ragdollController", ragdollController);
  }
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};

}  // namespace game
