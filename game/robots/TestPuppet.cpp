/*
 * Replaces the body's whole velocity on each fixed step while the key is down, so sideways motion
 * is dropped too.
 */
#include "game/robots/TestPuppet.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void TestPuppet::FixedUpdate() {
  if (!GetEngine().Service<engine::Input>().GetKey(engine::Key::K)) return;
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vec3::Up() * 5.0f);
}

}  // namespace game
