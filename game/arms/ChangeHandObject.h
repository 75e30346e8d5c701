#pragma once
// Shows one hand model under a hand parent. It does not hide the others: whoever swaps hands
// hides the previous model.

#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Object.h"

namespace game {

class ChangeHandObject : public engine::Component {
  ENGINE_COMPONENT(ChangeHandObject)
 public:
  /// Switches on child `handType` of `handParent` and returns it; null (with a log line) when
  /// there is no such child.
  engine::Object* ChangeHand(engine::Object& handParent, int handType) { return Show(handParent.GetTransform(), handType); }

  static engine::Object* Show(engine::Transform& handParent, int handType) {
    engine::Transform* model = handParent.GetChild(handType);
    if (!model) {
      handParent.GetObject().GetEngine().Log().Warning("ChangeHandObject: no hand model " + std::to_string(handType) +
                                                       " under " + handParent.GetObject().Name());
      return nullptr;
    }
    model->GetObject().SetActive(true);
    return &model->GetObject();
  }
};

}  // namespace game
