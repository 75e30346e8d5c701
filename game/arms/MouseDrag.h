#pragma once
// An older editing helper: drag an object under the mouse to move it within a small box.
// The mode is shared by every MouseDrag of the engine: W picks moving, E picks turning (which
// no longer does anything). A dragged object can be made the interface's selected object.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/input/PointerTarget.h"

namespace game {

class MouseDrag : public engine::Component, public engine::PointerTarget {
  ENGINE_COMPONENT(MouseDrag)
 public:
  static constexpr float kMinX = -1.38f, kMaxX = 0.92f, kMinY = 1.3f, kMaxY = 3;

  /// The shared mode: moving on by default, turning off.
  struct Mode {
    bool translate = true;
    bool rotate = false;
  };
  static Mode& SharedMode(engine::Engine& engine);
  /// The object a drag last made the interface's selected one, or null.
  static engine::Object* SelectedObject(engine::Engine& engine);

  bool InformEventSystem = true;  ///< a dragged object becomes the selected one
  bool deactivated = false;       ///< no dragging while set
  bool snapped = false;           ///< no dragging while set
  float Sensitivity = 10;         ///< kept for older data; not read

  void Fields(engine::FieldVisitor& v) override {
    v.Field("InformEventSystem", InformEventSystem);
    v.Field("deactivated", deactivated);
    v.Field("snapped", snapped);
    v.Field("Sensitivity", Sensitivity);
  }
  /// W and E switch the shared mode.
  void Update() override;
  void OnPointerDown() override;
  /// Moves the object to the mouse's world point at its own screen depth, clamped to the box.
  void OnPointerDrag() override;

 private:
  struct ModeSlot {
    Mode mode;
    engine::Ref<engine::Object> selected;
  };
  bool Active() const { return !deactivated && !snapped; }
};

}  // namespace game
