#pragma once
// The hand machine at the end of a level's path: an eight-slot carousel of the hands on neither
// arm, a deposit button held to pay wallet bolts into the front hand, the equip buttons that swap
// the front hand with an arm's, the golden offers, the level-2 tutorial, and the golden drone
// above it that pays bolts into the front hand for a video.
//
// Every designer reference may be missing: the logic then runs without that piece of the look
// (logged once at set-up), so the accounting and the flow can be tested on a bare object.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "game/core/HandEnums.h"
#include "game/core/MachineHandsData.h"

namespace engine {
class Animator;
class Material;
class Renderer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct RewardedVideo;

class BoltMove3D;
class Barrow;
class GameDatasGorvane;
class MachinePoints;
class ZefkoPrefabGorvane;

class MachineController : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(MachineController)
 public:
  // --- Carousel -----------------------------------------------------------------------------
  int pointCount = 8;
  float rotateDegree = 45;  ///< degrees per slot (360 / pointCount)
  std::vector<engine::Ref<MachinePoints>> machinePoints;
  engine::Ref<engine::Object> rotateTransform;  ///< the carousel's turning part
  int currentBlendInd = 0;                      ///< slot in front
  engine::Vec3 currentRot;
  int leftIndex = 3, rightInd = 6, leftIndex2 = 2, rightInd2 = 5;
  std::vector<HandEnums> loadedHands;  ///< hands off the visible arc, in carousel order
  HandEnums currentHandEnum = HandEnums::None;
  HandEnums rightEquipEnum = HandEnums::Regular, leftEquipEnum = HandEnums::Regular2;
  std::vector<MachineHandsData> machineDataOrdered;

  // --- Deposit ------------------------------------------------------------------------------
  float totalPrice = 0;  ///< working copy of the wallet
  bool unlockBtnClicked = false;
  float touchUpTimer = 0;  ///< seconds
  bool upgradeSoundIsPlay = false;
  bool butonClicked = false;   ///< the carousel is turning
  bool equipIsEnabled = false; ///< an equip is running (its record write is pending)
  bool stopButtonClick = false;
  bool isTutorialActive = false;
  int currentTutorialSection = 1;  ///< 1 unlock, 2 equip
  float fillAmount = 0;            ///< the deposit fill (mirrored on `upgradeFill` when set)

  // --- 3D deposit bolts ---------------------------------------------------------------------
  std::vector<engine::Ref<engine::Object>> boltTemplates;
  std::vector<engine::Ref<BoltMove3D>> spawnedBolts;
  int boltIndex = 0, activedBoltCount = 0;
  bool stopMoveBolt = true;
  float boltFillAmount = 0, totalPriceMoveBolt = 0;
  engine::Ref<engine::Object> boltMovePoint;
  engine::Ref<engine::Object> boltStartPoint;  ///< pool origin (else the machine)

  std::string placementType;

  // --- Golden drone -------------------------------------------------------------------------
  bool showDrone = true;
  engine::Ref<engine::Object> goldenDrone;
  bool droneDowned = false;
  float offeredPrice = 0;
  bool isOfferBig = false, isBigOfferBought = false;
  int giftOpenIndex = 0;
  int droneBoltCount = 0;
  int droneBoltSetSize = 0;  ///< bolts in the set that flies (credit share per bolt)
  float droneStartPaid = 0;  ///< the front hand's paid amount when the set started flying
  int handLastBuyPrice = 0;
  bool droneFill = false, lockDoneButton = false;
  float startFillAmount = 0;
  engine::Ref<engine::Object> goldenDroneStartPoint, goldenDroneDownPoint, goldenDroneUpPoint, goldenDroneDropPoint;
  engine::Ref<engine::Object> playerBase;  ///< the drone looks 4 above it
  static constexpr int kDroneGifts = 7;

  // --- Designer pieces (all optional) -------------------------------------------------------
  engine::Ref<engine::Object> lockPlane;
  engine::Ref<engine::Animator> lockPlaneAnimator, unlockButtonAnimator, priceIconAnimator, unlockedAnimator;
  engine::Ref<engine::Object> priceBlock;  ///< bolt amount, price icon, fill frame and price text
  engine::Ref<engine::ui::Text> priceText;
  engine::Ref<engine::ui::Image> upgradeFill;
  engine::Ref<engine::Object> fillBar;        ///< a 3D fill bar (x scale = fill), beside or instead of the image
  engine::Ref<engine::Object> machineCanvas;  ///< the machine's screen pieces, shown while the player is at it
  engine::Ref<engine::Object> depositButton;
  engine::Ref<engine::Renderer> depositButtonMesh, leftEquipMesh, rightEquipMesh, upgradeBody;
  std::shared_ptr<engine::Material> upgradedMat, noEquipMat, defaulthEquipMat1, defaulthEquipMat2,
      boltDepositUpgradeMat, boltDepositDefaulthMat, grayMat, normalMat;
  std::vector<engine::Ref<engine::Object>> partsForGray, equipItems, leftRightItems;
  engine::Ref<engine::Object> tutorial_Equip, tutorial_Unlock, unlockCanvas, youCanEquip, machineHandRawImage;
  engine::Ref<engine::Object> goldenHandOfferPanel, goldenHandOfferPanelMachine;
  engine::Ref<engine::Object> goldenHandSpawnPoint, goldenHandSpawnPointMachine;
  std::vector<engine::Ref<engine::Object>> goldenHandOfferPrefabs;  ///< by hand
  engine::Ref<engine::Object> equipLeftHandPar, equipLeftHandParDrask, equipRightHandPar, equipRightHandParDrask;

  /// Raised when a payout's bolt flight into the counter has landed: the wallet copy reloads.
  static inline std::function<void()> updateBoltCountAction;

  // --- Operations ---------------------------------------------------------------------------
  /// Takes the record's hands and wallet and loads the carousel. Run when the machine step
  /// starts, so hands equipped earlier in the level are on the arms, not on the carousel.
  void Setup();
  /// Level 2's two-step tutorial (unlock, then equip).
  void MachineTutorial();
  void LeftButtonClicked(engine::Renderer* skinnedMesh);
  void RightButtonClicked(engine::Renderer* skinnedMesh);
  void UpgradeButtonClicked(engine::Renderer* skinnedMesh);
  void UpgradeButtonUp(engine::Renderer* skinnedMesh);
  void LeftEquipButtonClicked(engine::Renderer* skinnedMesh);
  void RightEquipButtonClicked(engine::Renderer* skinnedMesh);
  void GoldenHandAdClicked();
  void GoldenHandNoThanksClicked();
  void GoldenHandMachineAdClicked();
  void GoldenHandMachineNoThanksClicked();
  /// Opens golden offer b (the deposit button on an unlocked, non-golden front hand).
  void OpenGoldenHandMachineOffer();
  /// A 3D deposit bolt landed (cosmetic: the deposit steps do the accounting).
  void UpdateBoltThenMoveBolt();
  void LoadTotalMoneyCountAction();
  /// The price block and buttons for the front hand.
  void UpdatePrices();

  /// The golden drone arrives, made from `droneTemplate` (may be null: no drone).
  void ActivateDrone(engine::Object* droneTemplate);
  void ManageDrone();
  void SetDroneText(int buyPrice, float amountSpendPrice);
  void DroneUp();
  /// A drone bolt landed: credits its share of the offer to the front hand.
  void UpdateBoltThenMoveBoltDrone();
  /// The drone's reward routine starts flying a set of `count` bolts worth the offer.
  void BeginDroneCredit(int count);
  /// An offer is due now and the drone may be tapped.
  bool DroneOfferDue() const;

  bool IsUnlocked() const;
  void SetIsUnlocked(bool v);
  bool IsUpgraded() const;
  void SetIsUpgraded(bool v);
  int HandBuyPrice() const;
  float HandAmountSpendPrice() const;
  float GetBoltCount() const;
  bool UnlockBtnClicked() const { return unlockBtnClicked; }
  /// The Done button may leave the machine now.
  bool DoneAllowed() const { return !butonClicked && !droneFill && !lockDoneButton && !equipIsEnabled; }
  /// The machine is set up for this visit.
  bool IsSetUp() const { return isSetUp_; }
  /// The machine's hands in carousel order (the record's `machineHands`).
  const std::vector<HandEnums>& MachineHands() const;
  MachinePoints* Slot(int index) const;

  /// The golden offer panels' buttons.
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// The golden offers' video: its two click events, its placement and place, the not-ready
  /// toast and the banner hidden while it plays; the caller adds the reward.
  RewardedVideo GoldenOfferVideo(const char* clickEvent, const char* clickEvent2, const char* placement, const char* place);
  GameDatasGorvane* Record() const;
  ZefkoPrefabGorvane* Hub() const;
  int LevelIndex() const;
  MachineHandsData* Front() const;
  void Turn(bool left, engine::Renderer* skinnedMesh);
  void DepositStep(bool fromPress);
  void Unlock(bool fromPress);
  void UnlockEffects(bool goldenOffer);
  void Equip(bool left, engine::Renderer* skinnedMesh);
  void EndTutorial();
  void LoadSlots();
  void GoldenLook();
  void ShowLockState();
  void OpenGoldenHandOffer();
  void PressAnimation(engine::Renderer* mesh);
  void StartBoltStream();
  void StreamBolt();
  void FinishDroneFlow();
  void RefreshCounter();
  void ShowFill();
  void StopSounds();
  void Sound(int id);
  void Haptic(bool warning);
  void StopHaptic();
  void Event(const std::string& name);
  void Done(bool show);
  void MoveDroneRest(engine::Object* to, bool downed);
  void After(float seconds, std::function<void()> fn);
  std::vector<HandEnums>& Hands();

  bool isSetUp_ = false;
  bool haptic_ = false;
  float streamTimer_ = 0;
  std::vector<HandEnums> noHands_;
};

}  // namespace game
