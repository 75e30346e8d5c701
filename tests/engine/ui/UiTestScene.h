#pragma once
// A small interface scene for the ui tests: a 540 × 960 screen (half the 1080 × 1920
// reference), canvases with scalers and raycasters, and elements placed in canvas units.

#include <string>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace uitest {

using engine::Engine;
using engine::Object;
using engine::Vec2;
using namespace engine::ui;

struct Placement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
};

inline Object* MakeCanvas(Engine& e, const std::string& name, int sortingOrder = 0, bool raycaster = true) {
  Object* o = e.CreateObject(name);
  o->AddComponent<RectTransform>();
  o->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
  o->AddComponent<CanvasScaler>();
  if (raycaster) o->AddComponent<GraphicRaycaster>();
  return o;
}

inline RectTransform* Place(Object* o, const Placement& p) {
  auto* rt = o->GetComponent<RectTransform>();
  if (!rt) rt = o->AddComponent<RectTransform>();
  rt->SetAnchorMin(p.anchorMin);
  rt->SetAnchorMax(p.anchorMax);
  rt->SetPivot(p.pivot);
  rt->SetSizeDelta(p.sizeDelta);
  rt->SetAnchoredPosition(p.anchoredPosition);
  return rt;
}

/// An element with a RectTransform only (a panel without a picture).
inline Object* MakeRect(Engine& e, const std::string& name, Object* parent, const Placement& p = {}) {
  Object* o = e.CreateObject(name, &parent->GetTransform());
  Place(o, p);
  return o;
}

inline Image* MakeImage(Engine& e, const std::string& name, Object* parent, const Placement& p = {}) {
  Object* o = MakeRect(e, name, parent, p);
  return o->AddComponent<Image>();
}

inline Button* MakeButton(Engine& e, const std::string& name, Object* parent, const Placement& p = {}) {
  Image* image = MakeImage(e, name, parent, p);
  return image->GetObject().AddComponent<Button>();
}

/// Screen pixels of a canvas point on the 540 × 960 test screen (scale 0.5).
inline Vec2 Px(float canvasX, float canvasY) { return {canvasX * 0.5f, canvasY * 0.5f}; }

}  // namespace uitest
