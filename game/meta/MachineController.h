#pragma once
// The hand machine at the end of a level. This holds what the level's path reads and calls
// today; the machine's screens and carousel arrive with it.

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

  /// The golden drone arrives at the machine, made from `droneTemplate` (may be null).
  void ActivateDrone(engine::Object* droneTemplate);
  /// The machine's tutorial, run once on the level that introduces the machine.
  void MachineTutorial();

  void Fields(engine::FieldVisitor& v) override {
    v.Field("isGoldenDroneDown", isGoldenDroneDown);
    v.Field("isHandUnlocked", isHandUnlocked);
  }
};

}  // namespace game
