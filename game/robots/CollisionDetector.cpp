#include "game/robots/CollisionDetector.h"

#include "engine/Object.h"
#include "engine/physics/Collision.h"
#include "game/robots/SlaveController.h"

namespace game {

// The layer is read again when the contact ends; an object that changed layer in between
// could unbalance the count, which SlaveController keeps from going negative.
void CollisionDetector::OnCollisionEnter(const engine::Collision& c) {
  if (!slaveController || !c.object || CheckIfLayerIsInLayerMask(c.object->Layer())) return;
  slaveController->ContactBegan();
}

void CollisionDetector::OnCollisionExit(const engine::Collision& c) {
  if (!slaveController || !c.object || CheckIfLayerIsInLayerMask(c.object->Layer())) return;
  slaveController->ContactEnded();
}

}  // namespace game
