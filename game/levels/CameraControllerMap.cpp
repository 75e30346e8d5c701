/*
 * Follows the target by closing a fixed share of the remaining gap each physics step, so the
 * camera slows as it nears.
 */
#include "game/levels/CameraControllerMap.h"

#include <algorithm>

#include "engine/Transform.h"

namespace game {

void CameraControllerMap::FixedUpdate() {
  if (!target) return;
  playerPos = target->GetTransform().Position() + offset;
  const float k = std::clamp(lerpTime, 0.0f, 1.0f);
  const engine::Vec3 at = GetTransform().Position();
  // With k 0.1, a gap of 10 shrinks to 9, then 8.1.
  GetTransform().SetPosition(at + (playerPos - at) * k);
}

}  // namespace game
