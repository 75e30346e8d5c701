#pragma once
// A win screen's multiplier bar. The sweeping bar and its video come with the rewarded
// offers; this holds what the win screens read and call today: the decline switch, the stop
// button, the flight's start point, and the three hand-overs used when the multiplier is off.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ButtonCallReceiver.h"

namespace game {

class UIManagerGorvane;

class MultiplyBarController : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(MultiplyBarController)
 public:
  engine::Ref<UIManagerGorvane> uiManager;
  bool showNoThanks = true;  ///< the decline control shows a second after the screen
  engine::Ref<engine::Object> stopMultiplierButton;
  engine::Ref<engine::Object> stopMultiplierButtonWithOutAd;
  engine::Ref<engine::Object> rewardedBoltSpawnPointNormal;  ///< where the payout flight starts

  /// The multiplier is off: the level's bolts go to the normal, the after-boss or the
  /// after-bonus fill-hand panel when a hand is locked, else fly into the counter and the
  /// level ends. Each settles the win screen; a second hand-over is ignored.
  void ShowFillHandUI();
  void ShowFillHandUIBossLevel();
  void ShowFillHandUIBonusLevel();

  void Fields(engine::FieldVisitor& v) override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  enum class Screen { Normal, Boss, Bonus };
  void HandOver(Screen screen);
  UIManagerGorvane* Ui();
};

}  // namespace game
