/*
 * Carries the road toward the car, turns its depth into the bar's fill and ends the run when that
 * fill reaches 1. Update needs both the hub's RunGame and the flag set through
 * BonusCarManager::MoveStart.
 */
#include "game/bonus_car/BonusCarMovementController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "game/bonus_car/BonusCarManager.h"
#include "game/core/GameManager.h"
#include "game/levels/ManagerJX.h"

namespace game {

// At z −50 the fill is 0.475; a road still at positive z gives a negative product, which is held
// at 0.
float BonusCarMovementController::FillAt(float z) { return std::clamp(z * -kFillPerUnit, 0.0f, 1.0f); }

void BonusCarMovementController::Fields(engine::FieldVisitor& v) {
  v.Field("barFill", barFill);
  v.Field("isMovementStart", isMovementStart);
}

void BonusCarMovementController::Start() {
  gameManager = GameManager::Instance(GetEngine());
  if (!barFill) Log().Error("BonusCarMovementController: no barFill set; the distance bar stays empty");
  if (barFill) barFill->SetFillAmount(FillAt(GetTransform().Position().z));
}

void BonusCarMovementController::Update() {
  if (!gameManager) gameManager = GameManager::Instance(GetEngine());
  if (!gameManager || !gameManager->RunGame() || !isMovementStart) return;
  engine::Transform& t = GetTransform();
  const engine::Vec3 p = t.Position();
  const engine::Vec3 next = p + engine::Vec3{0, 0, -kSpeed} * Time().deltaTime;
  // With a 0.02 s frame, next lies 0.12 units back and the road moves 0.072.
  t.SetPosition(p + (next - p) * kFactor);
  const float fill = FillAt(t.Position().z);
  if (barFill) barFill->SetFillAmount(fill);
  if (fill < 1) return;
  isMovementStart = false;
  // isWin is never cleared here, so setting the movement going again at a full bar stops it
  // without a second win.
  if (isWin) return;
  isWin = true;
  Log().Info("BonusCarMovementController: the distance bar is full; the car run is won");
  gameManager->GameWin.Invoke();
  if (BonusCarManager* manager = BonusCarManager::Instance(GetEngine())) manager->GameWin();
  if (ManagerJX* builder = ManagerJX::Instance(GetEngine())) builder->WinAfterBonusLevel();
}

}  // namespace game
