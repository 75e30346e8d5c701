#pragma once
// One turret model at a turret point. This holds what the path calls today; aiming and
// shooting arrive with the turrets.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class TurretController : public engine::Component {
  ENGINE_COMPONENT(TurretController)
 public:
  /// Pooled hit explosions, shown one after another where a bullet or beam hits a robot.
  std::vector<engine::Ref<engine::Object>> hitExplosionList;
  int explosionIndex = 0;

  void Fields(engine::FieldVisitor& v) override { v.Field("hitExplosionList", hitExplosionList); }

  /// A robot's body part was hit at `position`: the next pooled explosion is placed there and
  /// switched on (the pool wraps round).
  void PlayExplosionFx(engine::Vec3 position);
  /// The player chose this turret: it starts shooting.
  void TurretShootActive();
  /// The wave is over: shooting stops.
  void StopTurret();
  /// The turret has sunk out of sight: it goes away (at the end of the frame).
  void DestroyMe();
};

}  // namespace game
