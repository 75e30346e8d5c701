/*
 * Handles a turn in two steps that may be frames apart: a press casts the camera ray and latches
 * isHitEnemy, and a release consumes the latch to flip orderIndex. Both steps pass the same
 * near-rest test on the arm references that Start copies from the registry.
 */
#include "game/arms/ArmOrderController.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/ObjectManagerNew.h"
#include "game/levels/Barrow.h"
#include "game/robots/EnemyPieceNew.h"

namespace game {

void ArmOrderController::Start() {
  if (ObjectManagerNew* om = ObjectManagerNew::Instance(GetEngine())) {
    rightArm = om->rightArm;
    leftArm = om->leftArm;
  }
}

// A missing arm counts as not near rest, so one present arm can still open the gate alone, and
// with neither arm no turn changes.
bool ArmOrderController::EitherArmNearRest() const {
  const bool right = rightArm && rightArm->GetTransform().LocalPosition().z < kNearRestZ;
  const bool left = leftArm && leftArm->GetTransform().LocalPosition().z < kNearRestZ;
  return right || left;
}

void ArmOrderController::Update() {
  engine::Engine& e = GetEngine();
  const engine::Input& in = e.Service<engine::Input>();
  const bool down = in.GetMouseButtonDown(0), up = in.GetMouseButtonUp(0);
  if (!down && !up) return;
  if (down && EitherArmNearRest()) {
    if (engine::Camera* cam = engine::Camera::Main(e)) {
      auto hit = e.Service<engine::PhysicsWorld>().Raycast(cam->ScreenPointToRay(in.MousePosition()), engine::kInfiniteDistance,
                                                           engine::kDefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore);
      if (hit && hit->object && (hit->object->GetComponent<EnemyPieceNew>() || hit->object->GetComponent<Barrow>())) {
        isHitEnemy = true;
      }
    }
  }
  // Tested after the press, so a press and release seen in one frame still count. The latch is
  // cleared only inside this gate.
  if (up && EitherArmNearRest()) {
    if (isHitEnemy) orderIndex = orderIndex == 0 ? 1 : 0;
    isHitEnemy = false;
  }
}

}  // namespace game
