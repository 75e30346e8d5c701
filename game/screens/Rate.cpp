#include "game/screens/Rate.h"

#include "engine/Engine.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

void Rate::Close() {
  GetObject().SetActive(false);
  if (auto* ui = GetEngine().FindObjectOfType<UIManagerGorvane>()) ui->CloseRateUIOperations();
}

bool Rate::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method != "Close") return false;
  Close();
  return true;
}

}  // namespace game
