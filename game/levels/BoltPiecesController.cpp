/*
 * Scatters the pieces once at start, with a separate draw for each rigid body so that they fly
 * apart, while one timed destroy on the root clears them all together.
 */
#include "game/levels/BoltPiecesController.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Integer Range leaves out its upper bound, so z never reaches 0.
engine::Vec3 BoltPiecesController::DrawForce(engine::Random& rng) {
  const float x = static_cast<float>(rng.Range(-10, 10));
  const float y = static_cast<float>(rng.Range(-10, 20));
  const float z = static_cast<float>(rng.Range(-5, 0));
  return {x, y, z};
}

void BoltPiecesController::Start() {
  for (engine::Rigidbody* body : GetObject().GetComponentsInChildren<engine::Rigidbody>()) body->AddForce(DrawForce(Rng()));
  GetEngine().Destroy(&GetObject(), kLife);
}

}  // namespace game
