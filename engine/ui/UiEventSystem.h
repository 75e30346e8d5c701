#pragma once
// The interface's frame pass, one per engine (`engine.Service<ui::UiEventSystem>()`; the first
// Canvas or GraphicRaycaster to wake makes it). In frame step 1, after the Input service has
// sampled the frame (system order kSystemOrder), it
//   1. lays out every root overlay canvas (its transform on the screen, then every
//      RectTransform below it, parents first), and
//   2. reads the primary pointer from the Input service (when there is one) and delivers
//      press, release, click and drag to the top-most raycast target under it (see
//      PointerDownHandler, PointerClickHandler, DragHandler).
//
// Top-most: the last graphic drawn (see Canvas: layers by sortingOrder, then hierarchy order,
// later siblings on top) among those whose raycastTarget is on, whose nearest canvas has an
// enabled GraphicRaycaster, whose enclosing canvas groups block raycasts, and whose rectangle
// holds the point. A graphic that is hit takes the press even when nothing handles it.
//
// Presses over the interface never reach the 3D world: the Input service picks 3D objects
// through its pick function before this pass runs, so whoever wires that function wraps it
// with FilterPick, which answers "nothing" wherever the interface is hit:
//   input.SetPickFunction(ui::UiEventSystem::FilterPick(engine, physicsPick));
// Game code that reads raw presses (Input::GetMouseButtonDown) asks PressTaken() or
// IsPointerOverUi() when a press on a control must not also act in the world.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/System.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {
class Component;
class Engine;
class Object;
}  // namespace engine

namespace engine::ui {

class Graphic;

class UiEventSystem : public System {
 public:
  /// Runs after the input service (which samples at a lower order).
  static constexpr int kSystemOrder = 100;

  /// One frame of the primary pointer, screen pixels with a bottom-left origin.
  struct PointerSample {
    Vec2 position;
    bool pressed = false;   // went down this frame
    bool held = false;      // is down this frame (from the frame it went down, not on the one it went up)
    bool released = false;  // went up this frame
  };

  explicit UiEventSystem(Engine& engine);
  ~UiEventSystem() override;
  UiEventSystem(const UiEventSystem&) = delete;
  UiEventSystem& operator=(const UiEventSystem&) = delete;

  void BeginFrame() override;

  /// `pick`, except that it answers null at points over an interface raycast target (and
  /// calls `pick` at all others). Safe to keep for the engine's whole life.
  static Input::PickFunction FilterPick(Engine& engine, Input::PickFunction pick);
  /// Lays out every root overlay canvas now.
  void LayoutPass();
  /// Delivers one frame of pointer input (what BeginFrame does with the Input service's state).
  void ProcessPointer(const PointerSample& sample);

  /// Every graphic drawn this frame, in drawing order (first drawn first).
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  /// The top-most raycast target at `screen`; null when the point is over no interface.
  Graphic* Raycast(Vec2 screen) const;
  /// The pointer (as last processed) is over an interface raycast target.
  bool IsPointerOverUi() const;
  /// `screen` is over an interface raycast target now.
  bool IsPointerOverUi(Vec2 screen) const { return Raycast(screen) != nullptr; }
  /// The press of the current frame went to the interface (false on frames without a press).
  bool PressTaken() const;
  /// A press that the interface took is still held (its release belongs to the interface too).
  bool IsPressHeldByUi() const { return pressActive_ && pressWasUi_; }
  /// The pointer state handlers see.
  const PointerEventData& Pointer() const { return event_; }

  /// What the drawing side needs: every drawn graphic, in drawing order.
  std::vector<UiDrawItem> BuildDrawList() const;

  /// Grows whenever what the interface shows, where, or what the pointer can reach there may
  /// have changed: an element moved, reshaped, renamed or re-laid out, a component of an
  /// element switched on or off, a control's state set. Unchanged, every hit test and every
  /// screen rectangle answers as it did, so scans of the interface can be kept until it grows.
  uint64_t Version() const { return version_; }
  /// Makes Version grow (elements and controls call it as they change).
  void NoteChange() { ++version_; }
  /// NoteChange on the interface of `changed`'s engine, when it has one.
  static void NoteChange(const Component& changed);

  /// Pixels the pointer must move from the press before a drag begins.
  float dragThreshold = 10;

 private:
  void EndPress(Object* hitObject);
  /// The graphics in drawing order; only those the pointer can reach with `targetsOnly`.
  std::vector<Graphic*> Collect(bool targetsOnly) const;

  Engine& engine_;
  PointerEventData event_;
  Ref<Object> clickTarget_;
  Ref<Object> dragTarget_;
  bool pressActive_ = false;
  bool pressWasUi_ = false;
  bool hasPosition_ = false;
  uint64_t version_ = 1;
  int64_t pressFrame_ = -1;
  // IsPointerOverUi is answered lazily: most frames nobody asks.
  mutable int64_t overUiFrame_ = -1;
  mutable bool overUi_ = false;
};

}  // namespace engine::ui
