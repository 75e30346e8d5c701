#include "game/screens/UnlockPanelParent.h"

#include "engine/Engine.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

bool UnlockPanelParent::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method != "Continue") return false;
  if (unlockPanel) unlockPanel->SetActive(false);
  if (auto* ui = GetEngine().FindObjectOfType<UIManagerGorvane>()) ui->LevelCompletedFinish();
  return true;
}

}  // namespace game
