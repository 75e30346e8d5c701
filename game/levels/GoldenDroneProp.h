#pragma once
// The golden drones' behaviour, beside the Barrow of kind GoldDrone (the drone that flies into
// a level and gives bolts for a video) or GoldDroneMachine (the drone above the hand machine that
// pours a gift of bolts into the machine's front hand for a video). The Barrow routes touches
// and strikes here; the interface pays the in-level video through GoldenDroneAfterAd.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "game/levels/GoldenDroneRewardReceiver.h"

namespace game {

class BoltMove3D_Drone;
class MachineController;

class GoldenDroneProp : public engine::Component, public GoldenDroneRewardReceiver {
  ENGINE_COMPONENT(GoldenDroneProp)
 public:
  static constexpr int kInLevelGift = 500;  ///< bolts the in-level drone gives

  engine::Ref<engine::Object> goldenDroneInGame, goldenDroneMachine;  ///< the two looks
  engine::Ref<engine::Object> giftBoxParticleInGame;
  engine::Ref<engine::Object> giftBoxHolderInGame;  ///< child 0 the bolts, child 1 the closed box
  std::vector<engine::Ref<engine::Object>> giftBoxParticlesInMachine, giftBoxHoldersInMachine, giftAnimatorsMachine;
  std::vector<engine::Ref<BoltMove3D_Drone>> boltPieces, boltPieces1, boltPieces2, boltPieces3, boltPieces4,
      boltPieces5, boltPieces6;
  engine::Ref<engine::Object> rightHand, leftHand;  ///< the claws
  engine::Ref<engine::Object> goldenDroneAnimator;  ///< the object whose animator gets "Hit"
  engine::Ref<engine::ui::Text> machineDroneBoltOffer;
  engine::Ref<engine::Object> machineDroneBoltOfferGO, machineDroneBoltOfferWithoutBoltIconGO;
  engine::Ref<engine::Object> boltCollectPoint;  ///< where the in-level bolts fly (the registry's when empty)
  std::string placementType;
  bool machineDroneClick = false;  ///< an offer of the machine drone is running
  engine::Ref<MachineController> machineController;

  // --- In-level drone -----------------------------------------------------------------------
  /// The drone asks whether the player wants its bolts for a video.
  void GoldenDroneTrigger();
  /// The video rewarded: the drone breaks and its bolts go to the wallet (once per drone).
  void GoldenDroneAfterAd() override;
  bool IsRewarded() const { return isRewarded_; }

  // --- Machine drone ------------------------------------------------------------------------
  /// A tap on the drone above the machine: the game pauses and the offer runs.
  void GoldenDroneMachineClickOutSide();
  /// An arm struck the machine drone: the offer runs without the pause.
  void GoldDroneMachineTrigger();
  /// The machine drone's video flow.
  void ShowRewardedTirnel();
  /// The machine drone's reward: the gift opens and its bolts fly into the machine.
  void GoldenDroneMachineAfterAd();
  /// An alternative release of the drone's bolts (for a scene binding).
  void moveDroneBolts(bool isMachineDrone);

  /// The gift holder `index`, or null past the drone's gifts.
  engine::Object* GiftHolder(int index) const;
  /// Gifts the machine drone can open (holders with a bolt set).
  int GiftCount() const;
  /// The bolt set of gift `index` (set 0 for any other index).
  const std::vector<engine::Ref<BoltMove3D_Drone>>& BoltSet(int index) const;
  void SetBobbing(bool on);
  /// The offer label: a part payment shows the number with its bolt icon, a whole payment the
  /// other label.
  void ShowOffer(bool isPart, float offeredPrice);
  /// Both offer labels hidden (the drone rose or flies its gift).
  void HideOffer();

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

 private:
  MachineController* Machine();
  void Resume();
  void RewardedOnce();
  void FlyOff(engine::Ref<engine::Object> alsoDestroy);
  std::string LevelId();

  bool isRewarded_ = false;       ///< the in-level gift is paid
  bool offerRewarded_ = false;    ///< the running machine offer has rewarded
  bool bobbing_ = false;
  engine::Vec3 rest_;
  float bobTime_ = 0;
};

}  // namespace game
