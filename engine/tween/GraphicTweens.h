#pragma once
// Tweens of rendering and interface values: material colours and alpha, a camera's
// orthographic size, image colours, alpha and fill, and canvas-group alpha. They are value
// tweens with the target's own getter and setter, named after what they move so that
// KillTarget(&thing) ends them.
//
// Lifetime: tweens of a component (camera, image, canvas group) are bound to it and end with
// it. A material is a shared asset: its tweens keep it alive and are bound to `owner` (the
// object or component the effect belongs to; null: they run until they end).

#include <memory>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager;
class Tracked;
class Material;
class Camera;
namespace ui {
class Image;
class CanvasGroup;
}  // namespace ui

namespace tweens {

Tween MaterialColor(TweenManager& tw, const Tracked* owner, std::shared_ptr<Material> material, Color to, float duration);
Tween MaterialFade(TweenManager& tw, const Tracked* owner, std::shared_ptr<Material> material, float toAlpha, float duration);
Tween OrthoSize(TweenManager& tw, Camera& camera, float to, float duration);
Tween ImageColor(TweenManager& tw, ui::Image& image, Color to, float duration);
Tween ImageFade(TweenManager& tw, ui::Image& image, float toAlpha, float duration);
Tween ImageFill(TweenManager& tw, ui::Image& image, float to, float duration);
Tween CanvasGroupFade(TweenManager& tw, ui::CanvasGroup& group, float toAlpha, float duration);

}  // namespace tweens
}  // namespace engine
