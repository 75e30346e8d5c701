/*
 * Finds a graphic's canvas by walking up the parents on each call and keeps nothing cached, so
 * reparenting or disabling a canvas shows in the next answer.
 */
#include "engine/ui/Graphic.h"

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace engine::ui {

void Graphic::Awake() {
  if (!GetRectTransform()) GetObject().AddComponent<RectTransform>();
}

void Graphic::GraphicFields(FieldVisitor& v) {
  v.Field("color", color_);
  v.Field("raycastTarget", raycastTarget_);
}

void Graphic::SetRaycastTarget(bool on) {
  raycastTarget_ = on;
  UiEventSystem::NoteChange(*this);
}

RectTransform* Graphic::GetRectTransform() const { return GetObject().GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const {
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    for (Canvas* c : t->GetObject().GetComponents<Canvas>()) {
      // A disabled canvas is passed over, and the search goes on to the next one above.
      if (c->Enabled()) return c;
    }
  }
  return nullptr;
}

Color Graphic::DrawColor() const {
  Color c = color_;
  // Scales a copy: alpha 0.5 under an inherited 0.5 draws at 0.25, while color_ stays as set.
  c.a *= CanvasGroup::InheritedAlpha(GetObject());
  return c;
}

bool Graphic::IsDrawn() const {
  if (!IsActiveAndEnabled() || !GetRectTransform()) return false;
  const Canvas* canvas = GetCanvas();
  return canvas && canvas->IsOverlay();
}

}  // namespace engine::ui
