#pragma once
// An older shield holder: it takes both arm controllers and notices the right hand touching it,
// but no longer acts on it (holding is the arms' own work now).

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class RightArmControllerNew;
class LeftArmControllerNew;

class ShieldHold : public engine::Component {
  ENGINE_COMPONENT(ShieldHold)
 public:
  engine::Ref<RightArmControllerNew> rightArmControllerNew;
  engine::Ref<LeftArmControllerNew> leftArmControllerNew;

  /// Takes the arm controllers of the registry's arms.
  void Start() override;
  /// Recognises the right hand; nothing follows from it.
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
