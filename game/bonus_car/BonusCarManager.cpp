/*
 * Turns an ordinary level scene into the car run and relays the run's start and end. Start swaps
 * arms, suns and cameras, finds the turret and subscribes to the hub's GameStart. MoveStart then
 * arms the road and shows the canvas, while GameWin silences the turret through its stopShot flag
 * and hides the canvas again.
 */
#include "game/bonus_car/BonusCarManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "game/bonus_car/BonusCarCameraController.h"
#include "game/bonus_car/BonusCarMovementController.h"
#include "game/bonus_car/BonusCarTurretController.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManagerNew.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void BonusCarManager::Fields(engine::FieldVisitor& v) {
  v.Field("bonusCanvas", bonusCanvas);
  v.Field("bonusLevelSun", bonusLevelSun);
  v.Field("bonusCarCameraController", bonusCarCameraController);
}

void BonusCarManager::Start() {
  auto& engine = GetEngine();
  objectManagerNew = ObjectManagerNew::Instance(engine);
  if (ObjectManagerNew* om = objectManagerNew.Get()) {
    Show(om->rightArmPivot, false);
    Show(om->leftArmPivot, false);
    Show(om->playerSun, false);
  } else {
    Log().Error("BonusCarManager: the level scene has no ObjectManagerNew; the arms stay shown");
  }
  Show(bonusLevelSun, true);
  // The view is the car's camera: the level scene's own main camera steps aside.
  if (game::BonusCarCameraController* own = bonusCarCameraController.Get()) {
    for (engine::Camera* cam : engine::Camera::AllCameras(engine)) {
      // The test compares objects, so the car's own camera stays on even if it carries the main
      // camera tag; cameras without that tag are left alone.
      if (&cam->GetObject() != &own->GetObject() && cam->GetObject().Tag() == engine::Camera::kMainCameraTag) cam->SetEnabled(false);
    }
  }
  bonusCarTurretController = GetObject().GetComponentInChildren<BonusCarTurretController>(true);
  if (!bonusCarTurretController) Log().Error("BonusCarManager: the car template has no BonusCarTurretController");
  if (!bonusCarCameraController) Log().Error("BonusCarManager: no bonusCarCameraController set; the car cannot start");
  gameManager_ = GameManager::Instance(engine);
  if (GameManager* hub = gameManager_.Get()) hub->GameStart.Add(this, [this] { LevelStarted(); });
}

void BonusCarManager::LevelStarted() {
  game::BonusCarCameraController* camera = bonusCarCameraController.Get();
  // In the usual order the start sequence has already run by now, and this return keeps it from
  // running twice.
  if (!camera || camera->IsStarted()) return;
  Log().Warning("BonusCarManager: the car run started without its start sequence; it runs now");
  camera->TurretBonusLevelStart();
}

void BonusCarManager::MoveStart() {
  // This only arms the road: its Update also waits for the hub's RunGame, so an early call moves
  // nothing yet.
  if (auto* road = BonusCarMovementController::Instance(GetEngine())) road->SetMovementStart(true);
  isMovementStart = true;
  Show(bonusCanvas, true);
}

void BonusCarManager::GameWin() {
  // Only the turret's Update tests stopShot, so its FixedUpdate still finishes turning to the last
  // aim.
  if (BonusCarTurretController* turret = bonusCarTurretController.Get()) turret->stopShot = true;
  Show(bonusCanvas, false);
}

}  // namespace game
