#pragma once
// The reward cards shown after some wins. The cards come with the meta game; until then the
// panel opens and, when its Continue is pressed (or a moment later without a panel), hands the flow
// back to the win screen.

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

class UIManagerGorvane;

class CardController : public engine::Component {
  ENGINE_COMPONENT(CardController)
 public:
  engine::Ref<engine::Object> cardPanel;  ///< the panel; without one the cards close at once
  bool isOpen = false;

  /// Opens the cards; the win screen continues when they close.
  void OpenCardPanel();
  /// The cards close and the win screen opens.
  void CloseCardPanel();

  void Fields(engine::FieldVisitor& v) override { v.Field("cardPanel", cardPanel); }
};

}  // namespace game
