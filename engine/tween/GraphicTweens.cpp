#include "engine/tween/GraphicTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::tweens {

Tween MaterialColor(TweenManager& tw, const Tracked* owner, std::shared_ptr<Material> material, Color to, float duration) {
  Material* target = material.get();
  return tw
      .To<Color>(
          owner, [material] { return material ? material->GetColor() : Color{}; },
          [material](Color c) {
            if (material) material->SetColor(c);
          },
          to, duration)
      .SetTarget(target);
}

Tween MaterialFade(TweenManager& tw, const Tracked* owner, std::shared_ptr<Material> material, float toAlpha, float duration) {
  Material* target = material.get();
  return tw
      .ToAlpha(
          owner, [material] { return material ? material->GetColor() : Color{}; },
          [material](Color c) {
            if (material) material->SetColor(c);
          },
          toAlpha, duration)
      .SetTarget(target);
}

// Components are reached through handles: a tween outliving its target (destroyed in a
// callback of the same pass) must find nothing rather than freed memory.
Tween OrthoSize(TweenManager& tw, Camera& camera, float to, float duration) {
  Ref<Camera> c = &camera;
  return tw
      .To<float>(
          &camera, [c] { return c ? c->orthographicSize : 0.0f; },
          [c](float v) {
            if (c) c->orthographicSize = v;
          },
          to, duration)
      .SetTarget(&camera);
}

Tween ImageColor(TweenManager& tw, ui::Image& image, Color to, float duration) {
  Ref<ui::Image> i = &image;
  return tw
      .To<Color>(
          &image, [i] { return i ? i->GetColor() : Color{}; },
          [i](Color c) {
            if (i) i->SetColor(c);
          },
          to, duration)
      .SetTarget(&image);
}

Tween ImageFade(TweenManager& tw, ui::Image& image, float toAlpha, float duration) {
  Ref<ui::Image> i = &image;
  return tw
      .ToAlpha(
          &image, [i] { return i ? i->GetColor() : Color{}; },
          [i](Color c) {
            if (i) i->SetColor(c);
          },
          toAlpha, duration)
      .SetTarget(&image);
}

Tween ImageFill(TweenManager& tw, ui::Image& image, float to, float duration) {
  Ref<ui::Image> i = &image;
  return tw
      .To<float>(
          &image, [i] { return i ? i->FillAmount() : 0.0f; },
          [i](float v) {
            if (i) i->SetFillAmount(v);
          },
          to, duration)
      .SetTarget(&image);
}

Tween CanvasGroupFade(TweenManager& tw, ui::CanvasGroup& group, float toAlpha, float duration) {
  Ref<ui::CanvasGroup> g = &group;
  return tw
      .To<float>(
          &group, [g] { return g ? g->Alpha() : 0.0f; },
          [g](float v) {
            if (g) g->SetAlpha(v);
          },
          toAlpha, duration)
      .SetTarget(&group);
}

}  // namespace engine::tweens
