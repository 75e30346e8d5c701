#pragma once
// The level interface's manager. This holds the part the level's road needs today: the tap to
// play's gate, the bolt counter, the panels the level builder switches, and the entry points
// of the win and game-over screens, which log that they were reached until the screens exist.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Text.h"

namespace game {

class ManagerJX;
class ZefkoPrefabGorvane;

class UIManagerGorvane : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(UIManagerGorvane)
 public:
  engine::Ref<ZefkoPrefabGorvane> _zefkoPrefab;
  /// The level builder; set by the builder while it builds the level.
  engine::Ref<ManagerJX> _gameManager;
  /// Tap to play is accepted; set by the level builder's loading routines.
  bool isClickable = false;
  /// A connection retry is under way; cleared by the level builder.
  bool internetChecking = false;
  std::string placementType;

  engine::Ref<engine::Object> restartBtn;
  engine::Ref<engine::Object> bonusLevelHolder;   ///< the bonus-level offer panel
  engine::Ref<engine::Object> checkInternetMenu;  ///< the no-connection menu
  engine::Ref<engine::Object> tapToPlay;          ///< the tap-to-play area
  engine::Ref<engine::Object> boltKeeper;
  engine::Ref<engine::Object> winAnimatorObject;  ///< the normal win screen's animator
  engine::Ref<engine::ui::Text> boltCountText;

  /// The tap to play: ignored until `isClickable`; then hides the start area and starts the
  /// level through the level builder.
  void TapToPlayClicked();
  /// The no-connection menu's retry: ignored while a retry is under way.
  void CheckInternetRetryButtonClicked();
  /// The counter shows the wallet rounded up.
  void UpdateBoltCountText();
  /// The fade cover's trigger (the cover's animator, "IN" or "OUT").
  void BlackAnim(const std::string& trigger);

  /// An arm's hold started (the first few holds of a player send an event).
  void SendHoldingEvent() {}
  void RateUs() {}
  void CanOpenMarketInStart() {}
  void ShowBannerTirnel();
  void HideBannerTirnel();
  /// Shows the interstitial of `placement`; `onEnd` runs when it is over, whether it played,
  /// failed or was not ready.
  void ShowInterstitialTirnel(const std::string& placement, bool isOutSide);

  // Screens the level's road opens; each logs that it was reached.
  void LevelCompletedNewUI();
  void LevelCompletedAfterBossNewUI();
  void LevelCompletedBonusLevelNewUI();
  void LevelCompletedSimpleDoneButton();
  void NextLevelExecute();
  void OpenDoneButton();
  void ShowTutorial();
  void GameOver(bool isTimeOut);
  void HideMultipliers() {}
  void IncreaseLevelId();
  void SendLevelCompletedEvents(const std::string& isBoss);

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  void Reached(const char* screen);
};

}  // namespace game
