/*
 * Fires one projectile copy per press of mouse button 1, since GetMouseButtonDown reports the
 * press and not the hold.
 */
#include "game/robots/ShootObject.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"

namespace game {

void ShootObject::Update() {
  if (GetEngine().Service<engine::Input>().GetMouseButtonDown(1)) Shoot();
}

engine::Rigidbody* ShootObject::Shoot() {
  if (!projectile) return nullptr;
  const engine::Transform& t = GetTransform();
  engine::Object* copy = GetEngine().Service<engine::Resources>().Instantiate(
      &projectile->GetObject(), t.Position() + t.Forward() * 1.5f, t.Rotation());
  if (!copy) return nullptr;
  auto* body = copy->GetComponent<engine::Rigidbody>();
  if (body) body->SetVelocity(t.Forward() * speed);
  // Null here means the copy has no body of its own to launch; the copy itself still stays in the
  // scene.
  return body;
}

}  // namespace game
