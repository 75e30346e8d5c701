#pragma once
// One 3D button of the hand machine. Its press and release events name the machine's
// handlers ("LeftButtonClicked", "UpgradeButtonClicked", ...; the scene's binding), and the
// machine's gates are kept here, before the handler runs.
//
// The button picks its own presses: a ray from the main camera that looks past trigger volumes
// (the player's body stands between the camera and the machine) and past presses on the
// interface.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Renderer.h"

namespace game {

class MachineController;

class MachineButtonClicker : public engine::Component {
  ENGINE_COMPONENT(MachineButtonClicker)
 public:
  engine::Ref<MachineController> machineController;  ///< found among the parents at start
  engine::Ref<engine::Renderer> skinnedMesh;         ///< its own mesh, passed to the handlers
  std::string clickEvent;    ///< the machine handler run on a press (empty: none bound)
  std::string clickEventUp;  ///< the machine handler run on the release (empty: none bound)
  bool isUnlockBtn = false;  ///< the deposit button
  bool isEquipBtn = false;

  /// The button was pressed: the machine's gates, then the bound handler.
  void Press();
  /// The press ended.
  void Release();

  void Fields(engine::FieldVisitor& v) override {
    v.Field("skinnedMesh", skinnedMesh);
    v.Field("clickEvent", clickEvent);
    v.Field("clickEventUp", clickEventUp);
    v.Field("isUnlockBtn", isUnlockBtn);
    v.Field("isEquipBtn", isEquipBtn);
  }
  void Start() override;
  void Update() override;

 private:
  bool held_ = false;  ///< pressed here and not yet released
  void Run(const std::string& handler);
  MachineController* Machine();
};

}  // namespace game
