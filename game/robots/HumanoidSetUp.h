#pragma once
// The top object of an active-ragdoll character: an animated master skeleton and a physical
// slave copy pulled toward it. It names the two roots and the camera, and finds the character's
// controllers in its children when it wakes, so that they can find each other through it.

#include "engine/Component.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace game {

class MasterController;
class SlaveController;
class AnimationFollowing;

class HumanoidSetUp : public engine::Component {
  ENGINE_COMPONENT(HumanoidSetUp)
 public:
  engine::Ref<engine::Object> masterRoot;      ///< designer-set
  engine::Ref<engine::Object> slaveRoot;       ///< designer-set
  engine::Ref<engine::Camera> characterCamera;  ///< designer-set
  /// Layers whose contacts do not weaken the slave (bit per layer).
  int dontLooseStrengthLayerMask = 0;

  // Found in the children at wake-up.
  engine::Ref<MasterController> masterController;
  engine::Ref<SlaveController> slaveController;
  engine::Ref<AnimationFollowing> animFollow;
  engine::Ref<engine::Animator> anim;

  void Fields(engine::FieldVisitor& v) override;
  /// Finds the controllers and logs an error for each reference that is missing.
  void Awake() override;
};

}  // namespace game
