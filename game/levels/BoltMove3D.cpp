/*
 * Flies a bolt in a straight line towards its target with a sideways swing added on x, then
 * reports the arrival to the machine and switches the object off. Move takes the start point and a
 * random swing, Update advances the flight each frame, and the virtual hooks let the drone's bolt
 * change the speed, swing, start and arrival while sharing the same path.
 */
#include "game/levels/BoltMove3D.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/levels/ManagerJX.h"
#include "game/meta/MachineController.h"

namespace game {

namespace {
constexpr float kLateLanding = 1.0f;  // seconds past the path's end before the bolt lands anyway
}

void BoltMove3D::Fields(engine::FieldVisitor& v) {
  v.Field("machineController", machineController);
  v.Field("target", target);
  v.Field("camera", camera);
  v.Field("curveX", curveX);
}

void BoltMove3D::Move() {
  if (!camera) camera = engine::Camera::Main(GetEngine());
  if (!managerJX) managerJX = ManagerJX::Instance(GetEngine());
  start = GetTransform().Position();
  angle = Rng().Range(SwingMin(), SwingMax());
  time = 0;
  OnMoveStarted();
  move = true;
}

void BoltMove3D::OnMoveStarted() { GetEngine().Tweens().Scale(GetTransform(), 3.0f, 1.0f).SetId("Scale"); }

void BoltMove3D::Update() {
  if (!move) return;
  time += Time().unscaledDeltaTime;
  const float t = time * Speed();
  const engine::Vec3 to = target ? target->GetTransform().Position() : start;
  pos = start + (to - start) * std::clamp(t, 0.0f, 1.0f);
  pos.x += curveX.Evaluate(t) * angle;
  GetTransform().SetPosition(pos);
  const float dx = pos.x - to.x;
  const float dy = pos.y - to.y;
  // Depth is left out of the reach test. At speed 1.4 the path ends after about 0.71 s and the
  // late landing comes at t = 2.4, about 1.71 s.
  if (std::sqrt(dx * dx + dy * dy) < 0.1f || t >= 1.0f + kLateLanding * Speed()) {
    time = 0;
    move = false;
    Arrived();
    GetObject().SetActive(false);
  }
}

void BoltMove3D::Arrived() {
  if (machineController) machineController->UpdateBoltThenMoveBolt();
  GetTransform().SetLocalScale({2, 2, 2});
  GetEngine().Tweens().Kill("Scale");  // the id is shared by every deposit bolt on purpose
}

void BoltMove3D_Drone::Arrived() {
  if (auto* machine = GetEngine().FindObjectOfType<MachineController>()) machine->UpdateBoltThenMoveBoltDrone();
}

}  // namespace game
