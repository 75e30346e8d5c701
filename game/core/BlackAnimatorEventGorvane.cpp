/*
 * Routes animation events by function name to the fade component: two names switch its loading
 * indicator, a third makes it load the remembered scene. An unbound fade or indicator turns the
 * call into a no-op.
 */
#include "game/core/BlackAnimatorEventGorvane.h"

namespace game {

void BlackAnimatorEventGorvane::ActivateLoadingIndicator() {
  if (black && black->loading) black->loading->SetActive(true);
}

void BlackAnimatorEventGorvane::DeActivateLoadingIndicator() {
  if (black && black->loading) black->loading->SetActive(false);
}

void BlackAnimatorEventGorvane::GoToScene() {
  if (black) black->GotoScene();
}

bool BlackAnimatorEventGorvane::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "ActivateLoadingIndicator") {
    ActivateLoadingIndicator();
  } else if (event.functionName == "DeActivateLoadingIndicator") {
    DeActivateLoadingIndicator();
  } else if (event.functionName == "GoToScene") {
    GoToScene();
  } else {
    // An unknown name is reported as unhandled; a known one returns true even when `black` is
    // unbound.
    return false;
  }
  return true;
}

}  // namespace game
