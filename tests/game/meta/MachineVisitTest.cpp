// A visit to the hand machine on the shipped level scene, as a player makes it: win a level
// whose path ends at the machine, leave the win screen, walk to the machine, tap the golden
// drone for its gift, hold the deposit button to pay the rest, refuse the golden offer, equip
// the new hand, press Done and play the next level with it. The bolt books are checked at
// every step: the level index rises once and no bolt is paid twice.
// Set BOLTYARD_SHOTS to a folder to keep a picture of each step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/PressButton.h"
#include "engine/window/PixelImage.h"
#include "engine/window/Window.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/arms/RightArmControllerNew.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/BoltMove3D.h"
#include "game/levels/GoldenDroneProp.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/meta/BoltLedger.h"
#include "game/meta/HandCatalogue.h"
#include "game/meta/MachineButtonClicker.h"
#include "game/meta/MachineController.h"
#include "game/meta/MachinePoints.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/screens/FillHandController.h"
#include "game/screens/MultiplyBarController.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/MediationManager.h"
#include "tests/game/JourneyRig.h"

namespace {

using game::BoltAccount;
using game::BoltCause;
using game::HandEnums;

class MachineVisit : public gametest::JourneyRig {
 protected:
  MachineVisit() : JourneyRig("machine-visit") {}
  game::MachineController* Machine() const { return e->FindObjectOfType<game::MachineController>(); }
  game::BoltLedger& Ledger() { return e->Service<game::BoltLedger>(); }
  void OpenBooks() {
    wallet0 = data->boltCount;
    tally0 = data->collectedBoltCountInGame;
    booked0W = Ledger().Booked(BoltAccount::Wallet);
    booked0T = Ledger().Booked(BoltAccount::Tally);
    for (int i = 0; i < 10; ++i) {
      hand0[i] = data->machineHandData[static_cast<size_t>(i)].amountSpendPrice;
      booked0H[i] = Ledger().Booked(BoltAccount::Hand, i);
    }
  }
  void ExpectBooksBalance(const char* when) {
    SCOPED_TRACE(when);
    EXPECT_NEAR(data->boltCount, wallet0 + Ledger().Booked(BoltAccount::Wallet) - booked0W, 0.01) << "wallet";
    EXPECT_NEAR(data->collectedBoltCountInGame, tally0 + Ledger().Booked(BoltAccount::Tally) - booked0T, 0.01) << "tally";
    for (int i = 0; i < 10; ++i) {
      EXPECT_NEAR(data->machineHandData[static_cast<size_t>(i)].amountSpendPrice,
                  hand0[i] + Ledger().Booked(BoltAccount::Hand, i) - booked0H[i], 0.01)
          << "hand " << i;
    }
  }
  /// A finger on the screen point of `world` (as the main camera sees it), down for `hold` s;
  /// `during` runs while it is down, `mid` seconds into the hold.
  void Tap(engine::Vec3 world, float hold = 0.1f, float mid = 0, const std::function<void()>& during = {}) {
    engine::Camera* cam = engine::Camera::Main(*e);
    ASSERT_NE(cam, nullptr);
    const engine::Vec3 p = cam->WorldToScreenPoint(world);
    auto& input = e->Service<engine::Input>();
    input.Feed(engine::InputEvent::Press({p.x, p.y}));
    Step(mid);
    if (during) during();
    Step(hold - mid);
    input.Feed(engine::InputEvent::Release({p.x, p.y}));
    e->Step(kFrame);
  }
  game::MachineButtonClicker* MachineButton(const std::string& handler) const {
    for (game::MachineButtonClicker* b : e->FindObjectsOfType<game::MachineButtonClicker>()) {
      if (b->clickEvent == handler) return b;
    }
    return nullptr;
  }
  void TapButton(const std::string& handler, float hold = 0.1f, float mid = 0, const std::function<void()>& during = {}) {
    game::MachineButtonClicker* b = MachineButton(handler);
    ASSERT_NE(b, nullptr) << handler;
    Tap(b->GetTransform().Position(), hold, mid, during);
  }

  /// The level scene at `level` with the first two hands on the arms and the others locked;
  /// the level is played through its waves and its win screen waits at the fill-hand panel's
  /// no thanks.
  void WinLevel(int level) {
    StartJourney(level, false);
    if (HasFatalFailure()) return;
    ASSERT_NE(Machine(), nullptr) << "level " << level << "'s path ends at the machine";
    data->rightHandId = static_cast<int>(HandEnums::Regular);
    data->leftHandId = static_cast<int>(HandEnums::Regular2);
    for (size_t i = 2; i < data->machineHandData.size(); ++i) {
      data->machineHandData[i].isUnlocked = false;
      data->machineHandData[i].isUpgraded = false;
      data->machineHandData[i].amountSpendPrice = 0;
    }
    // The win screen's hand is out of a level's reach, so the win screen ends with its no thanks.
    data->machineHandData[static_cast<size_t>(HandEnums::Drill)].buyPrice = 5000;
    OpenBooks();

    Ui()->TapToPlayClicked();
    game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
    ASSERT_NE(path, nullptr);
    for (int i = 0; i < 120 && !Shown(Ui()->levelCompletedAnimator); ++i) {
      // A turret stop: the first turret, and the tap that starts its shooting.
      if (Shown(Ui()->turretHolder)) Ui()->TurretButtonClicked(0);
      if (Shown(Ui()->turretTutorial)) Ui()->TurretTutorialClicked();
      for (const auto& robot : path->enemyList) {
        auto* info = robot ? robot->GetObject().GetComponent<game::EnemyInfoNew>() : nullptr;
        if (info && !info->isDead) {
          info->EnemyMakeDead();
          break;
        }
      }
      Step(0.5f);
    }
    ASSERT_TRUE(Shown(Ui()->levelCompletedAnimator)) << "the win screen";
    EXPECT_FALSE(Machine()->IsSetUp()) << "the machine waits for the win screen";
    Step(6.0f);
    ASSERT_TRUE(Shown(Ui()->fillHandControllerNormal->frameNoThanks));
  }

  double wallet0 = 0, tally0 = 0, booked0W = 0, booked0T = 0, hand0[10] = {}, booked0H[10] = {};
};

TEST_F(MachineVisit, WinWalkToTheMachineTakeTheGiftPayUnlockEquipAndPlayOn) {
  const int level = 3;
  WinLevel(level);
  if (HasFatalFailure()) return;
  game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
  ExpectBooksBalance("the win screen poured the tally");
  const double paidByWin = Ledger().Booked(BoltAccount::Hand, static_cast<int>(HandEnums::Drill)) - booked0H[6];

  // The win screen poured the wallet into its hand; bolts come in again (an offer's, say).
  Ledger().Wallet(*data, 2000, BoltCause::Other);

  // Its no thanks leads to the machine: the level is counted and the tally settled first.
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/WinScreen/FillHand/NoThanks"));
  EXPECT_EQ(data->levelInd, level + 1);
  EXPECT_EQ(data->collectedBoltCountInGame, 0);
  Step(2.5f);
  game::MachineController* machine = Machine();
  ASSERT_TRUE(machine->IsSetUp());
  ASSERT_TRUE(machine->goldenDrone) << "the drone came";
  EXPECT_TRUE(Shown(Ui()->doneButtonAnimator)) << "Done shows at the machine above level 2";
  EXPECT_EQ(data->levelInd, level + 1) << "the machine step does not count the level again";
  const HandEnums front = machine->currentHandEnum;
  ASSERT_EQ(front, HandEnums::Blit) << "the cheapest locked hand in front";
  auto& hand = data->machineHandData[static_cast<size_t>(front)];
  ASSERT_FALSE(hand.isUnlocked);
  Shot("machine-1-arrived");

  // The drone's gift: half the price for a video.
  ASSERT_TRUE(machine->droneDowned);
  EXPECT_TRUE(machine->isOfferBig);
  const float offer = machine->offeredPrice;
  EXPECT_FLOAT_EQ(offer, hand.buyPrice * 0.5f);
  auto* drone = machine->goldenDrone->GetComponent<game::GoldenDroneProp>();
  ASSERT_NE(drone, nullptr);
  EXPECT_TRUE(Shown(drone->machineDroneBoltOfferGO)) << "the offer's label with its amount";
  EXPECT_EQ(drone->machineDroneBoltOffer->GetText(), std::to_string(static_cast<int>(offer)));
  const float walletBeforeGift = data->boltCount;
  Tap(machine->goldenDrone->GetTransform().Position());
  Step(12.0f);
  EXPECT_EQ(machine->giftOpenIndex, 1) << "the gift was opened";
  EXPECT_FALSE(Shown(drone->machineDroneBoltOfferGO)) << "no label while no offer is due";
  EXPECT_FALSE(machine->droneFill);
  EXPECT_NEAR(hand.amountSpendPrice, offer, 0.05);
  EXPECT_FLOAT_EQ(data->boltCount, walletBeforeGift) << "the gift costs the wallet nothing";
  EXPECT_NEAR(Ledger().BookedFor(BoltAccount::Hand, BoltCause::DroneGift), offer, 0.05);
  ExpectBooksBalance("the drone's gift");
  Shot("machine-2-gift");

  // Hold the deposit button until the hand unlocks.
  const float rest = static_cast<float>(hand.buyPrice) - hand.amountSpendPrice;
  const float walletBeforeDeposit = data->boltCount;
  int flying = 0;
  TapButton("UpgradeButtonClicked", 2.0f, 0.3f, [&] {
    // The deposit's bolts fly from the wallet's side into the machine.
    for (const auto& bolt : machine->spawnedBolts) flying += bolt && bolt->GetObject().ActiveSelf() && bolt->move;
    Shot("machine-3-deposit");
  });
  EXPECT_GT(flying, 0) << "bolts in flight while the button is held";
  EXPECT_TRUE(hand.isUnlocked);
  EXPECT_NEAR(walletBeforeDeposit - data->boltCount, rest, 1.0) << "the wallet paid the rest and no more";
  EXPECT_NEAR(-Ledger().BookedFor(BoltAccount::Wallet, BoltCause::MachineDeposit), walletBeforeDeposit - data->boltCount, 0.01);
  ExpectBooksBalance("the deposit");
  Shot("machine-4-unlocked");

  // The golden offer follows; refuse it, then equip the new hand on the right arm.
  Step(3.0f);
  ASSERT_TRUE(Shown(machine->goldenHandOfferPanel)) << "the golden offer";
  Shot("machine-5-golden-offer");
  ASSERT_TRUE(engine::ui::PressButton(*e, engine::ui::PathOf(*machine->goldenHandOfferPanel) + "/NoThanks"));
  EXPECT_FALSE(Shown(machine->goldenHandOfferPanel));
  EXPECT_TRUE(Shown(Ui()->doneButtonAnimator));
  TapButton("RightEquipButtonClicked");
  Step(2.0f);
  EXPECT_EQ(data->rightHandId, static_cast<int>(front));
  // The arm plays the new hand: its model, type values and animator are the new hand's.
  game::RightArmControllerNew* arm = path->rightArmController.Get();
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->handType, static_cast<int>(front));
  EXPECT_EQ(arm->handTypeIndex, static_cast<int>(front));
  EXPECT_EQ(arm->animIndex, static_cast<int>(front) * 10);
  engine::Transform* parent = path->rightHandParent ? &path->rightHandParent->GetTransform() : nullptr;
  ASSERT_NE(parent, nullptr);
  ASSERT_NE(parent->GetChild(static_cast<int>(front)), nullptr);
  EXPECT_EQ(arm->variableTransform.Get(), &parent->GetChild(static_cast<int>(front))->GetObject());
  EXPECT_TRUE(parent->GetChild(static_cast<int>(front))->GetObject().ActiveSelf());
  EXPECT_FALSE(parent->GetChild(static_cast<int>(HandEnums::Regular))->GetObject().ActiveSelf()) << "the old hand is put away";
  ASSERT_NE(arm->handAnimator.Get(), nullptr);
  EXPECT_EQ(arm->handAnimator.Get(), parent->GetChild(static_cast<int>(front))->GetObject().GetComponent<engine::Animator>());
  EXPECT_EQ(arm->handAnimator->GetInteger("HandStatus"), static_cast<int>(front) * 10);
  EXPECT_EQ(machine->Slot(machine->currentBlendInd)->currenHand, HandEnums::Regular) << "the old hand on the carousel";
  Shot("machine-6-equipped");

  // Done: the next level, with the new hand, counted once and no bolt paid twice.
  const float walletAtDone = data->boltCount;
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/DoneButton"));
  WaitForLevel(level + 1);
  if (HasFatalFailure()) return;
  EXPECT_EQ(data->levelInd, level + 1);
  EXPECT_FLOAT_EQ(data->boltCount, walletAtDone);
  EXPECT_EQ(data->collectedBoltCountInGame, 0);
  EXPECT_NEAR(data->machineHandData[static_cast<size_t>(HandEnums::Drill)].amountSpendPrice, paidByWin, 0.01);
  ExpectBooksBalance("the next level");
  path = game::PlayerPoints::Instance(*e);
  ASSERT_NE(path, nullptr);
  ASSERT_NE(path->rightArmController.Get(), nullptr);
  EXPECT_EQ(path->rightArmController->handType, static_cast<int>(front));
  ASSERT_NE(path->rightArmController->handAnimator.Get(), nullptr);
  EXPECT_EQ(path->rightArmController->handAnimator->GetInteger("HandStatus"), static_cast<int>(front) * 10);
  Shot("machine-7-next-level");
}

TEST_F(MachineVisit, LevelTwoTeachesUnlockThenEquipAndDoneGoesOn) {
  const int level = 2;
  WinLevel(level);
  if (HasFatalFailure()) return;
  Ledger().Wallet(*data, 2000, BoltCause::Other);
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/WinScreen/FillHand/NoThanks"));
  Step(2.5f);
  game::MachineController* machine = Machine();
  ASSERT_TRUE(machine->IsSetUp());
  ASSERT_TRUE(machine->isTutorialActive);
  EXPECT_TRUE(Shown(machine->tutorial_Unlock));
  EXPECT_FALSE(Shown(Ui()->doneButtonAnimator)) << "no leaving before the lesson";
  for (const auto& item : machine->equipItems) EXPECT_FALSE(Shown(item));
  EXPECT_EQ(MachineButton("RightButtonClicked"), nullptr) << "turning is not taught yet";
  Shot("tutorial-1-unlock");

  const HandEnums front = machine->currentHandEnum;
  TapButton("UpgradeButtonClicked", 2.5f);
  EXPECT_TRUE(data->machineHandData[static_cast<size_t>(front)].isUnlocked);
  Step(4.0f);
  EXPECT_FALSE(Shown(machine->goldenHandOfferPanel)) << "no golden offer on level 2";
  EXPECT_TRUE(Shown(machine->tutorial_Equip));
  for (const auto& item : machine->equipItems) EXPECT_TRUE(Shown(item));
  Shot("tutorial-2-equip");
  TapButton("LeftEquipButtonClicked");
  Step(1.5f);
  EXPECT_FALSE(machine->isTutorialActive);
  EXPECT_EQ(data->leftHandId, static_cast<int>(front));
  EXPECT_TRUE(Shown(Ui()->doneButtonAnimator)) << "the lesson over, Done shows";
  ExpectBooksBalance("the lesson");
  Shot("tutorial-3-done");

  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/DoneButton"));
  WaitForLevel(level + 1);
  if (HasFatalFailure()) return;
  EXPECT_EQ(data->levelInd, level + 1);
  ExpectBooksBalance("the next level");
  game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
  ASSERT_NE(path, nullptr);
  ASSERT_NE(path->leftArmController.Get(), nullptr);
  EXPECT_EQ(path->leftArmController->handType, static_cast<int>(front));
}

// A first-run player who said no thanks twice reaches level 2's machine with an empty wallet
// and a front hand it cannot finish: the lesson could never end, so that visit has none and
// Done shows on arrival.
TEST_F(MachineVisit, LevelTwoWithAWalletThatCannotFinishTheFrontHandGoesWithoutTheLesson) {
  const int level = 2;
  WinLevel(level);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/WinScreen/FillHand/NoThanks"));
  Step(2.5f);
  game::MachineController* machine = Machine();
  ASSERT_TRUE(machine->IsSetUp());
  const game::MachineHandsData* front = game::catalogue::HandData(*data, machine->currentHandEnum);
  ASSERT_NE(front, nullptr);
  ASSERT_LT(data->boltCount, game::catalogue::Remaining(*front) - 1) << "the wallet cannot finish it";
  EXPECT_FALSE(machine->isTutorialActive);
  EXPECT_FALSE(Shown(machine->tutorial_Unlock));
  for (int i = 0; i < 20 && !Shown(Ui()->doneButtonAnimator); ++i) Step(0.5f);
  EXPECT_TRUE(Shown(Ui()->doneButtonAnimator)) << "Done shows on arrival";
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/DoneButton"));
  WaitForLevel(level + 1);
  if (HasFatalFailure()) return;
  EXPECT_EQ(data->levelInd, level + 1);
  ExpectBooksBalance("the next level");
}

}  // namespace
