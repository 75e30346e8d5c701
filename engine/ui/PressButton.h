#pragma once
// Test and script helpers: press interface buttons by object path.

#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Engine;
}

namespace engine::ui {

/// Clicks the Button on the object at `path` (see FindByPath: "Canvas/Panel/NextButton"),
/// exactly as a real click would run it. Returns false, with a logged error naming the path and
/// the reason, when there is no such live object, it is inactive, it has no Button, the
/// button is disabled, or it (or an enclosing canvas group) is not interactable.
bool PressButton(Engine& engine, std::string_view path);

/// The screen point (pixels, bottom-left origin) at the centre of the RectTransform at
/// `path`, where a simulated press lands on it; empty (and an error logged) when the object
/// or its RectTransform is missing.
std::optional<Vec2> ScreenCenterOf(Engine& engine, std::string_view path);

}  // namespace engine::ui
