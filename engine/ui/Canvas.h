#pragma once
// A surface the interface is drawn on, and the root of its layout.
//
// A root canvas (no enabled canvas above it) in ScreenSpaceOverlay mode covers the screen: it
// places its own transform at the centre of the screen with the scale factor of its
// CanvasScaler (1 without one), so that every element's world position is in screen pixels
// (bottom-left origin) and its rectangle is `screen / scale factor` canvas units.
//
// Drawing order: every root canvas, and every nested canvas with overrideSorting, is a layer
// sorted by sortingOrder (equal orders keep hierarchy order); within a layer, graphics draw in
// hierarchy order, later siblings on top. A nested canvas without overrideSorting draws inside
// its parent's layer. Pointer input reaches a graphic only when its nearest enabled canvas has
// an enabled GraphicRaycaster.
//
// A WorldSpace canvas (health bars over robots) is left where its transform puts it: it is
// neither drawn by the overlay nor hit by the pointer.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)

 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Any value but WorldSpace reads as ScreenSpaceOverlay.
  RenderMode GetRenderMode() const;
  void SetRenderMode(RenderMode m);
  /// The order this canvas was given (see SortingOrder for the one that applies).
  int OwnSortingOrder() const { return sortingOrder_; }
  /// The order the canvas draws at: its own when it is a layer, else its layer's.
  int SortingOrder() const;
  void SetSortingOrder(int order);
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on);

  /// The nearest enabled canvas above this one; null for a root canvas.
  Canvas* ParentCanvas() const;
  bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
  /// A root canvas in ScreenSpaceOverlay mode: it drives its transform and rectangle.
  bool IsRootOverlay() const;
  /// Draws in its own layer (a root canvas, or nested with overrideSorting).
  bool IsLayer() const { return IsRootCanvas() || overrideSorting_; }
  /// The layer this canvas draws in (itself when it is one).
  const Canvas* LayerCanvas() const;
  /// The root canvas above (itself when it is one).
  const Canvas* RootCanvas() const;
  /// Draws on the screen overlay: the root canvas is in ScreenSpaceOverlay mode.
  bool IsOverlay() const { return RootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay; }

  /// Screen pixels per canvas unit, from the root canvas's CanvasScaler (1 without one).
  float ScaleFactor() const;
  /// The root canvas's rectangle size in canvas units (screen pixels / ScaleFactor).
  Vec2 CanvasSize() const;
  /// Places a root overlay canvas's transform on the screen; does nothing otherwise.
  void Apply();
  /// For the layout pass: true (once) when the canvas size differs from the one the last
  /// pass laid the tree out for.
  bool TakeSizeChange();

 private:
  // Enumerations are kept as their integers: a visitor that keeps a field's address (the
  // copier) must see the member itself, not a converted temporary.
  void RootsChanged();

  int renderMode_ = static_cast<int>(RenderMode::ScreenSpaceOverlay);
  int sortingOrder_ = 0;  // higher draws later (on top)
  bool overrideSorting_ = false;
  Vec2 laidOutSize_{-1, -1};  // canvas units; none yet
};

}  // namespace engine::ui
