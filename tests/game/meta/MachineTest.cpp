// The hand machine over the authored interface and a copy of the record: the deposit's books,
// the carousel, the equip swap, the buttons' gates, the level-2 tutorial, the golden offers and
// the golden drone's offer and credit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/ads/LocalAdService.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameDatasGorvane.h"
#include "game/levels/BoltMove3D.h"
#include "game/levels/GoldenDroneProp.h"
#include "game/meta/MachineButtonClicker.h"
#include "game/meta/MachineController.h"
#include "game/meta/MachinePoints.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

using economytest::EconomyRig;
using economytest::kFrame;
using game::BoltAccount;
using game::BoltCause;
using game::HandEnums;

// Fixture that runs the machine against a real record without loading a scene. Start edits the
// record during boot, builds the machine object by hand and only then calls Setup, because Setup
// reads the wallet, the arms and the hand prices from that record. Tests then call the button
// handlers directly and move time with Step. Each Start replaces machine and the entries of
// panels, so a pointer taken before a second Start must not be used after it.
class MachineTest : public EconomyRig {
 protected:
  /// Every hand unlocked and paid except those in `locked` (price, paid); arms on 0 and 1.
  void Hands(game::GameDatasGorvane& d, const std::vector<std::tuple<int, int, float>>& locked) {
    d.rightHandId = 0;
    d.leftHandId = 1;
    for (auto& h : d.machineHandData) {
      h.isUnlocked = true;
      h.isUpgraded = false;
      h.amountSpendPrice = static_cast<float>(h.buyPrice);
    }
    // This pass must follow the loop above, since it overwrites the paid and unlocked values given
    // there. A tuple {6, 1000, 700} leaves hand 6 locked with 300 to pay.
    for (auto [hand, price, paid] : locked) {
      auto& h = d.machineHandData[static_cast<size_t>(hand)];
      h.buyPrice = price;
      h.amountSpendPrice = paid;
      h.isUnlocked = false;
    }
  }
  void Start(int level, float wallet, const std::vector<std::tuple<int, int, float>>& locked,
             const std::string& ads = economytest::kAdsReady) {
    // The wallet and hands are written inside the boot callback so that the record is complete
    // before the machine exists. A change made after Setup reaches the carousel's hand list only
    // through another Setup.
    Boot(ads, [&](game::GameDatasGorvane& d) {
      d.levelInd = level;
      d.boltCount = wallet;
      Hands(d, locked);
    });
    MakeMachine();
    machine->Setup();
  }
  // Wires by hand the references that the machine's handlers follow. Objects are parented with
  // false, so they keep their local placement under the new parent.
  void MakeMachine() {
    engine::Object* root = e->CreateObject("Machine");
    machine = root->AddComponent<game::MachineController>();
    engine::Object* turn = e->CreateObject("Carousel");
    turn->GetTransform().SetParent(&root->GetTransform(), false);
    machine->rotateTransform = turn;
    engine::Object* into = e->CreateObject("BoltMovePoint");
    into->GetTransform().SetParent(&root->GetTransform(), false);
    machine->boltMovePoint = into;
    // Slot numbers are the order of this push, and the carousel tests count positions modulo these
    // eight.
    for (int s = 0; s < 8; ++s) {
      engine::Object* slot = e->CreateObject("Slot" + std::to_string(s));
      slot->GetTransform().SetParent(&turn->GetTransform(), false);
      // Ten children give each slot the indexes 0 to 9, which takes in Hook (9), the highest hand
      // number these tests use. They are in place before MachinePoints is added.
      for (int k = 0; k < 10; ++k) e->CreateObject("Hand" + std::to_string(k))->GetTransform().SetParent(&slot->GetTransform(), false);
      machine->machinePoints.push_back(slot->AddComponent<game::MachinePoints>());
    }
    for (const char* name : {"OfferA", "OfferB", "TutorialUnlock", "TutorialEquip", "EquipItems", "Deposit"}) {
      engine::Object* o = e->CreateObject(name);
      // Panels start hidden, so a later ActiveSelf() of true shows that the machine opened that
      // panel.
      o->SetActive(false);
      o->GetTransform().SetParent(&root->GetTransform(), false);
      panels[name] = o;
    }
    machine->goldenHandOfferPanel = panels["OfferA"];
    machine->goldenHandOfferPanelMachine = panels["OfferB"];
    machine->tutorial_Unlock = panels["TutorialUnlock"];
    machine->tutorial_Equip = panels["TutorialEquip"];
    machine->equipItems = {panels["EquipItems"]};
    machine->depositButton = panels["Deposit"];
  }
  // Makes a button that reaches the machine through handler names held as strings, so a misspelt
  // name still compiles. The button sits under the machine's object and needs one frame to start
  // before Press.
  game::MachineButtonClicker* Button(const std::string& press, const std::string& release = {}, bool deposit = false,
                                     bool equip = false) {
    engine::Object* o = e->CreateObject("Button" + press);
    o->GetTransform().SetParent(&machine->GetObject().GetTransform(), false);
    auto* b = o->AddComponent<game::MachineButtonClicker>();
    b->clickEvent = press;
    b->clickEventUp = release;
    b->isUnlockBtn = deposit;
    b->isEquipBtn = equip;
    return b;
  }
  // The enum value is used directly as an index, so the hand must be a real entry of the record.
  game::MachineHandsData& HandData(HandEnums h) { return data->machineHandData[static_cast<size_t>(h)]; }
  // Follows the front slot: after a turn or an equip the same call refers to another hand's data.
  game::MachineHandsData& FrontData() { return HandData(machine->currentHandEnum); }
  /// What slot s shows, for the eight slots.
  std::vector<HandEnums> Slots() const {
    std::vector<HandEnums> out;
    for (int s = 0; s < 8; ++s) out.push_back(machine->Slot(s)->currenHand);
    return out;
  }
  // Net amount booked to an account by deposits alone, leaving out gifts and other causes. A
  // payment is negative on the wallet and positive on the hand.
  double Booked(BoltAccount a) { return Ledger().BookedFor(a, BoltCause::MachineDeposit); }

  game::MachineController* machine = nullptr;
  std::map<std::string, engine::Object*> panels;
};

// --- Deposit ----------------------------------------------------------------------------------

struct DepositCase {
  const char* name;
  int price;
  float paid0;
  float wallet;
  int frames;  ///< frames held after the press
  // Must hold frames + 1 values, because the whole vector is compared, length included: 4 frames
  // need 5 entries.
  std::vector<float> paidAfter;  ///< paid amount after the press and after each frame
  float walletEnd;
  bool unlocked;
};

// A step is the price divided by 100 with the fraction dropped: 350 pays 3, 4000 pays 40 and 99
// pays nothing. The press pays one step itself and every held frame pays another, each cut to what
// the wallet holds and what the hand still needs.
TEST_F(MachineTest, DepositPaysTheStepsTheWalletCoversAndNeverPastThePrice) {
  const DepositCase cases[] = {
      {"350 from 10 bolts: 3, 3, 3, then the 1 the wallet has", 350, 0, 10, 4, {3, 6, 9, 10, 10}, 0, false},
      {"price 99: the step is 0", 99, 0, 50, 2, {0, 0, 0}, 50, false},
      {"1 remaining unlocks on the press, paying 1 of a 10 step", 1000, 999, 50, 0, {1000}, 49, true},
      {"the last 40-step is cut to the 10 left", 4000, 3990, 100, 0, {4000}, 90, true},
      {"a wallet's fraction is dropped at the first step", 350, 0, 10.6f, 1, {3, 6}, 4, false},
  };
  for (const DepositCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(3, c.wallet, {{6, c.price, c.paid0}});
    // Drill is the only locked hand, and locked hands come before unlocked ones, so it has to be
    // at the front for the press to pay into it.
    ASSERT_EQ(machine->currentHandEnum, HandEnums::Drill);
    const float price = static_cast<float>(c.price);
    machine->UpgradeButtonClicked(nullptr);
    // Read before any frame runs, so the first value is what the press alone paid.
    std::vector<float> seen{FrontData().amountSpendPrice};
    for (int f = 0; f < c.frames; ++f) {
      e->Step(kFrame);
      seen.push_back(HandData(HandEnums::Drill).amountSpendPrice);
    }
    EXPECT_EQ(seen, c.paidAfter);
    // In the fraction case 10.6 counts as 10, and two steps of 3 leave 4 rather than 4.6.
    EXPECT_FLOAT_EQ(data->boltCount, c.walletEnd);
    EXPECT_EQ(HandData(HandEnums::Drill).isUnlocked, c.unlocked);
    EXPECT_LE(HandData(HandEnums::Drill).amountSpendPrice, price);
    // The wallet's debit is the hand's credit, bolt for bolt.
    EXPECT_NEAR(-Booked(BoltAccount::Wallet), HandData(HandEnums::Drill).amountSpendPrice - c.paid0, 1e-3);
    // The hand's side of the same booking. The tolerance covers float amounts summed in the
    // ledger.
    EXPECT_NEAR(Ledger().BookedFor(BoltAccount::Hand, BoltCause::MachineDeposit), HandData(HandEnums::Drill).amountSpendPrice - c.paid0, 1e-3);
    ExpectBooksBalance(c.name);
    // Holds for the first case only, where 3 + 3 + 3 + 1 uses up the 10 bolts. Its extra frame,
    // with the paid amount still at 10, shows that the hold has ended.
    if (c.walletEnd == 0) {
      EXPECT_FALSE(machine->unlockBtnClicked) << "an empty wallet stops the deposit";
      EXPECT_LT(machine->touchUpTimer, 0.05f) << "reset when the wallet ran out";
    }
  }
}

// The machine read a wallet of 100 at Setup, then the gift raised the record to 600. Two steps of
// 10 must leave 580; paying from the earlier reading would leave 80 and lose the gift.
TEST_F(MachineTest, ADepositPaysFromTheWalletAsItIsAtThePress) {
  Start(3, 100, {{6, 1000, 0}});
  // A gift reaches the wallet after the machine read it.
  Ledger().Wallet(*data, 500, BoltCause::DroneGift);
  machine->UpgradeButtonClicked(nullptr);
  e->Step(kFrame);
  EXPECT_FLOAT_EQ(HandData(HandEnums::Drill).amountSpendPrice, 20);
  EXPECT_FLOAT_EQ(data->boltCount, 580) << "the gift is not written over by the machine's copy";
  // Ends the hold so that no further step is paid while the books are compared.
  machine->UpgradeButtonUp(nullptr);
  ExpectBooksBalance("after the release");
}

// --- Carousel ---------------------------------------------------------------------------------

TEST_F(MachineTest, TheCarouselOrdersHandsAndEightTurnsRestoreIt) {
  // Locked by remaining (Hook 100, Drill 300, Mace 300 -> Mace first on the tie? no: Mace is 5,
  // Drill 6: the catalogue order), then unlocked by price.
  Start(3, 0, {{9, 1000, 900}, {6, 1000, 700}, {5, 2000, 1700}, {8, 5000, 0}});
  // What is left to pay decides the order: Hook 1000 - 900 = 100, Mace 2000 - 1700 = 300, Drill
  // 1000 - 700 = 300, Dragon 5000.
  const std::vector<HandEnums> want{HandEnums::Hook, HandEnums::Mace, HandEnums::Drill, HandEnums::Dragon};
  // The checks below index hands 0 to 7, so a shorter list has to stop the test here.
  ASSERT_GE(machine->MachineHands().size(), 8u);
  EXPECT_TRUE(std::equal(want.begin(), want.end(), machine->MachineHands().begin()));
  // Arms hold hands 0 and 1, and a hand on an arm is not offered on the carousel.
  for (HandEnums h : machine->MachineHands()) EXPECT_TRUE(h != HandEnums::Regular && h != HandEnums::Regular2);
  // The unlocked ones follow by price.
  for (size_t i = 5; i < machine->MachineHands().size(); ++i) {
    // Index 4 is the first unlocked hand, so starting at 5 compares unlocked hands only with each
    // other.
    EXPECT_LE(HandData(machine->MachineHands()[i - 1]).buyPrice, HandData(machine->MachineHands()[i]).buyPrice);
  }
  const std::vector<HandEnums> start = Slots();
  // A copy, so the expected order stays fixed while the machine turns.
  const auto hands = machine->MachineHands();
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "left" : "right");
    for (int turn = 1; turn <= 8; ++turn) {
      if (left) {
        machine->LeftButtonClicked(nullptr);
      } else {
        machine->RightButtonClicked(nullptr);
      }
      ASSERT_TRUE(machine->butonClicked);
      machine->RightButtonClicked(nullptr);  // refused while turning
      // Long enough for a turn to finish; until then butonClicked refuses the next one, as the
      // second press above shows.
      Step(0.35f);
      ASSERT_FALSE(machine->butonClicked);
      const int front = machine->currentBlendInd;
      // Left turns count down and C++ keeps the sign in a remainder, hence the added 8: after
      // three left turns, -3 % 8 is -3, plus 8 is 5. The eighth turn gives 0 either way.
      EXPECT_EQ(front, ((left ? -turn : turn) % 8 + 8) % 8);
      for (int s = 0; s < 8; ++s) {
        // The shorter way round the ring. For slot 7 with slot 1 in front the two ways are 6 and
        // 2, so it is a neighbour at distance 2 and shows its hand. Slots 3 or 4 steps away show
        // None, which leaves five filled.
        const int d = std::min((s - front + 8) % 8, (front - s + 8) % 8);
        EXPECT_EQ(machine->Slot(s)->currenHand, d <= 2 ? hands[static_cast<size_t>(s)] : HandEnums::None) << "slot " << s;
      }
      EXPECT_EQ(machine->currentHandEnum, hands[static_cast<size_t>(front)]);
    }
    EXPECT_EQ(Slots(), start);
  }
  // Turns wait while drone bolts flow and during the tutorial.
  machine->droneFill = true;
  machine->RightButtonClicked(nullptr);
  EXPECT_EQ(machine->currentBlendInd, 0);
  machine->droneFill = false;
  data->boltCount = 100000;  // the lesson runs only when the wallet can finish the front hand
  machine->MachineTutorial();
  // Without an active lesson the refusal checked next would prove nothing, so this one is an
  // assertion.
  ASSERT_TRUE(machine->isTutorialActive);
  machine->RightButtonClicked(nullptr);
  EXPECT_EQ(machine->currentBlendInd, 0);
}

// --- Equip ------------------------------------------------------------------------------------

TEST_F(MachineTest, EquipSwapsTheFrontHandWithTheArmsAndDoneWaitsForTheRecord) {
  Start(3, 0, {{6, 1000, 0}});
  // The market put Hook on the right arm during the level: the machine reads it at its step.
  data->rightHandId = 9;
  // Rereads the arms from the record. Hook must leave the list now that it is on the right arm,
  // along with Regular2, still on the left.
  machine->Setup();
  for (HandEnums h : machine->MachineHands()) EXPECT_TRUE(h != HandEnums::Hook && h != HandEnums::Regular2);
  // Turn to an unlocked hand (slot 1).
  machine->RightButtonClicked(nullptr);
  Step(0.35f);
  // Kept before the equip, because afterwards the front hand is the one that came off the arm.
  const HandEnums incoming = machine->currentHandEnum;
  ASSERT_TRUE(HandData(incoming).isUnlocked);
  machine->RightEquipButtonClicked(nullptr);
  EXPECT_TRUE(machine->equipIsEnabled);
  EXPECT_FALSE(machine->DoneAllowed()) << "Done waits for the equip's record write";
  EXPECT_EQ(data->rightHandId, 9) << "the record takes the hand 0.8 s later";
  EXPECT_EQ(machine->Slot(1)->currenHand, HandEnums::Hook) << "the arm's hand takes the front slot";
  // Just past the 0.8 s delay. The slot changed at the press, so for that time the carousel and
  // the record disagree, which is why Done is held back.
  Step(0.85f);
  EXPECT_EQ(data->rightHandId, static_cast<int>(incoming));
  // The equip ends after the record write, not with it; by now 1.35 s have passed since the press.
  Step(0.5f);
  EXPECT_FALSE(machine->equipIsEnabled);
  EXPECT_TRUE(machine->DoneAllowed());
  EXPECT_EQ(machine->currentHandEnum, HandEnums::Hook);
  const auto& hands = machine->MachineHands();
  // The list trades one hand for the other: the equipped hand is gone and Hook appears exactly
  // once, with no duplicate left behind.
  EXPECT_EQ(std::count(hands.begin(), hands.end(), incoming), 0);
  EXPECT_EQ(std::count(hands.begin(), hands.end(), HandEnums::Hook), 1);
  EXPECT_NE(data->rightHandId, data->leftHandId);
  // A locked front hand does not go onto an arm.
  while (machine->currentHandEnum != HandEnums::Drill) {
    // Each turn needs its own wait, since a press during a turn is ignored and the loop would make
    // no progress.
    machine->RightButtonClicked(nullptr);
    Step(0.35f);
  }
  machine->LeftEquipButtonClicked(nullptr);
  // Longer than the 0.8 s write delay, so a late write to the left arm would be seen too.
  Step(1.5f);
  EXPECT_EQ(data->leftHandId, 1);
}

// --- Buttons ----------------------------------------------------------------------------------

TEST_F(MachineTest, TheButtonsGatesDecideWhatAPressDoes) {
  // Each row sets the machine's state, presses one button and names which of three results may
  // follow. A row with all three false expects the press to do nothing.
  struct Row {
    const char* name;
    bool stop, golden, unlocked, equipRunning;
    float wallet;
    bool depositButton;  ///< else the right equip button
    bool deposits, offersB, equips;
  };
  const Row rows[] = {
      {"locked hand, bolts: deposit", false, false, false, false, 50, true, true, false, false},
      {"machine stopped", true, false, false, false, 50, true, false, false, false},
      {"empty wallet refused", false, false, false, false, 0, true, false, false, false},
      {"an equip running", false, false, false, true, 50, true, false, false, false},
      {"unlocked hand opens offer b", false, false, true, false, 50, true, false, true, false},
      {"golden hand: nothing", false, true, true, false, 50, true, false, false, false},
      {"equip a locked hand refused", false, false, false, false, 50, false, false, false, false},
      {"equip an unlocked hand", false, false, true, false, 50, false, false, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Start(3, r.wallet, {{6, 1000, 0}});
    // Changed after Setup, so Drill stays in front even when the row calls it unlocked. The press
    // therefore has to look at the record's current flags, not at the order of the carousel.
    HandData(HandEnums::Drill).isUnlocked = r.unlocked;
    HandData(HandEnums::Drill).isUpgraded = r.golden;
    game::MachineButtonClicker* b = r.depositButton ? Button("UpgradeButtonClicked", "UpgradeButtonUp", true)
                                                    : Button("RightEquipButtonClicked", "", false, true);
    e->Step(kFrame);  // the buttons start
    machine->stopButtonClick = r.stop;
    machine->equipIsEnabled = r.equipRunning;
    b->Press();
    // With a price of 1000 and 50 bolts, one accepted press pays 10; the amount starts at 0, so
    // anything above it means a deposit.
    EXPECT_EQ(HandData(HandEnums::Drill).amountSpendPrice > 0, r.deposits);
    EXPECT_EQ(panels["OfferB"]->ActiveSelf(), r.offersB);
    // The row may have set equipIsEnabled itself, so the flag counts as a result only when no
    // equip was running before the press.
    EXPECT_EQ(!r.equipRunning && machine->equipIsEnabled, r.equips);
    b->Release();
    // Holds for refused presses as well: a release never leaves a deposit running.
    EXPECT_FALSE(machine->unlockBtnClicked);
  }
}

// --- Tutorial and golden offers ----------------------------------------------------------------

TEST_F(MachineTest, LevelTwoTutorialUnlocksOnThePressAndLeavesNoDeadButtons) {
  // Half a bolt is missing, so the press's own step of 4 is enough to unlock. The 500 bolts matter
  // as well, because the lesson starts only when the wallet can finish the front hand.
  Start(2, 500, {{6, 400, 399.5f}});
  hub->currentLevelInd = 2;
  machine->MachineTutorial();
  EXPECT_TRUE(panels["TutorialUnlock"]->ActiveSelf());
  machine->RightEquipButtonClicked(nullptr);
  EXPECT_FALSE(machine->equipIsEnabled) << "equipping waits for the unlock";
  machine->UpgradeButtonClicked(nullptr);  // the first step unlocks
  EXPECT_TRUE(HandData(HandEnums::Drill).isUnlocked);
  // Section 2 is the equip step: deposits are refused from here on and an equip is accepted.
  EXPECT_EQ(machine->currentTutorialSection, 2);
  EXPECT_TRUE(panels["EquipItems"]->ActiveSelf());
  EXPECT_TRUE(machine->stopButtonClick);
  // The buttons are locked from the unlock on; this wait covers the change from the unlock panel
  // to the equip panel.
  Step(4.0f);
  EXPECT_FALSE(machine->stopButtonClick) << "the buttons come back after a press-step unlock";
  EXPECT_TRUE(panels["TutorialEquip"]->ActiveSelf());
  EXPECT_FALSE(panels["OfferA"]->ActiveSelf()) << "no golden offer on level 2";
  machine->UpgradeButtonClicked(nullptr);
  EXPECT_FALSE(machine->unlockBtnClicked) << "depositing is over in the equip step";
  machine->LeftEquipButtonClicked(nullptr);
  EXPECT_FALSE(machine->isTutorialActive);
  // The lesson ends at the press, but the arm's hand reaches the record only after the equip's
  // delay.
  Step(1.5f);
  EXPECT_EQ(data->leftHandId, static_cast<int>(HandEnums::Drill));
  ExpectBooksBalance("tutorial");
}

// The golden hand is given only for a video that was watched; having no ad, a failed ad or a
// refusal leaves the hand unlocked but not golden.
TEST_F(MachineTest, GoldenOfferAfterAnUnlockAboveLevelTwo) {
  struct Row {
    const char* ads;
    bool watch;
    bool golden;
  };
  const Row rows[] = {{economytest::kAdsReady, true, true},
                      {economytest::kAdsNone, true, false},
                      {economytest::kAdsFail, true, false},
                      {economytest::kAdsReady, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.ads) + (r.watch ? " watch" : " no thanks"));
    // 10 bolts are left and the step for a price of 1000 is 10, so a single press unlocks the
    // hand.
    Start(3, 500, {{6, 1000, 990}}, r.ads);
    hub->currentLevelInd = 3;
    machine->UpgradeButtonClicked(nullptr);
    ASSERT_TRUE(HandData(HandEnums::Drill).isUnlocked);
    Step(2.6f);
    ASSERT_TRUE(panels["OfferA"]->ActiveSelf());
    EXPECT_TRUE(machine->stopButtonClick);
    // Watch counts are kept by level number, so level 3 uses index 3. The list may still be too
    // short to have that entry, which counts as 0.
    const int watched = data->rewardedWatchCounts.size() > 3 ? data->rewardedWatchCounts[3] : 0;
    if (r.watch) {
      machine->GoldenHandAdClicked();
    } else {
      machine->GoldenHandNoThanksClicked();
    }
    Step(1.5f);
    EXPECT_EQ(HandData(HandEnums::Drill).isUpgraded, r.golden);
    EXPECT_EQ(data->rewardedWatchCounts[3], watched + (r.golden ? 1 : 0));
    // Closing the panel is checked for a finished video and for a refusal. After a missing or
    // failed ad this test checks only that nothing was granted.
    if (r.golden || !r.watch) {
      EXPECT_FALSE(panels["OfferA"]->ActiveSelf());
      EXPECT_FALSE(machine->stopButtonClick);
    }
  }
}

// Offer b is for a hand that is already unlocked, so no deposit comes first. The hand turns golden
// while the buttons are still locked, and they are released later.
TEST_F(MachineTest, GoldenOfferOnAnUnlockedHandMakesItGolden) {
  Start(3, 500, {});
  hub->currentLevelInd = 3;
  machine->RightButtonClicked(nullptr);
  Step(0.35f);
  machine->OpenGoldenHandMachineOffer();
  EXPECT_TRUE(panels["OfferB"]->ActiveSelf());
  machine->GoldenHandMachineAdClicked();
  Step(1.5f);
  EXPECT_TRUE(FrontData().isUpgraded);
  EXPECT_TRUE(machine->stopButtonClick);
  Step(4.5f);
  EXPECT_FALSE(machine->stopButtonClick);
}

// --- Golden drone -----------------------------------------------------------------------------

class MachineDroneTest : public MachineTest {
 protected:
  /// A drone template with `gifts` gift holders, each with a set of `bolts` bolts.
  engine::Object* DroneTemplate(int gifts, int bolts) {
    engine::Object* t = e->CreateObject("GoldenDroneMachine");
    auto* prop = t->AddComponent<game::GoldenDroneProp>();
    for (int g = 0; g < gifts; ++g) {
      engine::Object* holder = e->CreateObject("Gift" + std::to_string(g));
      holder->GetTransform().SetParent(&t->GetTransform(), false);
      holder->SetActive(false);
      prop->giftBoxHoldersInMachine.push_back(holder);
      // Pointers to the drone's own seven sets, so gift g fills set g on the component and not a
      // copy.
      std::vector<engine::Ref<game::BoltMove3D_Drone>>* sets[] = {&prop->boltPieces,  &prop->boltPieces1, &prop->boltPieces2,
                                                                 &prop->boltPieces3, &prop->boltPieces4, &prop->boltPieces5,
                                                                 &prop->boltPieces6};
      // The g < 7 test guards the array above: a holder past the seventh would get no bolts.
      for (int b = 0; b < bolts && g < 7; ++b) {
        engine::Object* bolt = e->CreateObject("Bolt");
        bolt->GetTransform().SetParent(&holder->GetTransform(), false);
        sets[g]->push_back(bolt->AddComponent<game::BoltMove3D_Drone>());
      }
    }
    t->SetActive(false);
    return t;
  }
  // Null until the machine has a drone, so callers check it or step past the arrival first.
  game::GoldenDroneProp* Drone() { return machine->goldenDrone ? machine->goldenDrone->GetComponent<game::GoldenDroneProp>() : nullptr; }
};

// The flag isOfferBig marks a part payment, not a large sum. A rest of 300 or 400 is offered
// whole; 1500 - 600 = 900 is offered as half, 450; a price of 2000 with nothing paid gives 400
// instead of half.
TEST_F(MachineDroneTest, TheOfferIsTheWholeRestOrAPart) {
  struct Row {
    int price;
    float paid;
    bool part;
    float offer;
  };
  const Row rows[] = {{1000, 700, false, 300}, {1000, 600, false, 400}, {1000, 0, true, 500},
                      {2000, 0, true, 400},    {1500, 600, true, 450},  {1599, 0, true, 799.5f}};
  Start(3, 0, {});
  for (const Row& r : rows) {
    machine->SetDroneText(r.price, r.paid);
    EXPECT_EQ(machine->isOfferBig, r.part) << r.price << "/" << r.paid;
    EXPECT_FLOAT_EQ(machine->offeredPrice, r.offer) << r.price << "/" << r.paid;
  }
}

TEST_F(MachineDroneTest, TheDroneOffersOnlyWhileAnOfferIsDue) {
  // Bomb has 300 left and Drill 1000, so Bomb is in front and one turn to the right brings Drill.
  Start(4, 0, {{6, 1000, 0}, {7, 1000, 700}});
  hub->currentLevelInd = 4;
  machine->ActivateDrone(DroneTemplate(7, 5));
  Step(1.6f);
  ASSERT_TRUE(machine->goldenDrone);
  // Front: Bomb (300 left): a whole payment.
  EXPECT_EQ(machine->currentHandEnum, HandEnums::Bomb);
  EXPECT_TRUE(machine->DroneOfferDue());
  EXPECT_TRUE(machine->droneDowned);
  // A part payment bought this visit: no second part offer, and the drone cannot be tapped.
  machine->isBigOfferBought = true;
  machine->RightButtonClicked(nullptr);  // Drill, 1000 left: part
  Step(0.35f);
  EXPECT_EQ(machine->currentHandEnum, HandEnums::Drill);
  EXPECT_FALSE(machine->DroneOfferDue());
  EXPECT_FALSE(machine->droneDowned);
  // The tap is tried on a drone that has no offer; the flag staying false shows that no video was
  // started.
  Drone()->GoldenDroneMachineClickOutSide();
  EXPECT_FALSE(Drone()->machineDroneClick);
  // Back to the whole payment: offered again.
  machine->LeftButtonClicked(nullptr);
  // Covers both the turn and the drone coming back down after it.
  Step(1.2f);
  EXPECT_TRUE(machine->droneDowned);
  // Every gift used: no more offers.
  machine->giftOpenIndex = 7;
  // The count was changed directly, so the drone has to be told to look at its offer again. Seven
  // equals the number of gift holders in the template.
  machine->ManageDrone();
  EXPECT_FALSE(machine->droneDowned);
  EXPECT_FALSE(machine->DroneOfferDue());
}

TEST_F(MachineDroneTest, LevelTwoHasNoDroneOffer) {
  Start(2, 0, {{6, 1000, 700}});
  hub->currentLevelInd = 2;
  machine->ActivateDrone(DroneTemplate(7, 5));
  Step(1.6f);
  ASSERT_TRUE(machine->goldenDrone);
  // The object exists on level 2, so code that looks for the drone finds one; a scale of 0 is what
  // hides it.
  EXPECT_FLOAT_EQ(machine->goldenDrone->GetTransform().LocalScale().x, 0.0f) << "present but not seen";
}

TEST_F(MachineDroneTest, TheCreditPaysTheOfferOverTheBoltsThatFly) {
  struct Row {
    const char* name;
    float paid0;
    int bolts;
    bool unlocks;
    float paidEnd;
  };
  // The offer is shared out over the bolts, so the total does not depend on their number: 500 over
  // 61 bolts is about 8.2 each, over 40 it is 12.5, and both end at 500 paid.
  const Row rows[] = {{"whole payment, 61 bolts", 700, 61, true, 1000},
                      {"part payment, 61 bolts", 0, 61, false, 500},
                      {"part payment over a set of 40", 0, 40, false, 500}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Start(4, 30, {{6, 1000, r.paid0}});
    hub->currentLevelInd = 4;
    // Must come before the credit begins, as it sets the offered sum that the bolts carry: 300
    // with 700 paid, 500 with nothing paid.
    machine->SetDroneText(1000, r.paid0);
    machine->BeginDroneCredit(r.bolts);
    EXPECT_TRUE(machine->droneFill);
    EXPECT_FALSE(machine->DoneAllowed());
    // One call stands for one bolt arriving. The number of calls has to match the count given to
    // BeginDroneCredit, or the offer is not paid in full.
    for (int i = 0; i < r.bolts; ++i) machine->UpdateBoltThenMoveBoltDrone();
    EXPECT_NEAR(HandData(HandEnums::Drill).amountSpendPrice, r.paidEnd, 0.05);
    EXPECT_EQ(HandData(HandEnums::Drill).isUnlocked, r.unlocks);
    EXPECT_FLOAT_EQ(data->boltCount, 30) << "the drone's bolts cost the wallet nothing";
    // A part payment ends the flow with its last bolt. When the hand unlocks, the flag's state at
    // this moment is not checked.
    if (!r.unlocks) {
      EXPECT_FALSE(machine->droneFill);
    }
    ExpectBooksBalance(r.name);
  }
}

TEST_F(MachineDroneTest, TheMachineDroneOfferOverTheAdOutcomes) {
  struct Row {
    const char* ads;
    bool rewarded;
  };
  // A video whose close arrives before its reward still counts as watched; one closed early does
  // not.
  const Row rows[] = {{economytest::kAdsReady, true},
                      {economytest::kAdsCloseFirst, true},
                      {economytest::kAdsNone, false},
                      {economytest::kAdsFail, false},
                      {economytest::kAdsEarly, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ads);
    Start(4, 0, {{6, 1000, 700}}, r.ads);
    hub->currentLevelInd = 4;
    data->rewardedWatchCounts.clear();  // grows as needed
    machine->ActivateDrone(DroneTemplate(7, 61));
    Step(1.6f);
    game::GoldenDroneProp* drone = Drone();
    ASSERT_NE(drone, nullptr);
    drone->GoldenDroneMachineClickOutSide();
    // Compared as std::string, so the text decides and not the pointer. The other outcomes still
    // hold the flag right after the tap, which is what blocks the strike and the second tap below.
    EXPECT_EQ(drone->machineDroneClick, r.ads != std::string(economytest::kAdsNone)) << "cleared at once when not ready";
    drone->GoldDroneMachineTrigger();  // a strike while the offer runs starts nothing
    drone->GoldenDroneMachineClickOutSide();
    // The video, its callbacks' 0.6 s, and the reward routine (in scaled time).
    for (int i = 0; i < 60 * 12; ++i) e->Step(kFrame);
    EXPECT_FLOAT_EQ(e->TimeScale(), 1.0f);
    // Three attempts were made on one drone, and still one gift is opened and one view counted.
    EXPECT_EQ(machine->giftOpenIndex, r.rewarded ? 1 : 0) << "one reward per offer";
    EXPECT_EQ(data->rewardedWatchCounts.size() > 4 ? data->rewardedWatchCounts[4] : 0, r.rewarded ? 1 : 0);
    if (!r.rewarded) {
      EXPECT_FALSE(drone->machineDroneClick);
      EXPECT_FLOAT_EQ(HandData(HandEnums::Drill).amountSpendPrice, 700);
    }
    // Checked for every outcome, since a lock left behind would keep the player in the machine.
    EXPECT_FALSE(machine->lockDoneButton);
  }
}

TEST_F(MachineDroneTest, TheMachineDroneOfferActsOnEachOutcomeAfterItsWait) {
  // The outcome's events, the toast and the game's resumption come 0.6 s after the outcome
  // itself: the tap's pause holds until then.
  struct Row {
    const char* ads;
    const char* event;   ///< the outcome's event family
    float outcomeAt;     ///< seconds after the tap when the outcome arrives
    bool toast;
  };
  const Row rows[] = {{economytest::kAdsNone, "RewardedAdNotReady", 0, true},
                      {economytest::kAdsFail, "RewardedAdFailed", 0, true},
                      {economytest::kAdsEarly, "RewardedAdClosed", 0.5f, false},
                      {economytest::kAdsReady, "RewardedAdFinished", 0.5f, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ads);
    Start(4, 0, {{6, 1000, 700}}, r.ads);
    hub->currentLevelInd = 4;
    machine->ActivateDrone(DroneTemplate(7, 61));
    Step(1.6f);
    ASSERT_NE(Drone(), nullptr);
    // Each outcome is reported twice, once under its plain name and once with the place of the
    // offer added, and each must appear exactly once.
    const std::string suffixed = std::string(r.event) + "_GoldenDroneClickedMachine";
    Drone()->GoldenDroneMachineClickOutSide();
    // Stops 0.2 s short of the 0.6 s wait. For a closed video that is 0.5 + 0.4 = 0.9 s against
    // 1.1 s.
    Step(r.outcomeAt + 0.4f);
    EXPECT_EQ(Count(r.event), 0) << "not before the wait";
    EXPECT_EQ(Count(suffixed), 0);
    EXPECT_FLOAT_EQ(e->TimeScale(), 0.0f) << "still paused";
    EXPECT_FALSE(ui->importantMessageInfo->ActiveSelf());
    // Now 0.7 s after the outcome, just past the wait. Game time stood at 0 until then, so the
    // wait cannot be counted in scaled time.
    Step(0.3f);
    EXPECT_EQ(Count(r.event), 1);
    EXPECT_EQ(Count(suffixed), 1);
    EXPECT_FLOAT_EQ(e->TimeScale(), 1.0f);
    // The message is for a video that could not be shown; a player who closed it or watched it to
    // the end sees none.
    EXPECT_EQ(ui->importantMessageInfo->ActiveSelf(), r.toast);
  }
}

// --- In-level drone ---------------------------------------------------------------------------

TEST_F(MachineDroneTest, TheInLevelDroneGivesItsBoltsOncePerDrone) {
  // The wallet starts at 100 and one gift is 500, so 600 is right and a second gift would make it
  // 1100. The drone's component stands alone here and is called without a tap or a video.
  Start(4, 100, {});
  engine::Object* d = e->CreateObject("GoldenDrone");
  auto* prop = d->AddComponent<game::GoldenDroneProp>();
  prop->GoldenDroneAfterAd();
  prop->GoldenDroneAfterAd();  // a duplicated reward
  Step(2.2f);
  EXPECT_FLOAT_EQ(data->boltCount, 600);
  EXPECT_NEAR(Ledger().BookedFor(BoltAccount::Wallet, BoltCause::DroneGift), 500, 1e-3);
  ExpectBooksBalance("in-level drone");
  // Waits again so that a second gift arriving late from the repeated call would also be caught.
  Step(2.0f);
  EXPECT_FLOAT_EQ(data->boltCount, 600);
}

}  // namespace
