#pragma once
// Pointer presses on 3D objects. A component whose object carries a collider, and that
// derives from this interface, hears the primary pointer's presses on that collider:
//
//   class MachineButtonClicker : public engine::Component, public engine::PointerTarget {
//     void OnPointerDown() override { ... }
//     void OnPointerUp() override { ... }
//   };
//
// The Input service finds the object under the pointer through its pick function (wired to
// a physics ray through the main camera). Calls go to the enabled components of that object,
// in component order, during frame step 1, before any Update.

namespace engine {

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  /// The primary pointer went down on this object's collider.
  virtual void OnPointerDown() {}
  /// Each later frame while that press is held (wherever the pointer is now).
  virtual void OnPointerDrag() {}
  /// The press that began on this object ended, wherever the pointer is now.
  virtual void OnPointerUp() {}
  /// Right after OnPointerUp, when the pointer was released over the same object.
  virtual void OnPointerUpAsButton() {}
};

}  // namespace engine
