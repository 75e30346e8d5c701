#include "game/levels/Barrow.h"

#include "engine/Log.h"

namespace game {

// Until the props exist, each entry point leaves a line in the log so a run shows it was reached.
void Barrow::CollectKey() { Log().Info("Barrow: CollectKey"); }
void Barrow::BoltChestOpening() { Log().Info("Barrow: BoltChestOpening"); }
void Barrow::HitObject(bool isLeftArm) { Log().Info(isLeftArm ? "Barrow: HitObject (left)" : "Barrow: HitObject (right)"); }
void Barrow::GoldenDroneTrigger() { Log().Info("Barrow: GoldenDroneTrigger"); }
void Barrow::GoldenDroneMachineClickOutSide() { Log().Info("Barrow: GoldenDroneMachineClickOutSide"); }

}  // namespace game
