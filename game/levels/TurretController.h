#pragma once
// One turret model at a turret point. This holds what the path calls today; aiming and
// shooting arrive with the turrets.

#include "engine/Component.h"

namespace game {

class TurretController : public engine::Component {
  ENGINE_COMPONENT(TurretController)
 public:
  /// The player chose this turret: it starts shooting.
  void TurretShootActive();
  /// The wave is over: shooting stops.
  void StopTurret();
  /// The turret has sunk out of sight: it goes away (at the end of the frame).
  void DestroyMe();
};

}  // namespace game
