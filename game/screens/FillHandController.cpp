#include "game/screens/FillHandController.h"

#include "engine/Engine.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

void FillHandController::Fields(engine::FieldVisitor& v) {
  v.Field("uiManager", uiManager);
  v.Field("ernedBoltText", ernedBoltText);
}

UIManagerGorvane* FillHandController::Ui() {
  if (!uiManager) uiManager = GetObject().GetComponentInParent<UIManagerGorvane>();
  if (!uiManager) uiManager = GetEngine().FindObjectOfType<UIManagerGorvane>(true);
  return uiManager.Get();
}

void FillHandController::Open() {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  isOpen = true;
  GetObject().SetActive(true);
  if (!data) return;
  const int tally = data->collectedBoltCountInGame;
  if (ernedBoltText) ernedBoltText->SetText(std::to_string(tally));
  // Booked at once: a quit while the panel is up keeps the level's bolts.
  data->boltCount += static_cast<float>(tally);
  data->collectedBoltCountInGame = 0;
  ui->UpdateBoltCountText();
}

void FillHandController::UpdateFillUi(float boltFillPrice, int count) {
  filled += count > 0 ? boltFillPrice / static_cast<float>(count) : boltFillPrice;
}

void FillHandController::Continue() {
  if (isContinued_) return;
  isContinued_ = true;
  UIManagerGorvane* ui = Ui();
  GetObject().SetActive(false);
  isOpen = false;
  if (!ui) return;
  if (ui->fillHandControllerAfterBoss.Get() == this) {
    ui->ShowWorldMap();
  } else {
    ui->LevelCompletedFinish();
  }
}

bool FillHandController::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method == "Continue") {
    Continue();
    return true;
  }
  return false;
}

}  // namespace game
