/*
 * Turns a mouse press on this object's collider into a call on the hand machine. Update finds the
 * press by ray and remembers it in held_, Press and Release check the machine's state, and Run
 * picks the handler by its bound name. A press that began here ends with the mouse button,
 * wherever the pointer is by then.
 */
#include "game/meta/MachineButtonClicker.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEventSystem.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/VibrationController.h"
#include "game/meta/MachineController.h"

namespace game {

void MachineButtonClicker::Start() {
  if (!machineController) machineController = GetObject().GetComponentInParent<MachineController>();
  if (!skinnedMesh) skinnedMesh = GetComponent<engine::Renderer>();
}

void MachineButtonClicker::Update() {
  engine::Engine& e = GetEngine();
  const engine::Input& in = e.Service<engine::Input>();
  if (held_ && in.GetMouseButtonUp(0)) {
    held_ = false;
    Release();
    return;
  }
  if (!in.GetMouseButtonDown(0)) return;
  const engine::Vec3 at = in.MousePosition();
  if (const auto* ui = e.FindService<engine::ui::UiEventSystem>(); ui && ui->IsPointerOverUi({at.x, at.y})) return;
  engine::Camera* cam = engine::Camera::Main(e);
  if (!cam) return;
  auto hit = e.Service<engine::PhysicsWorld>().Raycast(cam->ScreenPointToRay(at), engine::kInfiniteDistance,
                                                       engine::kDefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore);
  // The hit has to be this very object, so of all the buttons testing the same click only the
  // struck one answers.
  if (!hit || hit->object != &GetObject()) return;
  held_ = true;
  Press();
}

MachineController* MachineButtonClicker::Machine() {
  if (!machineController) machineController = GetObject().GetComponentInParent<MachineController>();
  return machineController.Get();
}

void MachineButtonClicker::Press() {
  MachineController* m = Machine();
  if (!m || m->stopButtonClick) return;
  // This comes before the clickEvent check, so on an unlocked hand the deposit button opens the
  // golden offer even with no handler bound, and on a golden one it does nothing.
  if (isUnlockBtn) {
    if (m->IsUpgraded()) return;
    if (m->IsUnlocked()) {
      m->OpenGoldenHandMachineOffer();
      return;
    }
  }
  if (clickEvent.empty() || m->equipIsEnabled) return;
  // Depositing needs bolts and equipping needs an unlocked front hand; otherwise the press gives
  // only the warning sound and vibration.
  if ((isUnlockBtn && m->GetBoltCount() <= 0) || (isEquipBtn && !m->IsUnlocked())) {
    if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFX(5);
    if (VibrationController* v = VibrationController::instance(GetEngine())) v->Vibrate(engine::HapticPreset::Warning);
    return;
  }
  Run(clickEvent);
}

void MachineButtonClicker::Release() {
  MachineController* m = Machine();
  if (!m) return;
  // When a deposit has finished the hand while held, Unlock has already cleared the held state and
  // stopped the haptic, so the release handler is skipped.
  if (isUnlockBtn && (m->IsUnlocked() || m->IsUpgraded())) return;
  if (!clickEventUp.empty()) Run(clickEventUp);
}

void MachineButtonClicker::Run(const std::string& handler) {
  // m is not checked here: Press and Release call Run only after Machine() returned one.
  MachineController* m = Machine();
  engine::Renderer* mesh = skinnedMesh.Get();
  if (handler == "LeftButtonClicked") {
    m->LeftButtonClicked(mesh);
  } else if (handler == "RightButtonClicked") {
    m->RightButtonClicked(mesh);
  } else if (handler == "UpgradeButtonClicked") {
    m->UpgradeButtonClicked(mesh);
  } else if (handler == "UpgradeButtonUp") {
    m->UpgradeButtonUp(mesh);
  } else if (handler == "LeftEquipButtonClicked") {
    m->LeftEquipButtonClicked(mesh);
  } else if (handler == "RightEquipButtonClicked") {
    m->RightEquipButtonClicked(mesh);
  } else {
    Log().Error("MachineButtonClicker: " + GetObject().Name() + " is bound to an unknown handler \"" + handler + "\"");
  }
}

}  // namespace game
