#pragma once
// A win screen's multiplier bar: an arrow sweeps over seven cells (×2 ×3 ×4 ×5 ×4 ×3 ×2); a stop
// leads to a rewarded video whose success multiplies the level's bolts, which then pour into the
// next hand (while one is locked) or fly into the wallet. The bar also carries the screens'
// no-thanks paths and the next buttons after a video.
//
// A video's reward raises the tally to base + base × m; a locked hand's fill-hand panel takes
// that, while with every hand unlocked the wallet gets base × m, the figure the claim button
// showed, and that is what flies. The multiplier is taken when the arrow stops, so a video whose close comes
// before its reward still pays what was stopped. Every route that hands the tally on settles
// the win screen once (UIManagerGorvane::SettleWinScreen); a pending video blocks the others.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class UIManagerGorvane;

class MultiplyBarController : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(MultiplyBarController)
 public:
  /// What the arrow reads at rotation `z` about its axis (degrees, 0 ≤ z < 360).
  struct Reading {
    float angle;
    int multiplyer;
    int xIndex;
  };
  static Reading ReadArrow(float z);

  engine::Ref<UIManagerGorvane> gameUIManager;
  engine::Ref<engine::Object> arrowHolder;  ///< its z rotation is the reading
  float duration = 0.8f;                    ///< seconds of one sweep end to end
  engine::Ease arrowRotateEase = engine::Ease::InOutSine;
  engine::Ref<engine::Object> rewardedBoltSpawnPoint;
  engine::Ref<engine::Object> rewardedBoltSpawnPointNormal;  ///< where the no-thanks flights start
  engine::Ref<engine::ui::Text> stopMultiplierCoinText, stopMultiplierCoinTextNoAds, rewardCoinText;
  engine::Ref<engine::Object> noThanksText;
  engine::Ref<engine::Object> stopMultiplierButton;
  engine::Ref<engine::Object> stopMultiplierButtonWithOutAd;
  engine::Ref<engine::Object> rewardUI;
  std::vector<engine::Ref<engine::ui::Image>> xImages;  ///< seven cells in sweep order
  bool isActive = false;
  float angle = 0;
  int multiplyer = 2;
  int xIndex = 0;
  bool isBoss = false;
  bool stopMultiplyClicked = false;
  bool showNoThanks = true;
  bool isBonusLevel = false;

  void PlayMultiplyArow();
  void CalculateXValue();
  void UpdateCurrentCoin();
  void StopMultiplyClick();
  void StopMultiplyClickAfterBoss();
  void StopMultiplyClickBonusLevel();
  void StopMultiplyClickFree();
  void ShowRewardedTirnel();
  void OnRewardedStartAdEvent();
  void OnRewardedFailedAdEvent();
  void OnRewardedFinishedAdEvent();
  void OnFinishRewardedVideoWithSuccessEvent();
  void ActiveRewardUINew();
  void ActiveRewardUIAfterBossNew();
  void ActiveRewardUIAfterBonusLevelNew();
  void ActiveRewardUIFreeNew();
  void NoThanksClickedWinScreen();
  void NoThanksClickedBonusLevel();
  /// The multiplier is off: the level's bolts go to the normal, the after-boss or the
  /// after-bonus fill-hand panel when a hand is locked, else fly into the counter and the
  /// level ends. Each settles the win screen; a second hand-over is ignored.
  void ShowFillHandUI();
  void ShowFillHandUIBossLevel();
  void ShowFillHandUIBonusLevel();
  void NextLevelClickedAfterBoss();
  void NextLevelClickedAfterWatchAd();
  void NextLevelClickedAfterWatchAdBonusLevel();
  // The older reward displays (the interface's development flight test).
  void ActiveRewardUI();
  void ActiveRewardUIFree();
  void ActiveRewardUIAfterBoss();
  void ActiveRewardUIAfterBonusLevel();

  /// The multiplier taken at the last stop (what a video's reward applies).
  int StoppedMultiplier() const { return stoppedMultiplyer_; }

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  enum class Screen { Normal, Boss, Bonus };
  void HandOver(Screen screen);
  void Stop(Screen kind);
  void StopSweep();
  void PulseCell();
  void SendStopEvents(const char* first, const char* second);
  void ApplyReward(Screen kind);
  void OlderDisplay(int stage, bool logIt);
  std::string LevelIdText();
  UIManagerGorvane* Ui();
  bool IsLocked();
  int stoppedMultiplyer_ = 2;
  int stoppedIndex_ = 0;
  int show_ = 0;          ///< the video show in flight
  int rewardedShow_ = 0;  ///< the last show whose reward came
};

}  // namespace game
