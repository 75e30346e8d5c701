#include "app/autoplay/AimPoint.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/robots/EnemyInfoNew.h"

namespace autoplay {

namespace {

// The robot's body where a press picks it: its physical hips (the ragdoll's), else the hips'
// bone, else the robot's root.
engine::Vec3 BodyOf(game::EnemyInfoNew& robot) {
  if (engine::Rigidbody* hips = robot.hipsRigidBody.Get()) return hips->Position();
  if (engine::Object* hips = robot.hipsTransform.Get()) return hips->GetTransform().Position();
  return robot.GetObject().GetTransform().Position();
}

}  // namespace

std::optional<engine::Vec2> AimPoint(engine::Engine& engine) {
  engine::Camera* camera = engine::Camera::Main(engine);
  if (!camera) return std::nullopt;
  const engine::Vec3 eye = camera->GetObject().GetTransform().Position();
  const auto& screen = engine.Service<engine::Screen>();
  std::optional<engine::Vec2> best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (game::EnemyInfoNew* robot : engine.FindObjectsOfType<game::EnemyInfoNew>()) {
    if (!robot->IsAlive() || robot->isDead || robot->deadFunctionExecuted || !robot->GetObject().ActiveInHierarchy()) continue;
    const engine::Vec3 body = BodyOf(*robot);
    const float distance = (body - eye).Magnitude();
    if (!(distance < bestDistance)) continue;
    const engine::Vec3 s = camera->WorldToScreenPoint(body);
    if (!(s.z > 0) || s.x < 0 || s.y < 0 || s.x >= static_cast<float>(screen.Width()) || s.y >= static_cast<float>(screen.Height())) {
      continue;
    }
    bestDistance = distance;
    best = engine::Vec2{s.x, s.y};
  }
  return best;
}

}  // namespace autoplay
