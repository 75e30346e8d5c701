/*
 * Plays a list of timed input events into the Input service. Each poll takes the events that have
 * come due, in list order, and turns them into press, release, move and key events, or into a quit
 * request to the engine. An action that names an object gets its screen point only at delivery, so
 * it hits the object where it is in that frame. One index records progress and moves on even when
 * an event is logged and skipped.
 */
#include "engine/input/ScriptInputSource.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Frame times add up in floats; an event due at 2.5 s must not wait a frame for 2.4999999.
constexpr double kDueSlack = 1e-6;
}  // namespace

ScriptInputSource::ScriptInputSource(Engine& engine, std::vector<InputScriptEvent> events, double startTime)
    : engine_(engine), events_(std::move(events)), startTime_(startTime) {}

void ScriptInputSource::Poll(Input& input, double unscaledTime) {
  // The loop stops at the first event that is not due, so the list must be in time order: with
  // times 1, 3, 2 the last one waits for the 3. With a start time of 10, an event at 2.5 is due
  // from 12.499999 on.
  while (next_ < events_.size() && events_[next_].time + startTime_ <= unscaledTime + kDueSlack) {
    // The index moves before delivery, so an event that fails is not tried again and still counts
    // in `Delivered()`.
    const InputScriptEvent e = events_[next_++];
    Deliver(input, e);
  }
}

Object* ScriptInputSource::FindByPath(Engine& engine, std::string_view path) {
  // "Menu/Panel/Ok" splits into "Menu" and "Panel/Ok". Without a slash, `substr(0, npos)` takes
  // the whole path and `rest` stays empty.
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  // Null means "try the next object": if two objects are named "Menu" and only the second has the
  // child, the second one is found.
  auto resolve = [&](Object* o) -> Object* {
    if (o->DestroyQueued() || o->Name() != first) return nullptr;
    if (rest.empty()) return o;
    Transform* t = o->GetTransform().Find(rest);
    return t ? &t->GetObject() : nullptr;
  };
  for (Object* root : engine.RootObjects()) {
    if (Object* o = resolve(root)) return o;
  }
  for (const auto& o : engine.Objects()) {
    if (Object* found = resolve(o.get())) return found;
  }
  return nullptr;
}

void ScriptInputSource::Deliver(Input& input, const InputScriptEvent& e) {
  auto fail = [&](const std::string& why) {
    engine_.Log().Error("Input script line " + std::to_string(e.line) + ": " + why + "; skipped");
  };
  Vec2 at = e.position;
  bool hasPoint = e.hasPosition;
  if (e.action == InputScriptAction::PressObject || e.action == InputScriptAction::TapObject) {
    Object* o = FindByPath(engine_, e.objectPath);
    if (!o) return fail("no object '" + e.objectPath + "'");
    if (!o->ActiveInHierarchy()) return fail("object '" + e.objectPath + "' is inactive");
    if (auto* rect = o->GetComponent<ui::RectTransform>()) {
      // An interface element: the centre of its rectangle on screen.
      at = rect->ScreenRect().Center();
    } else {
      Camera* cam = Camera::Main(engine_);
      if (!cam) return fail("no main camera to find '" + e.objectPath + "' on screen");
      const Vec3 s = cam->WorldToScreenPoint(o->GetTransform().Position());
      // Negated so that a NaN depth is refused along with zero and negative ones.
      if (!(s.z > 0)) return fail("object '" + e.objectPath + "' is behind the main camera");
      at = {s.x, s.y};
    }
    hasPoint = true;
  }
  // `at` and `hasPoint` are captured by reference, so the event carries the point as resolved
  // above, and a script line without a position is passed on as one.
  auto press = [&] {
    InputEvent down = InputEvent::Press(at);
    down.hasPosition = hasPoint;
    input.Feed(down);
  };
  auto release = [&] {
    InputEvent up = InputEvent::Release(at);
    up.hasPosition = hasPoint;
    input.Feed(up);
  };
  switch (e.action) {
    case InputScriptAction::Press:
    case InputScriptAction::PressObject:
      press();
      break;
    case InputScriptAction::Release:
      release();
      break;
    case InputScriptAction::Move:
      input.Feed(InputEvent::Move(at));
      break;
    case InputScriptAction::Tap:
    case InputScriptAction::TapObject:
      // Input holds the release back to the next frame, so the press is seen held once.
      press();
      release();
      break;
    case InputScriptAction::Key:
      input.Feed(InputEvent::KeyPress(e.key));
      input.Feed(InputEvent::KeyRelease(e.key));
      break;
    case InputScriptAction::KeyDown:
      input.Feed(InputEvent::KeyPress(e.key));
      break;
    case InputScriptAction::KeyUp:
      input.Feed(InputEvent::KeyRelease(e.key));
      break;
    case InputScriptAction::Quit:
      engine_.RequestQuit();
      break;
  }
}

}  // namespace engine
