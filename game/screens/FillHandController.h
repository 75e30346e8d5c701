#pragma once
// The fill-hand panel: while a hand is locked, a won level's bolts pour into the next hand
// (then the wallet's, when they are not enough), with a half-price and a pay-the-rest video.
// When the hand is paid it goes to the unlock panel, once per opening.
//
// The books move when a transfer starts: the level's bolts, the wallet's share and any surplus
// (the level's bolts beyond the hand's remaining price, which go to the wallet) are booked in
// one step; the flights and the tween only move the picture toward what is booked.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HandEnums.h"

namespace game {

class UIManagerGorvane;
class ManagerJX;
class ZefkoPrefabGorvane;
struct MarketDatas;
struct MachineHandsData;

class FillHandController : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(FillHandController)
 public:
  std::string placementType;
  engine::Ref<ManagerJX> managerJx;
  engine::Ref<ZefkoPrefabGorvane> _zefkoPrefab;
  bool openFillHandPanel = false;  ///< development: reopen the panel next frame
  engine::Ref<engine::Object> fill20AdButton;
  engine::Ref<engine::Object> unlockNow;
  engine::Ref<engine::ui::Image> frameGray, frameColor;
  engine::Ref<engine::ui::Image> fillImage;
  engine::Ref<engine::Object> frameNoThanks;
  engine::Ref<engine::ui::Text> frameFillText;
  engine::Ref<engine::ui::Text> ernedBoltText;
  engine::Ref<engine::Object> fillHandUIBoltMovePoint;
  engine::Ref<engine::Object> boltSpawnPointInNormal;
  float fillTempAmount = 0;
  bool canFill = false;  ///< development: animate the fill up to fillTempAmount
  float earnedBoltCount = 0;
  float earnedBoltCountTemp = 0;
  bool unlocked = false;
  engine::Ref<UIManagerGorvane> gameUIManager;

  /// Switches the panel on (its opening routine runs); already open, nothing happens.
  void Open();
  void OpenFillHandUI();
  void LoadFillHandUI();
  /// One bolt of a flight into the hand landed: the picture moves by its share.
  void UpdateFillUi(float boltFillPrice, int count);
  void FinalUiFillAdClicked();
  void UnlockNowClicked();
  void Unlock20SuccessOperations();
  void UnlockNowSuccessOperations();
  void FinalUiNoThanksClicked();

  /// The hand the panel fills (valid once the opening routine has chosen it).
  HandEnums Target() const { return target_; }
  bool HasTarget() const { return hasTarget_; }
  /// The paid amount the picture shows.
  float ShownPaid() const { return shownPaid_; }

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  engine::Routine Opening();
  UIManagerGorvane* Ui();
  MachineHandsData* TargetData();
  bool IsTargetPaid();
  void ShowFill(float paid);
  void RevealButtons();
  void HandOverOnce();
  void Video(bool isHalf);
  void Grant(bool isHalf);
  HandEnums target_ = HandEnums::Regular;
  bool hasTarget_ = false;
  float shownPaid_ = 0;
  int price_ = 0;
  bool isFinished_ = false;
  bool isVideoPending_ = false;
};

}  // namespace game
