#include "app/autoplay/ScreenButtons.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace autoplay {

namespace {

// The object a click at the hit graphic goes to: the first one up its parents with a live
// click handler, as the interface's own pass looks for it.
engine::Object* ClickTargetAbove(engine::Object* from) {
  for (engine::Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
    for (engine::Component* c : t->GetObject().GetComponents<engine::Component>()) {
      if (c->IsActiveAndEnabled() && engine::ComponentCast<engine::ui::PointerClickHandler>(c)) return &t->GetObject();
    }
  }
  return nullptr;
}

// The last scan, kept while the interface's version stands still: the finger asks every
// frame, the interface changes far less often.
struct ShownButtonsMemo {
  bool valid = false;
  uint64_t version = 0;
  std::vector<ShownButton> buttons;
};

std::vector<ShownButton> Scan(engine::Engine& engine) {
  std::vector<ShownButton> out;
  const auto& screen = engine.Service<engine::Screen>();
  const auto& ui = engine.Service<engine::ui::UiEventSystem>();
  for (engine::ui::Button* b : engine.FindObjectsOfType<engine::ui::Button>()) {
    if (!b->IsAlive() || !b->IsInteractable()) continue;
    auto* rect = b->GetObject().GetComponent<engine::ui::RectTransform>();
    if (!rect) continue;
    const engine::Vec2 at = rect->ScreenRect().Center();
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(screen.Width()) || at.y >= static_cast<float>(screen.Height())) continue;
    engine::ui::Graphic* hit = ui.Raycast(at);
    if (!hit || ClickTargetAbove(&hit->GetObject()) != &b->GetObject()) continue;
    out.push_back({b, engine::ui::PathOf(b->GetObject()), at});
  }
  std::sort(out.begin(), out.end(), [](const ShownButton& a, const ShownButton& b) { return a.path < b.path; });
  return out;
}

}  // namespace

bool PathEndsWith(const std::string& path, const std::string& suffix) {
  if (suffix.size() > path.size()) return false;
  if (path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

std::vector<ShownButton> ShownButtons(engine::Engine& engine) {
  auto& memo = engine.Service<ShownButtonsMemo>();
  const auto& ui = engine.Service<engine::ui::UiEventSystem>();
  if (!memo.valid || memo.version != ui.Version()) {
    memo.buttons = Scan(engine);
    // Read after the scan: a scan that lays something out counts as a change, and the next
    // call scans again.
    memo.version = ui.Version();
    memo.valid = true;
  }
  return memo.buttons;
}

}  // namespace autoplay
