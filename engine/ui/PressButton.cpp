/*
 * Drives interface elements by path: both functions look the object up through FindByPath on each
 * call, and log an error instead of throwing when a step fails.
 */
#include "engine/ui/PressButton.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Returns false so that each check in PressButton can log and leave in one statement.
bool Refuse(Engine& engine, std::string_view path, const char* why) {
  engine.Log().Error("PressButton '" + std::string(path) + "': " + why);
  return false;
}

}  // namespace

bool PressButton(Engine& engine, std::string_view path) {
  Object* object = FindByPath(engine, path);
  if (!object) return Refuse(engine, path, "no live object at that path");
  // The checks run in order and only the first failure is logged; the null checks must stay ahead
  // of the calls that use the pointers.
  if (!object->ActiveInHierarchy()) return Refuse(engine, path, "the object is inactive");
  Button* button = object->GetComponent<Button>();
  if (!button) return Refuse(engine, path, "the object has no Button");
  if (!button->Enabled()) return Refuse(engine, path, "the Button is disabled");
  if (!button->Interactable()) return Refuse(engine, path, "the Button is not interactable");
  if (!CanvasGroup::InheritedInteractable(*object)) return Refuse(engine, path, "an enclosing canvas group is not interactable");
  button->Click();
  return true;
}

std::optional<Vec2> ScreenCenterOf(Engine& engine, std::string_view path) {
  Object* object = FindByPath(engine, path);
  if (!object) {
    engine.Log().Error("ScreenCenterOf '" + std::string(path) + "': no live object at that path");
    return std::nullopt;
  }
  RectTransform* rt = object->GetComponent<RectTransform>();
  if (!rt) {
    engine.Log().Error("ScreenCenterOf '" + std::string(path) + "': the object has no RectTransform");
    return std::nullopt;
  }
  auto c = rt->ScreenCorners();
  // Opposite corners, so the midpoint holds under rotation too: (100, 200) and (300, 260) give
  // (200, 230).
  return (c[0] + c[2]) * 0.5f;
}

}  // namespace engine::ui
