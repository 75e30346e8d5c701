#pragma once
// A player's finger on the interface: a press on the centre of a shown element and its release
// in the next frame, through the engine's picking, so whatever is drawn on top there takes it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace gametest {

/// Whether a press at the centre of `o` would land on it (or on something below it in the
/// hierarchy): fails, naming what lies on top, when it is hidden or covered.
inline ::testing::AssertionResult Reachable(engine::Engine& e, engine::Object& o) {
  const std::string path = engine::ui::PathOf(o);
  if (!o.ActiveInHierarchy()) return ::testing::AssertionFailure() << path << " is not shown";
  auto* rect = o.GetComponent<engine::ui::RectTransform>();
  if (!rect) return ::testing::AssertionFailure() << path << " has no place on the screen";
  e.Service<engine::ui::UiEventSystem>().LayoutPass();
  engine::ui::Graphic* hit = e.Service<engine::ui::UiEventSystem>().Raycast(rect->ScreenRect().Center());
  for (engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
    if (&t->GetObject() == &o) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "a press on " << path << " lands on "
                                       << (hit ? engine::ui::PathOf(hit->GetObject()) : std::string("nothing"));
}

inline ::testing::AssertionResult Reachable(engine::Engine& e, std::string_view path) {
  engine::Object* o = engine::ui::FindByPath(e, path);
  if (!o) return ::testing::AssertionFailure() << "no object " << path;
  return Reachable(e, *o);
}

/// A tap on `o` as a player makes it: down in one frame, up in the next, at its centre.
/// Fails without pressing when it cannot be reached (see Reachable).
inline ::testing::AssertionResult Tap(engine::Engine& e, engine::Object& o, float frame = 1.0f / 60.0f) {
  ::testing::AssertionResult reachable = Reachable(e, o);
  if (!reachable) return reachable;
  const engine::Vec2 at = o.GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
  auto& input = e.Service<engine::Input>();
  input.Feed(engine::InputEvent::Press(at));
  e.Step(frame);
  input.Feed(engine::InputEvent::Release(at));
  e.Step(frame);
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Tap(engine::Engine& e, std::string_view path, float frame = 1.0f / 60.0f) {
  engine::Object* o = engine::ui::FindByPath(e, path);
  if (!o) return ::testing::AssertionFailure() << "no object " << path;
  return Tap(e, *o, frame);
}

/// Whether every graphic at or under `above` is drawn after (on top of) every shown graphic
/// at or under `below`.
inline bool DrawnAbove(engine::Engine& e, std::string_view above, std::string_view below) {
  int top = -1, under = -1, i = 0;
  for (engine::ui::Graphic* g : e.Service<engine::ui::UiEventSystem>().GraphicsInDrawOrder()) {
    const std::string p = engine::ui::PathOf(g->GetObject());
    if (p.rfind(above, 0) == 0 && top < 0) top = i;
    if (p.rfind(below, 0) == 0 && g->GetObject().ActiveInHierarchy()) under = i;
    ++i;
  }
  return top >= 0 && top > under;
}

}  // namespace gametest
