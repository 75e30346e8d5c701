#pragma once
// The interface's component types, for the content registry.

namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

/// Registers RectTransform, Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster, Image, Text,
/// Button and ScrollRect under their designer names.
void RegisterUiTypes(ComponentRegistry& registry);

}  // namespace engine::ui
