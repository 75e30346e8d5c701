#include "game/arms/ShieldHold.h"

#include "engine/physics/Collider.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/arms/RightArmControllerNew.h"
#include "game/arms/RightHandControllerNew.h"
#include "game/core/ObjectManagerNew.h"

namespace game {

void ShieldHold::Start() {
  ObjectManagerNew* om = ObjectManagerNew::Instance(GetEngine());
  if (!om) return;
  if (om->rightArm) rightArmControllerNew = om->rightArm->GetComponent<RightArmControllerNew>();
  if (om->leftArm) leftArmControllerNew = om->leftArm->GetComponent<LeftArmControllerNew>();
}

void ShieldHold::OnTriggerEnter(engine::Collider& other) {
  // The right hand is still told apart here so older templates keep their contact shape;
  // what used to follow from it is the arms' own business now.
  [[maybe_unused]] const bool isRightHand = other.GetObject().GetComponent<RightHandControllerNew>() != nullptr;
}

}  // namespace game
