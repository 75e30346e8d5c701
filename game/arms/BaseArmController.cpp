/*
 * Links the player base to the registry's hands and arms at start, then steps through the kill
 * texts as robots die. HitTextControl works from two values that carry over between calls:
 * comboCount chooses the next child and hitTextIndex remembers which one to hide.
 */
#include "game/arms/BaseArmController.h"

#include "engine/Random.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/arms/RightArmControllerNew.h"
#include "game/core/ObjectManagerNew.h"

namespace game {

namespace {
void Adopt(const engine::Ref<engine::Object>& child, const engine::Ref<engine::Object>& parent) {
  if (child && parent) child->GetTransform().SetParent(&parent->GetTransform(), true);
}
}  // namespace

void BaseArmController::Fields(engine::FieldVisitor& v) {
  v.Field("hitTextController", hitTextController);
  v.Field("hitTextIndex", hitTextIndex);
}

void BaseArmController::Start() {
  objectManager = ObjectManagerNew::Instance(GetEngine());
  if (!objectManager) return;
  ObjectManagerNew& om = *objectManager;
  // Hand parent and hand end up as siblings under the same grandparent; a pair with either side
  // missing is left as it is.
  Adopt(om.rightHandParent, om.rightHandGrandParent);
  Adopt(om.rightHand, om.rightHandGrandParent);
  Adopt(om.leftHandParent, om.leftHandGrandParent);
  Adopt(om.leftHand, om.leftHandGrandParent);
  if (om.rightArm) rightArmControllerNew = om.rightArm->GetComponent<RightArmControllerNew>();
  if (om.leftArm) leftArmControllerNew = om.leftArm->GetComponent<LeftArmControllerNew>();
  if (om.hitTextController) hitTextController = om.hitTextController;
}

void BaseArmController::Update() { hitTextTimer += Time().deltaTime; }

void BaseArmController::HitTextControl() {
  engine::Transform* holder = hitTextController ? &hitTextController->GetTransform() : nullptr;
  if (!holder) {
    Log().Warning("BaseArmController: no kill texts");
    return;
  }
  // Must come before the new text is shown: from the sixth kill on, the old and new child are both
  // 3, and hiding last would leave nothing visible.
  if (engine::Transform* previous = holder->GetChild(hitTextIndex)) previous->GetObject().SetActive(false);
  int next = 3;
  switch (comboCount) {
    case 0: next = 4 + Rng().Range(0, 3); break;
    case 1: next = 0; break;
    case 2: next = 1; break;
    case 3: next = 2; break;
    default: next = 3; break;
  }
  // Counts even when the chosen child is missing, but not when the holder is. Example: the fourth
  // kill enters with comboCount 3, picks child 2 and leaves 4, so the fifth picks child 3.
  ++comboCount;
  hitTextIndex = next;
  if (engine::Transform* text = holder->GetChild(next)) {
    text->GetObject().SetActive(true);
  } else {
    Log().Warning("BaseArmController: no kill text " + std::to_string(next));
  }
  hitTextTimer = 0;
}

}  // namespace game
