#pragma once
// The hand market: a card for every hand of the catalogue in unlock order. It pours the wallet
// into the next hand, offers half-price and finish-now videos on that hand and a golden video
// on an equipped hand, equips unlocked hands to either arm, and walks a new player through a
// first equip. Its cards are built 0.7 s after it starts, when the next-hand index is also
// recounted.
//
// The component lives on an always-active object of the interface; `marketHolder` is what
// shows. A deposit books the wallet and the hand when its flight starts (the bolts in the air
// only move the pictures); the videos' shares are booked at their reward.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HandEnums.h"

namespace engine {
class Engine;
}

namespace game {

class ManagerJX;
class MarketHandItem;
class UIManagerGorvane;
class UnlockPanelParent;
class ZefkoPrefabGorvane;
class GameDatasGorvane;
class GameConfigGorvane;
struct MachineHandsData;

class MarketController : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(MarketController)
 public:
  std::vector<engine::Ref<MarketHandItem>> loadedItems;
  bool stopClick = false;
  bool unlocked = false;
  bool boltMoveStarted = false;
  int totalBoltMoveCount = 0;
  bool boltCountDownStarted = false;
  int moveBoltDownCount = 0;
  int tempBoltCount = 0;
  int currentUseBtnIndex = 0;
  int makeGoldenItemIndex = 0;
  int currentUnlockingIndex = -1;
  bool tutorialOn = false;
  engine::Ref<MarketHandItem> tutorialItem;
  bool boltKeperWasActive = false;
  std::string placementType;

  engine::Ref<engine::Object> marketHolder;
  engine::Ref<engine::Object> equipPanel;
  engine::Ref<engine::Object> content;
  engine::Ref<engine::Object> itemSpawnParent;
  engine::Ref<engine::Object> itemPrefab;
  engine::Ref<engine::Object> itemComingSoonPrefab;
  std::vector<std::shared_ptr<engine::Sprite>> comingSoonSprites;
  engine::Ref<engine::ui::Text> boltCountText;
  engine::Ref<engine::Object> boltMoveStartPoint;
  engine::Ref<engine::ui::Image> currentLeftHandImage, currentRightHandImage;
  engine::Ref<engine::ui::Image> equipPanelCurrentLeftHand, equipPanelCurrentRightHand;
  engine::Ref<engine::Object> tutorialBG, tutorialEquipBG, equipTutorialHand;
  engine::Ref<engine::Object> blueprintObject;

  /// The market of this level scene (null when there is none).
  static MarketController* Instance(engine::Engine& engine);

  void OpenMarket();
  void CloseMarket();
  void LoadHandMarket();
  void LoadCurrentUsedHandsPanel();
  void DownTotalBoltCount(float price, int moveCount);
  void FillMarketWithMoveBolt(int totalBoltMoveCount, float price);
  void HandUseButtonClicked(int id);
  void FrameAdButtonClicked(int id);
  void UnlockNowClicked(int id);
  void MakeItGoldenBtnClicked(int id);
  void RightHandEquipClicked();
  void LeftHandEquipClicked();
  void CloseEquipPanel();
  bool IsBeingUsed(int HandIndex);
  MachineHandsData* GetHandDataWithEnum(HandEnums type);

  /// The market is showing.
  bool IsOpen() const { return marketHolder && marketHolder->ActiveInHierarchy(); }
  bool AreCardsBuilt() const { return isBuilt_; }
  /// Builds the cards and recounts the next-hand index now (normally 0.7 s after start).
  void BuildCards();
  /// The paid amount card `i`'s picture shows.
  float ShownPaid() const { return shownPaid_; }

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  GameDatasGorvane* Record();
  const GameConfigGorvane* Config();
  UIManagerGorvane* Ui();
  UnlockPanelParent* UnlockPanel();
  MarketHandItem* Card(int i);
  void StartDeposit(int i);
  void PlaceCard(engine::Object& card, int index);
  void ShowCardFill(MarketHandItem& card, float paid, int price);
  void RunTutorialCheck();
  void EndTutorial();
  void Pulse(engine::ui::Image* picture, bool reload);
  void Video(int id, int kind);
  void Grant(int id, int kind);
  void Show(engine::Object* o, bool on);
  std::string LevelIdText();
  bool isBuilt_ = false;
  float shownPaid_ = 0;
  float shownWallet_ = 0;
  int depositAmount_ = 0;
  int depositCard_ = -1;
  int depositLandings_ = 0;
  int depositDepartures_ = 0;
  bool isVideoPending_ = false;
};

}  // namespace game
