/*
 * Switches the toast's object off on the HideToast animation event and declines others.
 */
#include "game/screens/ToastAnimEvent.h"

#include "engine/Object.h"

namespace game {

bool ToastAnimEvent::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName != "HideToast") return false;
  GetObject().SetActive(false);
  return true;
}

}  // namespace game
