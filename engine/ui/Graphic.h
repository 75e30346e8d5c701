#pragma once
// Base of everything the interface draws (images, text labels). A graphic needs a
// RectTransform on its object (one is added on Awake when missing) and draws only inside an
// enabled canvas. It is hit by the pointer when raycastTarget is on, its canvas has a
// GraphicRaycaster and every enclosing canvas group blocks raycasts.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  void Awake() override;

  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  /// Sets the colour's alpha only.
  void SetAlpha(float a) { color_.a = a; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on);

  RectTransform* GetRectTransform() const;
  /// The nearest enabled canvas on this object or above; null outside any canvas.
  Canvas* GetCanvas() const;
  /// The colour as drawn: its alpha times every enclosing canvas group's alpha.
  Color DrawColor() const;
  /// Drawn this frame: active, enabled, inside an enabled overlay canvas.
  bool IsDrawn() const;

 protected:
  /// The fields every graphic shares; subclasses call it from their Fields.
  void GraphicFields(FieldVisitor& v);

  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
