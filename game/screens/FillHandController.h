#pragma once
// A fill-hand panel: the level's bolts go into the next locked hand. The panel's hand and its
// videos come with the fill-hand issue; until then it shows the level's bolts, pays them into
// the wallet when it opens (bolts shown as paid are paid), and its Continue ends the level (the
// after-boss panel through the world map).

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Text.h"

namespace game {

class UIManagerGorvane;

class FillHandController : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(FillHandController)
 public:
  engine::Ref<UIManagerGorvane> uiManager;
  engine::Ref<engine::ui::Text> ernedBoltText;  ///< the level's bolts on the panel
  float filled = 0;                             ///< bolts that flew into the panel's hand
  bool isOpen = false;

  /// Shows the panel with the level's bolts and books them.
  void Open();
  /// One bolt of a hand-fill flight arrived: its share of `boltFillPrice`.
  void UpdateFillUi(float boltFillPrice, int count);
  /// The panel's Continue: the level ends (once).
  void Continue();

  void Fields(engine::FieldVisitor& v) override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  UIManagerGorvane* Ui();
  bool isContinued_ = false;
};

}  // namespace game
