/*
 * Turns queued events into per-frame button and key state, then tells the pressed object's
 * components about the primary pointer. BeginFrame clears the previous edges, lets the sources add
 * events, applies the queue and dispatches to pointer targets, in that order; the getters read the
 * resulting state. Events that cannot be applied yet stay in queue_ for the next frame. pressed_
 * links the frame of a press to its later drag and release frames.
 */
#include "engine/input/Input.h"

#include <bitset>

#include "engine/Engine.h"
#include "engine/input/PointerTarget.h"

namespace engine {

Input::Input(Engine& engine) : engine_(engine) { engine_.AddSystem(this, kSystemOrder); }

Input::~Input() { engine_.RemoveSystem(this); }

void Input::Feed(const InputEvent& e) { queue_.push_back(e); }

void Input::AddSource(std::unique_ptr<InputSource> source) {
  if (source) sources_.push_back(std::move(source));
}

void Input::ClearSources() { sources_.clear(); }

void Input::BeginFrame() {
  // Only the edges are cleared; held lasts until an opposite event arrives.
  for (auto& b : buttons_) b.down = b.up = false;
  for (auto& k : keys_) k.down = k.up = false;
  // Must be saved before ApplyQueue moves position_, since GetTouch reports the difference as the
  // frame's whole movement.
  lastPosition_ = position_;
  const double now = engine_.GetTime().unscaledTime;
  // A source may add another while polling; index, don't iterate.
  for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->Poll(*this, now);
  ApplyQueue();
  DispatchPointerTargets();
}

void Input::ApplyQueue() {
  std::bitset<kButtonCount> buttonChanged;
  std::bitset<kKeyCount> keyChanged;
  size_t i = 0;
  for (; i < queue_.size(); ++i) {
    const InputEvent& e = queue_[i];
    if (e.type == InputEventType::PointerMove) {
      position_ = e.position;
      continue;
    }
    if (e.type == InputEventType::PointerDown || e.type == InputEventType::PointerUp) {
      if (e.button < 0 || e.button >= kButtonCount) {
        engine_.Log().Warning("Input: pointer button " + std::to_string(e.button) + " is not supported; event dropped");
        continue;
      }
      const auto b = static_cast<size_t>(e.button);
      // Breaking, rather than skipping, keeps the event order. With down, up, move queued
      // together, the down is applied and the loop stops at i = 1, so the up and the move wait.
      // The test also comes before the position update, so a deferred release does not move the
      // pointer early.
      if (buttonChanged[b]) break;  // this button already changed this frame
      if (e.hasPosition) position_ = e.position;
      State& s = buttons_[b];
      const bool press = e.type == InputEventType::PointerDown;
      // The pointer has still moved to the event's position, and the button is not marked changed,
      // so a real change later in the queue can apply this frame.
      if (press == s.held) continue;  // a press while held, or a release while up: no edge
      s.held = press;
      (press ? s.down : s.up) = true;
      buttonChanged[b] = true;
      continue;
    }
    const auto k = static_cast<size_t>(e.key);
    if (e.key == Key::None || k >= kKeyCount) continue;
    if (keyChanged[k]) break;
    State& s = keys_[k];
    const bool press = e.type == InputEventType::KeyDown;
    if (press == s.held) continue;
    s.held = press;
    (press ? s.down : s.up) = true;
    keyChanged[k] = true;
  }
  // i counts the consumed events, dropped ones included; an event that caused a break sits at
  // index i and becomes the new front.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(i));
}

namespace {
template <class F>
void Deliver(Object& o, F call) {
  for (Component* c : o.GetComponents<Component>()) {
    // Tested right before each call, because an earlier component's callback can disable or
    // destroy a later one.
    if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    if (auto* t = dynamic_cast<PointerTarget*>(c)) call(*t);
  }
}
}  // namespace

void Input::DispatchPointerTargets() {
  const State& primary = buttons_[0];
  if (primary.down) {
    Object* hit = pick_ ? pick_(position_) : nullptr;
    // Stored even when null, so a press on empty space gives its drags and release no receiver,
    // wherever the pointer goes next.
    pressed_ = hit;
    if (hit) Deliver(*hit, [](PointerTarget& t) { t.OnPointerDown(); });
    return;
  }
  if (primary.held) {
    if (Object* p = pressed_.Get()) Deliver(*p, [](PointerTarget& t) { t.OnPointerDrag(); });
    return;
  }
  if (primary.up) {
    Object* p = pressed_.Get();
    pressed_.Reset();
    if (!p) return;
    Ref<Object> keep = p;
    Deliver(*p, [](PointerTarget& t) { t.OnPointerUp(); });
    // OnPointerUp may have destroyed the object; p must not be used after that, so the second pick
    // and call are skipped.
    if (!keep) return;
    Object* over = pick_ ? pick_(position_) : nullptr;
    if (over == p) Deliver(*p, [](PointerTarget& t) { t.OnPointerUpAsButton(); });
  }
}

bool Input::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kButtonCount && buttons_[static_cast<size_t>(button)].down;
}
bool Input::GetMouseButton(int button) const {
  return button >= 0 && button < kButtonCount && buttons_[static_cast<size_t>(button)].held;
}
bool Input::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kButtonCount && buttons_[static_cast<size_t>(button)].up;
}

int Input::TouchCount() const {
  const State& p = buttons_[0];
  // The release frame still counts as a touch, otherwise GetTouch could never report Ended.
  return p.held || p.up ? 1 : 0;
}

Touch Input::GetTouch(int index) const {
  Touch t;
  if (index != 0 || TouchCount() == 0) return t;
  const State& p = buttons_[0];
  t.position = position_;
  t.deltaPosition = position_ - lastPosition_;
  // The press edge is tested first, so a touch that also moved in its first frame reads Began
  // rather than Moved.
  if (p.down) {
    t.phase = TouchPhase::Began;
  } else if (p.up) {
    t.phase = TouchPhase::Ended;
  } else {
    t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  return t;
}

const Input::State* Input::KeyState(Key key) const {
  const auto k = static_cast<size_t>(key);
  return key == Key::None || k >= kKeyCount ? nullptr : &keys_[k];
}

bool Input::GetKeyDown(Key key) const {
  const State* s = KeyState(key);
  return s && s->down;
}
bool Input::GetKey(Key key) const {
  const State* s = KeyState(key);
  return s && s->held;
}
bool Input::GetKeyUp(Key key) const {
  const State* s = KeyState(key);
  return s && s->up;
}

bool Input::AnyKeyDown() const {
  for (const auto& k : keys_) {
    if (k.down) return true;
  }
  for (const auto& b : buttons_) {
    if (b.down) return true;
  }
  return false;
}

float Input::GetAxisRaw(std::string_view axis) const {
  auto side = [this](Key a, Key b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
  // Opposite sides cancel: D with A gives 1 - 1 = 0. D with the right arrow still gives 1, because
  // each side counts once.
  if (axis == "Horizontal") return side(Key::D, Key::RightArrow) - side(Key::A, Key::LeftArrow);
  if (axis == "Vertical") return side(Key::W, Key::UpArrow) - side(Key::S, Key::DownArrow);
  // One flag serves all names, so a second, different unknown axis is not logged.
  if (!warnedAxis_) {
    warnedAxis_ = true;
    engine_.Log().Warning("Input: unknown axis '" + std::string(axis) + "' reads 0");
  }
  return 0;
}

}  // namespace engine
