#pragma once
// The unlock panel shown when a hand becomes fully paid. Its showcase and golden offer come
// with the unlock issue; until then it names the hand and its Continue ends the level.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "game/core/HandEnums.h"

namespace game {

class UnlockPanelParent : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(UnlockPanelParent)
 public:
  engine::Ref<engine::Object> unlockPanel;
  HandEnums shownHand = HandEnums::Regular;

  /// The panel shows the hand of `type`.
  void UnlockNewHand(HandEnums type) { shownHand = type; }

  void Fields(engine::FieldVisitor& v) override { v.Field("unlockPanel", unlockPanel); }
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;
};

}  // namespace game
