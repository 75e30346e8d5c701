#pragma once
// An older stop block for the right arm: it takes both arm controllers and notices the right
// hand touching it, but no longer acts on it (the arms now stop themselves at their reach).

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class RightArmControllerNew;
class LeftArmControllerNew;

class RightArmStopper : public engine::Component {
  ENGINE_COMPONENT(RightArmStopper)
 public:
  engine::Ref<RightArmControllerNew> rightArmControllerNew;
  engine::Ref<LeftArmControllerNew> leftArmControllerNew;

  /// Takes the arm controllers of the registry's arms.
  void Start() override;
  /// Recognises the right hand; nothing follows from it.
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
