#pragma once
// One slot of the hand machine's carousel. Child k of its object is the model of hand k.

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/core/HandEnums.h"

namespace game {

class MachinePoints : public engine::Component {
  ENGINE_COMPONENT(MachinePoints)
 public:
  HandEnums currenHand = HandEnums::None;  ///< the hand shown; None for an empty slot

  /// Shows `hand`'s child model alone (None hides all) and remembers it.
  void ShowHand(HandEnums hand) {
    currenHand = hand;
    engine::Transform& t = GetObject().GetTransform();
    for (int i = 0; i < static_cast<int>(t.ChildCount()); ++i) {
      if (engine::Transform* c = t.GetChild(i)) c->GetObject().SetActive(i == static_cast<int>(hand));
    }
  }
  /// The model of the slot's hand, or null.
  engine::Object* Model() const {
    if (!IsHand(static_cast<int>(currenHand))) return nullptr;
    engine::Transform* c = const_cast<MachinePoints*>(this)->GetObject().GetTransform().GetChild(static_cast<int>(currenHand));
    return c ? &c->GetObject() : nullptr;
  }

  void Fields(engine::FieldVisitor& v) override { v.Enum("currenHand", currenHand); }
};

}  // namespace game
