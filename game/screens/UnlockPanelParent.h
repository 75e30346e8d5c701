#pragma once
// The unlock panel: it celebrates a hand just paid (its name and a turning model), unlocks it
// two seconds later, then offers it golden for a rewarded video and to equip it on either arm.
// A second showcase presents a hand turned golden (after this offer or the market's golden
// video). When done it hands the flow back to the market or to the end of the win.
//
// One unlock per showing: a second UnlockNewHand for the hand being shown is ignored, and
// the next-hand index never passes the market's size.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HandEnums.h"

namespace game {

class ManagerJX;
class MarketController;
class UIManagerGorvane;
class GameDatasGorvane;

class UnlockPanelParent : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(UnlockPanelParent)
 public:
  engine::Ref<ManagerJX> managerJX;
  bool unlockTest = false;  ///< development: unlock testEnum next frame
  HandEnums testEnum = HandEnums::Regular;
  std::vector<engine::Ref<engine::Object>> handPrefabs;        ///< one per HandEnums value
  std::vector<engine::Ref<engine::Object>> goldenHandPrefabs;  ///< one per HandEnums value
  std::vector<engine::Ref<engine::Object>> confetti;
  engine::Ref<engine::ui::Text> unlockedHandName;
  engine::Ref<engine::Object> unlockPanel;
  engine::Ref<engine::Animator> unlockPanelAnimator;
  engine::Ref<engine::Object> unlockedHandSpawnParent;
  HandEnums currentUnlockedHand = HandEnums::Regular;
  engine::Ref<engine::Object> goldenUnlockPanel;
  engine::Ref<engine::Animator> goldenUnlockPanelAnimator;
  engine::Ref<engine::Object> goldenUnlockedHandSpawnParent;
  engine::Ref<engine::Object> goldenHandOfferPanel;
  engine::Ref<engine::Object> goldenSpawnParent;
  std::string placementType;
  engine::Ref<engine::ui::Image> equipPanelCurrentLeftHand, equipPanelCurrentRightHand;
  engine::Ref<engine::Object> equipButton;
  engine::Ref<engine::Object> equipPanel;
  int unlockedId = 0;
  /// The showcases' flat pictures of the hand (the models turn in front of them).
  engine::Ref<engine::ui::Image> unlockedHandPicture, goldenOfferPicture, goldenUnlockedHandPicture;

  void UnlockNewHand(HandEnums handType);
  void OpenGoldenOfferHandPanel(HandEnums type);
  void GoldenHandUnlockButtonClicked();
  void GoldenHandPanelNoThanksClicked();
  void UnlockGoldenHand(HandEnums handType);
  void GoldenHandUnlockedSuccess();
  void OpenEquipToPanel();
  void LeftEquipButtonClicked();
  void RightEquipButtonClicked();
  void EquipPanelExitClicked();
  void EquipHandAutomic();
  void ShowRewardedTirnel(const std::string& placement);

  /// A showcase (new or golden) is running and has not handed back yet.
  bool IsBusy() const { return isUnlocking_ || isGolden_; }

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  GameDatasGorvane* Record();
  UIManagerGorvane* Ui();
  MarketController* Market();
  bool IsMarketOpen();
  bool IsLevelFinished();
  bool IsBossLevel();
  engine::Object* Showcase(const std::vector<engine::Ref<engine::Object>>& prefabs, HandEnums type,
                           engine::Object* parent, bool hidden);
  void HideChildren(engine::Object* parent);
  void HideConfetti();
  void ShowPicture(engine::ui::Image* image, HandEnums type, bool golden);
  void HandBack();
  bool isUnlocking_ = false;
  bool isGolden_ = false;
  bool isVideoPending_ = false;
};

}  // namespace game
