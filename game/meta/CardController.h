#pragma once
// The reward cards shown on some won levels before the win screen: three face-down cards. The
// first pick is free and reveals all three; each of the other two can then be taken for a
// rewarded video. A card gives bolts (into the level's tally), a key, the next hand of the
// market or a locked turret. After the third card, or on "no thanks", the normal win screen
// follows.
//
// The cards follow one state machine: closed → face down → revealed, each card taken at most
// once; the free pick happens once, a video pick only on a revealed card not yet taken, and
// "no thanks" never shows or acts while a gift is pending.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "game/core/CardReward.h"
#include "game/core/HandEnums.h"
#include "game/core/RewardList.h"

namespace engine {
class Animator;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ManagerJX;
class UIManagerGorvane;
class GameDatasGorvane;
class GameConfigGorvane;

class CardController : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(CardController)
 public:
  using ObjectRef = engine::Ref<engine::Object>;
  enum class State { Closed, FaceDown, Revealing, Revealed };

  engine::Ref<ManagerJX> gameManager;  ///< the level builder, taken at start
  engine::Ref<engine::ui::Text> boltCount;  ///< the screen's wallet counter
  ObjectRef unlockPanelHolder;
  engine::Ref<engine::Animator> unlockPanelAnimator;
  ObjectRef handSpawnTransform;  ///< parent of the hand showcase model
  engine::Ref<engine::ui::Text> unlockedHandName;
  ObjectRef unlockedHolder;  ///< the turret-unlocked panel
  engine::Ref<engine::ui::Image> unlockedImage;
  bool openCardPanel = false;  ///< development switch: the next frame clears it and opens the cards
  ObjectRef frame;
  ObjectRef holder;  ///< the whole card screen
  engine::Ref<engine::Animator> frameAnimator;  ///< "OpenCards"
  std::vector<std::shared_ptr<engine::Sprite>> turretSprites;  ///< in turretData order
  ObjectRef noThanks;
  std::vector<ObjectRef> itemAdButtons, itemLockImages, boltIcon;
  std::vector<engine::Ref<engine::ui::Image>> rewardItemImage, keyIcon, turretIcon;
  std::vector<engine::Ref<engine::ui::Text>> itemGiftCounts;
  /// The face-down pictures, retired at the reveal when the frame has no animator to flip them.
  std::vector<ObjectRef> cardBacks;
  std::string placementType;
  int dependencyStatus = 0;  ///< kept for the analytics set-up; not read
  bool analyticsInitialized = false;
  int choosenCardId = 0;
  int cardChooseCount = 0;
  int turretIndex = 0;
  std::vector<RewardList> rewardList;  ///< designer-set reward sets
  std::vector<CardReward> currentCardRewards;  ///< the three cards in play
  bool stopClick = false;

  bool isOpen = false;  ///< the screen is up
  State state = State::Closed;
  std::array<bool, 3> taken{};  ///< cards given or being given this opening
  bool giftPending = false;      ///< a card was taken and its gift is not given yet

  void OpenCardPanel();
  void ChooseFirstCard(int i);
  void ChooseWithAd(int i);
  void NoThanksButtonClicked();
  void UnlockedPanelCloseClick();
  void UpdateBoltCountText();
  void CloseCardPanel();
  void ActiveNoThanksButton();
  void GenerateCardData();
  void MakeCardOpenOperationsFirstTime();
  void GiveGift();
  void UnlockOperations(HandEnums handType);
  float GetBoltRewardCount(bool isFirstCard);
  std::shared_ptr<engine::Sprite> GetNextUnlockHandSprite();
  void ShowRewardedTirnel(const std::string& placement);
  void OnRewardedStartAdEvent();
  void OnRewardedFailedAdEvent();
  void OnRewardedFinishedAdEvent();
  void OnFinishRewardedVideoWithSuccessEvent();

  /// A designer error in `rewardList` (empty, or a set with fewer than two other rewards), or "".
  std::string RewardListError() const;
  /// The next hand's catalogue type (the market entry at `unlockedIndex`, held to the list).
  HandEnums NextHand();

  void Fields(engine::FieldVisitor& v) override;
  /// The card screen's buttons: "ChooseFirstCard" and "ChooseWithAd" (the card's index),
  /// "NoThanksButtonClicked", "UnlockedPanelCloseClick".
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;
  void Start() override;
  void Update() override;

 private:
  UIManagerGorvane* Ui();
  GameDatasGorvane* Record();
  const GameConfigGorvane* Config();
  void Haptic();
  void ShowCard(int i, bool adButton);
  void Gift(int card);
  void AfterGift();
  int opening_ = 0;  ///< counts openings, so a late delayed call of the last one does nothing
  engine::Ref<UIManagerGorvane> ui_;
};

}  // namespace game
