#pragma once
// The frame's input, per engine: `engine.Service<engine::Input>()`.
//
// Sampling: at frame step 1 (before fixed steps and Update) the sources are polled and the
// queued events are applied in order. Each button and key changes at most once per frame;
// an event that would change it a second time waits, with everything after it, for the next
// frame. So a press and its release never land in the same frame: every press is seen held
// for at least one frame, and the Down/Up edges of one frame are never contradictory.
// Everything read here stays the same for the whole frame.
//
// Positions are screen pixels with the origin at the bottom left, x right and y up (as
// Camera expects them). The primary pointer (button 0) is the finger; touches are derived
// from it: one touch while it is pressed, held, or released this frame.
//
// Presses on 3D objects: after sampling, a primary press asks the pick function for the
// object under the pointer and calls its PointerTarget components (see PointerTarget.h);
// the release goes to the object that was pressed, even if the pointer moved off it.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/System.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"

namespace engine {

class Engine;
class Object;

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3 };

struct Touch {
  int fingerId = 0;
  /// Screen pixels, bottom-left origin.
  Vec2 position;
  /// Pixels moved since the previous frame.
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Stationary;
};

class Input : public System {
 public:
  /// Runs before every other system's BeginFrame.
  static constexpr int kSystemOrder = -1000;
  static constexpr int kButtonCount = 3;
  using PickFunction = std::function<Object*(Vec2 screen)>;

  explicit Input(Engine& engine);
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  void BeginFrame() override;

  // --- Feeding.
  /// Queues `e` for the next frame's sampling.
  void Feed(const InputEvent& e);
  /// Adds a source polled every frame (owned by the Input service from now on).
  void AddSource(std::unique_ptr<InputSource> source);
  void ClearSources();
  /// How presses find the object under a screen point; null (the default) turns 3D presses off.
  void SetPickFunction(PickFunction pick) { pick_ = std::move(pick); }

  // --- Reading.
  /// The button went down this frame.
  bool GetMouseButtonDown(int button) const;
  /// The button is held (including the frame it went down, excluding the frame it went up).
  bool GetMouseButton(int button) const;
  /// The button was released this frame.
  bool GetMouseButtonUp(int button) const;
  /// The pointer in screen pixels (z is 0).
  Vec3 MousePosition() const { return {position_.x, position_.y, 0}; }
  int TouchCount() const;
  /// Touch `index` of TouchCount(); a default touch for other indices.
  Touch GetTouch(int index) const;

  bool GetKeyDown(Key key) const;
  bool GetKey(Key key) const;
  bool GetKeyUp(Key key) const;
  /// Some key or button went down this frame.
  bool AnyKeyDown() const;
  /// -1, 0 or 1 from the keys: "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W,
  /// down/up arrows). Unknown axis names read 0 (logged once).
  float GetAxisRaw(std::string_view axis) const;
  /// The same as GetAxisRaw: keys give no smoothing here.
  float GetAxis(std::string_view axis) const { return GetAxisRaw(axis); }

  /// The object the primary press is on, until its release has been delivered; else null.
  Object* PressedObject() const { return pressed_.Get(); }

 private:
  struct State {
    bool held = false, down = false, up = false;
  };
  static constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);
  const State* KeyState(Key key) const;
  void ApplyQueue();
  void DispatchPointerTargets();

  Engine& engine_;
  std::vector<InputEvent> queue_;
  std::vector<std::unique_ptr<InputSource>> sources_;
  PickFunction pick_;
  std::array<State, kButtonCount> buttons_{};
  std::array<State, kKeyCount> keys_{};
  Vec2 position_;
  Vec2 lastPosition_;
  Ref<Object> pressed_;
  mutable bool warnedAxis_ = false;
};

}  // namespace engine
