/*
 * Shakes the camera through one routine per press, all writing the same transform. A counter
 * raised at each press and lowered as each routine ends tells the last one to restore the rest
 * position that Start recorded.
 */
#include "game/levels/MainCameraShake.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace game {

namespace {
constexpr float kSeconds = 0.2f;
constexpr float kMagnitude = 0.1f;

struct MainCameraShakeInstance {
  engine::Ref<MainCameraShake> mainCameraShake;
};
}  // namespace

MainCameraShake* MainCameraShake::Instance(engine::Engine& engine) {
  return engine.Service<MainCameraShakeInstance>().mainCameraShake.Get();
}

void MainCameraShake::Awake() { GetEngine().Service<MainCameraShakeInstance>().mainCameraShake = this; }

void MainCameraShake::Start() { originalPos = GetTransform().LocalPosition(); }

void MainCameraShake::Update() {
  if (GetEngine().Service<engine::Input>().GetMouseButtonDown(0)) {
    ++runningShakes_;
    StartRoutine(PressShake());
  }
}

engine::Routine MainCameraShake::PressShake() {
  // −1, 0 or 1 with equal chance, 0 read as 1: so 1 comes up twice as often as −1.
  auto side = [this] {
    const int s = Rng().Range(-1, 2);
    return s == 0 ? 1.0f : static_cast<float>(s);
  };
  engine::Transform& t = GetTransform();
  float elapsed = 0;
  while (elapsed < kSeconds) {
    const float sx = side();
    const float sy = side();
    // The offset is written outright, not added to the current position, so overlapping shakes
    // cannot make the camera drift; x and y each land on −0.1 or 0.1.
    t.SetLocalPosition({sx * kMagnitude, sy * kMagnitude, originalPos.z});
    elapsed += Time().deltaTime;
    co_await engine::NextFrame();
  }
  if (--runningShakes_ == 0) t.SetLocalPosition(originalPos);
}

}  // namespace game
