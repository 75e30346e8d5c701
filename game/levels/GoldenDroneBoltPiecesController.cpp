/*
 * Pushes each rigid body under its object with a separately drawn force and schedules the object's
 * destruction in the same call.
 */
#include "game/levels/GoldenDroneBoltPiecesController.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody.h"

namespace game {

engine::Vec3 GoldenDroneBoltPiecesController::DrawForce(engine::Random& rng) {
  const float x = static_cast<float>(rng.Range(25, 50));
  const float y = static_cast<float>(rng.Range(1, 5));
  const float z = static_cast<float>(rng.Range(25, 50));
  // All three parts are positive, for example (30, 2, 45).
  return {x, y, z};
}

void GoldenDroneBoltPiecesController::StartForce() {
  for (engine::Rigidbody* body : GetObject().GetComponentsInChildren<engine::Rigidbody>()) body->AddForce(DrawForce(Rng()));
  GetEngine().Destroy(&GetObject(), kLife);
}

}  // namespace game
