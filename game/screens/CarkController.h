#pragma once
// The spin wheel of the older win screens: for a rewarded video the wheel spins and stops on
// one of eight segments, drawn by their designer weights, whose multiplier a scene control then
// applies to the level's bolts (once per win screen; with no hand to fill the wallet receives base × m).
//
// `giftPercents` is designer data: at most eight non-negative weights with a positive sum.
// Entries past the eighth and negative weights are logged and not used; a list with nothing to
// draw is logged and the spin gives no multiplier.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Text.h"

namespace game {

class ManagerJX;
class UIManagerGorvane;

class CarkController : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(CarkController)
 public:
  static constexpr int kSegments = 8;

  engine::Ref<ManagerJX> gameManager;
  engine::Ref<engine::Object> carkTransform;
  engine::Ref<engine::Animator> carkAnimator;
  std::vector<engine::Ref<engine::ui::Text>> diamondCountTexts;
  std::vector<int> diamondCounts = std::vector<int>(8, 0);
  std::vector<int> diamondCountsOdul = std::vector<int>(8, 0);
  std::vector<int> giftPercents;
  int giftIndex = 0;
  engine::Ref<engine::ui::Button> carkWatchVideoBtn;
  engine::Ref<engine::Object> boltSpawnPoint;
  std::string placementType;
  int dependencyStatus = 0;
  bool analyticsInitialized = false;
  engine::Ref<engine::Object> noThanks;
  int spinPlace = 0;
  int carkXMultiplierValue = 1;
  engine::Ref<engine::ui::Text> rewardCoinText;
  engine::Ref<engine::Object> rewardUI;
  std::vector<int> multiplierValues{5, 2, 5, 4, 3, 2, 3, 4};
  /// Without an animator the spin's events come on this timeline (seconds after the spin).
  float offsetAt = 0.2f, endAt = 2.5f;

  void Spin(int i);
  void ShowRewardedTirnel(const std::string& placement);
  void SpinOperations();
  void OffsetCark();
  void SpinEnd();
  void SpinVoiceStart();
  void SpinVoiceTick();
  void ActiveRewardUI();
  void ActiveRewardUIAfterBoss();
  void ActiveRewardUIAfterBonusLevel();
  void ActiveRewardUIFree();
  void SetDiamondCounts();
  void MoveDiamondsCark(int diamondCount);

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  enum class Screen { Normal, Boss, Bonus };
  void Apply(Screen screen);
  UIManagerGorvane* Ui();
  bool isVideoPending_ = false;
};

/// Sits on the wheel's animated object and forwards the spin animation's events.
class CarkAnimEvent : public engine::Component {
  ENGINE_COMPONENT(CarkAnimEvent)
 public:
  engine::Ref<CarkController> carkController;
  void SpinEnd() {
    if (carkController) carkController->SpinEnd();
  }
  void Offset() {
    if (carkController) carkController->OffsetCark();
  }
  void SpinVoiceStart() {
    if (carkController) carkController->SpinVoiceStart();
  }
  void SpinVoiceTick() {
    if (carkController) carkController->SpinVoiceTick();
  }
  void Fields(engine::FieldVisitor& v) override { v.Field("carkController", carkController); }
};

}  // namespace game
