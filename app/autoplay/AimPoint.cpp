#include "app/autoplay/AimPoint.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/levels/Barrow.h"
#include "game/levels/PlayerPoints.h"
#include "game/levels/PointControl.h"
#include "game/levels/TurretController.h"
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

// The nearest of the offered world points that is on the screen.
struct Nearest {
  engine::Camera& camera;
  engine::Vec2 screenSize;
  engine::Vec3 eye = camera.GetObject().GetTransform().Position();
  std::optional<engine::Vec2> best;
  engine::Vec3 bestWorld;
  float bestDistance = std::numeric_limits<float>::infinity();

  void Offer(engine::Vec3 world) {
    const float distance = (world - eye).Magnitude();
    if (!(distance < bestDistance)) return;
    const engine::Vec3 s = camera.WorldToScreenPoint(world);
    if (!(s.z > 0) || s.x < 0 || s.y < 0 || s.x >= screenSize.x || s.y >= screenSize.y) return;
    bestDistance = distance;
    best = engine::Vec2{s.x, s.y};
    bestWorld = world;
  }
};

std::optional<Nearest> OnScreen(engine::Engine& engine) {
  engine::Camera* camera = engine::Camera::Main(engine);
  if (!camera) return std::nullopt;
  const auto& screen = engine.Service<engine::Screen>();
  return Nearest{*camera, {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())}};
}

void OfferRobots(engine::Engine& engine, Nearest& nearest) {
  for (game::EnemyInfoNew* robot : engine.FindObjectsOfType<game::EnemyInfoNew>()) {
    if (!robot->IsAlive() || robot->isDead || robot->deadFunctionExecuted || !robot->GetObject().ActiveInHierarchy()) continue;
    nearest.Offer(BodyOf(*robot));
  }
}

// A player standing at a closed door punches its button: there the hands strike no robot (the
// next wave may already show behind the door), and on the walk they strike no prop, so only the
// door of the point the player stands at is worth a press.
void OfferDoors(engine::Engine& engine, Nearest& nearest) {
  game::PlayerPoints* path = game::PlayerPoints::Instance(engine);
  game::PointControl* point = path ? path->CurrentPoint() : nullptr;
  if (!point || !point->isDoor) return;
  for (game::Barrow* prop : engine.FindObjectsOfType<game::Barrow>()) {
    if (prop->Type() != game::BarrowType::Door || prop->isDoorOpen || !prop->GetObject().ActiveInHierarchy()) continue;
    const engine::Collider* button = prop->GetComponent<engine::Collider>();
    if (!button || !button->Enabled()) continue;
    nearest.Offer(prop->GetTransform().Position());
  }
}

}  // namespace

std::optional<engine::Vec2> AimPoint(engine::Engine& engine) {
  std::optional<Nearest> nearest = OnScreen(engine);
  if (!nearest) return std::nullopt;
  OfferDoors(engine, *nearest);
  if (!nearest->best) OfferRobots(engine, *nearest);
  return nearest->best;
}

std::optional<engine::Vec3> NearestRobotBody(engine::Engine& engine) {
  std::optional<Nearest> nearest = OnScreen(engine);
  if (!nearest) return std::nullopt;
  OfferRobots(engine, *nearest);
  if (!nearest->best) return std::nullopt;
  return nearest->bestWorld;
}

std::optional<engine::Vec2> TurretFingerFor(const game::TurretController& turret, engine::Vec3 target) {
  const engine::Object* barrel = turret.turretVertical.Get();
  const engine::Transform* base = turret.GetTransform().Parent();
  const engine::Camera* camera = turret.ortho.Get();
  if (!barrel || !base || !camera) return std::nullopt;
  // The yaw turns the turret about its base; the pitch tilts the barrel, a positive pitch down.
  const engine::Vec3 toward = base->InverseTransformDirection(target - barrel->GetTransform().Position());
  const float yaw = std::atan2(toward.x, toward.z) * engine::kRad2Deg;
  const float pitch = -std::atan2(toward.y, std::sqrt(toward.x * toward.x + toward.z * toward.z)) * engine::kRad2Deg;
  const engine::Vec3 from = turret.firstPos;
  const engine::Vec3 world{from.x + (yaw - turret.turretHorizontalStart) / game::TurretController::kYawPerUnit,
                           from.y + (-pitch - turret.turretVerticalStart) / game::TurretController::kPitchPerUnit, from.z};
  const engine::Vec3 at = camera->WorldToScreenPoint(world);
  return engine::Vec2{at.x, at.y};
}

}  // namespace autoplay
