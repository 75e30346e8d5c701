/*
 * Scales the field of view of the camera on this same object once at start, in inverse proportion
 * to the screen's aspect.
 */
#include "game/levels/FixCamPerspective.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

void FixCamPerspective::Start() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) {
    Log().Error("FixCamPerspective: '" + GetObject().Name() + "' has no camera to fit");
    return;
  }
  // An aspect of 0.45 gives a factor of 1.25.
  camera->fieldOfView *= kDesignAspect / GetEngine().Service<engine::Screen>().Aspect();
}

}  // namespace game
