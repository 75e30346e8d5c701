#pragma once
// The chest room: three keys open it after a win. Nine closed chests; each tap on one spends a
// key and opens it. A chest holds bolts for the level's tally, priced from the cheapest locked
// hand, or (once a visit, by chance within a window of opening counts) the locked hand with the
// least remaining price, unlocked on the spot. A video gives two more keys while at most seven
// chests are open. Leaving spends the keys left and goes on to the win screen.
//
// A chest's reward is decided and booked at the tap; the 1.1 s and 1.15 s before it shows are
// only its display, so leaving the room early never loses it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Animator;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace game {

class GemParticleController;
class GameConfigGorvane;
class GameDatasGorvane;
class UIManagerGorvane;

class ChestManager : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(ChestManager)
 public:
  using ObjectRef = engine::Ref<engine::Object>;
  static constexpr int kChests = 9;

  // Designer-set; chest i uses entry i of each list.
  ObjectRef holder;                        ///< the room's panel
  std::vector<ObjectRef> ChestsAnimator;   ///< the closed chests (an Animator on one gets "Shake"/"Open")
  std::vector<ObjectRef> SecurePanel;      ///< the open-chest markers
  std::vector<ObjectRef> GemImages;        ///< bolt icons
  std::vector<engine::Ref<engine::ui::Text>> texts;  ///< bolt texts
  std::vector<ObjectRef> itemSpawnPoints;  ///< where a won hand's model is placed
  std::vector<engine::Ref<engine::ui::Image>> keys;  ///< the three key images
  std::shared_ptr<engine::Sprite> KeysSprite_Fill, KeysSprite_Empty;
  ObjectRef GetKeyBtn, KeysBG, nextBtn;
  ObjectRef ChestBlackPanelFadeOut, ChestBlackPanelFadeIn;
  engine::Ref<engine::ui::Text> gemTxt;  ///< the wallet when the room opens
  ObjectRef bgBestPrize, bestPrizeHolder;
  engine::Ref<engine::ui::Image> bestPrizeHandUI;
  ObjectRef bestPriceHandBgParticle;
  bool isBlueprint = false;
  ObjectRef blueprintPrefab;
  int handUnlockMinValue = 3;  ///< openings from which a chest may give the hand
  int handUnlockMaxValue = 6;  ///< the opening that gives it at the latest
  std::shared_ptr<GameConfigGorvane> gameConfig;  ///< the hub's when unset

  // Per visit.
  bool handUnlocked = false;      ///< a hand was given this visit
  bool turnOffGetKeyBtn = false;  ///< no more earn-key offers this visit
  engine::Ref<engine::ui::CanvasGroup> bestPriceCanvasGroup;
  bool isActive = false;  ///< the room is open
  /// The uniform [0, 1) roll of the hand chance; the engine's random source when unset (tests
  /// script it).
  std::function<float()> handRoll;

  /// Opens the room. `afterLeaving` is the road the opener goes on along once the player leaves;
  /// without one, leaving opens the normal win screen.
  void ActiveChest(std::function<void()> afterLeaving = {});
  /// A tap on chest `index` (0..8). Ignored before the room's set-up has run and outside the
  /// visit's chests.
  void OpenChest(int index);
  /// The earn-key video: two keys on success.
  void Get3Keys();
  /// Leaves the room: the keys left are spent and the win flow goes on.
  void LoseItClicked();
  /// Shows the interface's bolt counter and hides the room.
  void DeActiveChest();
  /// Closes every chest again and removes the hand models.
  void ResetChests();
  /// A gem reached the room's counter: it goes back to its pool. Nothing is booked: the chest
  /// booked its bolts at the tap.
  void UpdateCoinOnCompleteAnimate(GemParticleController* coin, float rewardPrice);
  int landedGems = 0;  ///< gems that reached the room's counter (diagnostics)

  void OnRewardedStartAdEvent();
  void OnRewardedFailedAdEvent();
  void OnRewardedFinishedAdEvent();
  void OnFinishRewardedVideoWithSuccessEvent();

  /// The room's set-up of a visit has run (taps count from then on).
  bool IsSetUp() const { return isSetUp_; }

  void Fields(engine::FieldVisitor& v) override;
  /// The room's buttons: "OpenChest" (the chest's index), "Get3Keys", "LoseItClicked".
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  UIManagerGorvane* Ui();
  GameDatasGorvane* Record();
  const GameConfigGorvane* Config();
  void SetUpVisit();
  void UpdateButtons();
  void UpdateKeyIcons();
  void BestPrize();
  void GiveHand(int index, int handType);
  void ShowBolts(int index, int amount, float delay);
  void Trigger(int index, const char* trigger);
  void Play(int which);

  std::function<void()> afterLeaving_;
  bool isSetUp_ = false;
  int visit_ = 0;  ///< counts visits, so a display delay of the last visit shows nothing
  engine::Ref<UIManagerGorvane> ui_;
};

}  // namespace game
