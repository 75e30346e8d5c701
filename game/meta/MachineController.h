#pragma once
// The hand machine at the end of a level. This holds what the level's path reads and calls
// today; the machine's screens and carousel arrive with it.

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

class MachineController : public engine::Component {
  ENGINE_COMPONENT(MachineController)
 public:
  /// The machine's golden drone has come down onto the machine.
  bool isGoldenDroneDown = false;
  /// The machine's hand has been unlocked (taps belong to the machine screen then).
  bool isHandUnlocked = false;
  /// The machine is turning: the Done button waits.
  bool butonClicked = false;
  /// The golden drone's bolts are flowing into the machine: the Done button waits.
  bool droneFill = false;
  /// The machine holds the Done button (its own screens are up).
  bool lockDoneButton = false;
  /// Deposit and drone bolts that reached the machine (until the machine's screens book them).
  int depositedBolts = 0;
  int droneBolts = 0;
  /// Run when a payout flight has booked its last bolt (the machine refreshes its prices).
  static inline std::function<void()> updateBoltCountAction;

  /// A deposit bolt from the wallet reached the machine.
  void UpdateBoltThenMoveBolt() { ++depositedBolts; }
  /// A golden drone's bolt reached the machine.
  void UpdateBoltThenMoveBoltDrone() { ++droneBolts; }

  /// The golden drone arrives at the machine, made from `droneTemplate` (may be null).
  void ActivateDrone(engine::Object* droneTemplate);
  /// The machine's tutorial, run once on the level that introduces the machine.
  void MachineTutorial();

  void Fields(engine::FieldVisitor& v) override {
    v.Field("isGoldenDroneDown", isGoldenDroneDown);
    v.Field("isHandUnlocked", isHandUnlocked);
    v.Field("butonClicked", butonClicked);
    v.Field("droneFill", droneFill);
    v.Field("lockDoneButton", lockDoneButton);
  }
};

}  // namespace game
