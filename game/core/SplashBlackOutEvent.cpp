/*
 * Forwards the "ActivateScene" animation event to the scene's SplashManager; the event counts as
 * handled even when no manager is found.
 */
#include "game/core/SplashBlackOutEvent.h"

#include "engine/Engine.h"
#include "game/core/SplashManager.h"

namespace game {

void SplashBlackOutEvent::ActivateScene() {
  if (auto* splash = GetEngine().FindObjectOfType<SplashManager>()) splash->ActivateScene();
}

bool SplashBlackOutEvent::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName != "ActivateScene") return false;
  ActivateScene();
  return true;
}

}  // namespace game
