/*
 * Builds each tween from a getter and setter pair passed to the manager's To or ToAlpha, then
 * marks the moved object as the tween's target. Components are captured through Ref handles and
 * materials through a shared pointer, so the closures can be called at any later time without a
 * dangling pointer. The component or the given owner is passed along separately from the target.
 */
#include "engine/tween/GraphicTweens.h"

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::tweens {

namespace {

template <class T>
struct Access {
  // Returned when called, so the value is read at that moment rather than when the pair is built.
  std::function<T()> get;
  std::function<void(T)> set;
};

// A component is reached through a handle: a tween outliving its target (destroyed in a
// callback of the same pass) finds nothing rather than freed memory.
template <class T, class C>
Access<T> Of(C& component, T (C::*get)() const, void (C::*set)(T)) {
  // Both closures copy this handle. Once the component is gone, the getter yields a default T and
  // the setter does nothing.
  Ref<C> c = &component;
  return {[c, get] { return c ? (c.Get()->*get)() : T{}; },
          [c, set](T v) {
            if (c) (c.Get()->*set)(v);
          }};
}

// A material is shared: the tween holds it.
Access<Color> ColorOf(std::shared_ptr<Material> m) {
  return {[m] { return m ? m->GetColor() : Color{}; },
          [m](Color c) {
            if (m) m->SetColor(c);
          }};
}

}  // namespace

Tween MaterialColor(TweenManager& tw, const Tracked* owner, std::shared_ptr<Material> material, Color to, float duration) {
  // Taken before the move below, which leaves `material` null. The raw pointer serves only as the
  // target; the closures hold the ownership.
  const Material* target = material.get();
  auto a = ColorOf(std::move(material));
  return tw.To<Color>(owner, a.get, a.set, to, duration).SetTarget(target);
}

Tween MaterialFade(TweenManager& tw, const Tracked* owner, std::shared_ptr<Material> material, float toAlpha, float duration) {
  const Material* target = material.get();
  auto a = ColorOf(std::move(material));
  return tw.ToAlpha(owner, a.get, a.set, toAlpha, duration).SetTarget(target);
}

Tween OrthoSize(TweenManager& tw, Camera& camera, float to, float duration) {
  Ref<Camera> c = &camera;
  // The size is a plain field with no accessor methods, so Of cannot wrap it and the closures are
  // written out.
  auto get = [c] { return c ? c->orthographicSize : 0.0f; };
  auto set = [c](float v) {
    if (c) c->orthographicSize = v;
  };
  return tw.To<float>(&camera, get, set, to, duration).SetTarget(&camera);
}

Tween ImageColor(TweenManager& tw, ui::Image& image, Color to, float duration) {
  // The template arguments are explicit so that the image binds as ui::Graphic, the class whose
  // colour methods are passed.
  auto a = Of<Color, ui::Graphic>(image, &ui::Graphic::GetColor, &ui::Graphic::SetColor);
  return tw.To<Color>(&image, a.get, a.set, to, duration).SetTarget(&image);
}

Tween ImageFade(TweenManager& tw, ui::Image& image, float toAlpha, float duration) {
  auto a = Of<Color, ui::Graphic>(image, &ui::Graphic::GetColor, &ui::Graphic::SetColor);
  return tw.ToAlpha(&image, a.get, a.set, toAlpha, duration).SetTarget(&image);
}

Tween ImageFill(TweenManager& tw, ui::Image& image, float to, float duration) {
  auto a = Of<float, ui::Image>(image, &ui::Image::FillAmount, &ui::Image::SetFillAmount);
  return tw.To<float>(&image, a.get, a.set, to, duration).SetTarget(&image);
}

Tween CanvasGroupFade(TweenManager& tw, ui::CanvasGroup& group, float toAlpha, float duration) {
  // The group's alpha is a float of its own, so this uses To<float> where the colour fades need
  // ToAlpha.
  auto a = Of<float, ui::CanvasGroup>(group, &ui::CanvasGroup::Alpha, &ui::CanvasGroup::SetAlpha);
  return tw.To<float>(&group, a.get, a.set, toAlpha, duration).SetTarget(&group);
}

}  // namespace engine::tweens
