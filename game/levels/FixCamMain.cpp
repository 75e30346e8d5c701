/*
 * Widens or narrows the main camera's field of view once at start, by a factor looked up from the
 * screen's aspect.
 */
#include "game/levels/FixCamMain.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

namespace {
struct Row {
  float atLeast;
  float value;
};
// Thresholds must stay in descending order because the first match wins: 0.76 misses 0.77 and
// takes 0.82 from the 0.75 row.
constexpr Row kRows[] = {
    {0.8f, 0.85f}, {0.77f, 0.83f}, {0.75f, 0.82f}, {0.73f, 0.78f}, {0.7f, 0.75f}, {0.68f, 0.73f}, {0.65f, 0.7f},
    {0.63f, 0.67f}, {0.6f, 0.65f}, {0.58f, 0.63f}, {0.55f, 0.6f},  {0.5f, 0.53f},  {0.45f, 0.5f},
};
constexpr float kOtherwise = 0.48f;
}  // namespace

float FixCamMain::TableValue(float aspect) {
  for (const Row& r : kRows) {
    if (aspect >= r.atLeast) return r.value;
  }
  return kOtherwise;
}

void FixCamMain::Start() {
  engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (!camera) {
    Log().Error("FixCamMain: there is no main camera to fit");
    return;
  }
  const float a = GetEngine().Service<engine::Screen>().Aspect();
  // An aspect of 0.5 gives 0.53 / 0.5, a view 1.06 times as large. The factor multiplies the
  // current value, so a second run would compound it.
  camera->fieldOfView *= TableValue(a) / a;
}

}  // namespace game
