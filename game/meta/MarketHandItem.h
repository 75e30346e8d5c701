#pragma once
// One card of the hand market (a component of the card template). The market fills it in.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HandEnums.h"

namespace game {

class MarketHandItem : public engine::Component {
  ENGINE_COMPONENT(MarketHandItem)
 public:
  engine::Ref<engine::ui::Image> lockImage;
  engine::Ref<engine::ui::Image> handImage;  ///< its fill shows the paid fraction
  engine::Ref<engine::ui::Image> grayImage;
  engine::Ref<engine::ui::Button> adButton;      ///< half price by video
  engine::Ref<engine::ui::Button> unlockNowBtn;  ///< finish now by video
  engine::Ref<engine::ui::Button> useButtons;    ///< equip
  engine::Ref<engine::ui::Button> upgradeButton; ///< golden by video
  engine::Ref<engine::ui::Text> filledAmountText;
  engine::Ref<engine::ui::Image> filledTextParent;
  HandEnums type = HandEnums::Regular;
  engine::Ref<engine::ui::Canvas> canvas;  ///< the card's own canvas (the tutorial's)
  engine::Ref<engine::Object> tutorialHand;
  std::vector<engine::Ref<engine::Animator>> animators;

  void EnableAnimators() { SetAnimators(true); }
  void DisableAnimators() { SetAnimators(false); }
  /// Whether the card's animators run (the next card's pulse).
  bool AnimatorsOn() const { return isAnimated_; }

  void Fields(engine::FieldVisitor& v) override {
    v.Field("lockImage", lockImage);
    v.Field("handImage", handImage);
    v.Field("grayImage", grayImage);
    v.Field("adButton", adButton);
    v.Field("unlockNowBtn", unlockNowBtn);
    v.Field("useButtons", useButtons);
    v.Field("upgradeButton", upgradeButton);
    v.Field("filledAmountText", filledAmountText);
    v.Field("filledTextParent", filledTextParent);
    v.Enum("type", type);
    v.Field("canvas", canvas);
    v.Field("tutorialHand", tutorialHand);
    v.Field("animators", animators);
  }

 private:
  void SetAnimators(bool on) {
    isAnimated_ = on;
    for (auto& a : animators) {
      if (a) a->SetEnabled(on);
    }
  }
  bool isAnimated_ = false;
};

}  // namespace game
