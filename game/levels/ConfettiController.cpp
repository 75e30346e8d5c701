/*
 * Looks up the two launcher rows under the object, then queues one delayed switch-on per launcher,
 * so each row lights up in sequence.
 */
#include "game/levels/ConfettiController.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void ConfettiController::Start() {
  engine::Transform& self = GetTransform();
  leftConfettiParent = self.GetChild(0) ? &self.GetChild(0)->GetObject() : nullptr;
  rightConfettiParent = self.GetChild(1) ? &self.GetChild(1)->GetObject() : nullptr;
  // Only a warning: the loop below skips a missing row and still fires the other.
  if (!leftConfettiParent || !rightConfettiParent) Log().Warning("ConfettiController: '" + GetObject().Name() + "' lacks a launcher row");
  for (const engine::Ref<engine::Object>& row : {leftConfettiParent, rightConfettiParent}) {
    if (!row) continue;
    engine::Transform& t = row->GetTransform();
    for (int j = 0; j < t.ChildCount(); ++j) {
      engine::Ref<engine::Object> launcher = &t.GetChild(j)->GetObject();
      // The delay counts from j, which restarts for each row, so launcher 2 on both sides comes on
      // at 0.6 s.
      GetEngine().Tweens().DelayedCall(this, kInterval * static_cast<float>(j), [launcher] {
        if (launcher) launcher->SetActive(true);
      });
    }
  }
}

}  // namespace game
