#pragma once
// The layout of an interface element: where its rectangle sits inside its parent's.
//
// The rectangle's size is the parent's size times (anchorMax − anchorMin) plus sizeDelta; its
// pivot sits at the anchor reference point (the anchors' box, interpolated by the pivot) plus
// anchoredPosition. Units are canvas units: a root canvas is `screen / scale factor` units wide
// (1080 × 1920 on the reference canvas, see CanvasScaler).
//
// The element's Transform stays the truth for the scene: its local x/y is kept equal to
// `anchor reference + anchoredPosition`, so moving or tweening the transform moves the element
// (and anchoredPosition follows), while a parent that changes size moves it with its anchors.
// On its first sync (Awake) an element whose transform is still at local (0, 0) takes its
// anchoredPosition (so files set anchoredPosition, not the transform's position, on interface
// objects); one whose transform was already placed (a copy made at a screen point, an object
// placed by code before the component was added) or that has no parent element (a world-space
// canvas) keeps its place, and anchoredPosition follows.
//
// A root overlay canvas drives the rectangle of its own object (the whole screen).
//
// Layout runs once per change: the setters below lay out the element and its children at
// once; a move through the transform, a new parent, an element switched on and a canvas whose
// size changed mark the element, and the interface's frame pass (UiEventSystem::LayoutPass)
// lays out only the marked elements' trees, top-down, each parent's rectangle handed to its
// children. A frame in which nothing changed does no layout work.

#include <array>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component, private TransformWatcher {
  ENGINE_COMPONENT(RectTransform)

 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  /// Each setter moves this element and its children at once.
  void SetAnchorMin(Vec2 a);
  void SetAnchorMax(Vec2 a);
  void SetPivot(Vec2 p);
  void SetSizeDelta(Vec2 s);
  /// Canvas units, from the anchor reference point to the pivot (reads the transform first).
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 p);
  /// Makes the rectangle `size` canvas units under the current anchors (sets sizeDelta).
  void SetSize(Vec2 size);

  /// The rectangle in this element's own space: the pivot is at (0, 0).
  Rect LocalRect() const;
  /// Corners in screen pixels (bottom-left origin): bottom-left, top-left, top-right,
  /// bottom-right, through the transform chain (so scale and rotation tweens count).
  std::array<Vec2, 4> ScreenCorners();
  /// The bounds of ScreenCorners.
  Rect ScreenRect();
  /// True when `screen` (pixels) lies inside the (possibly rotated) rectangle, edges included.
  bool ContainsScreenPoint(Vec2 screen);

  /// The parent element's RectTransform, or null at the top of an interface tree.
  RectTransform* ParentRect() const;
  /// The root overlay canvas on this object that drives this rectangle, if any.
  Canvas* DrivingCanvas() const;

  /// Brings the transform's local x/y in line with the layout (see the header comment).
  void Sync();
  /// Sync of this element and every element below it, parents first.
  void SyncTree();
  /// Marks the element for the next layout pass (with the chain of elements above it).
  void MarkDirty();
  /// Lays out what was marked in this element's tree since the last pass, parents first.
  void LayoutChanged();
  /// Something in this element's tree waits for the layout pass.
  bool NeedsLayout() const { return dirty_ || childDirty_; }

 private:
  void ObjectChanged(WatchedChange what) override;
  /// Drawn by the screen overlay, where a change counts for the interface's version: under an
  /// enabled canvas whose root canvas is an overlay one.
  bool OnOverlay() const;
  void NoteChange() const;
  /// The rectangle, given the parent element's rectangle (null at the top of a tree).
  Rect RectIn(const Rect* parent) const;
  /// The parent element's rectangle, as LocalRect gives it, kept in `storage`; null at the top
  /// of a tree and for an element its canvas drives.
  const Rect* ParentLocalRect(Rect& storage) const;
  void SyncIn(const Rect* parent);
  void SyncTreeIn(const Rect* parent);
  void LayoutIn(const Rect* parent);

  Vec2 anchorMin_{0.5f, 0.5f};         // fraction of the parent's size, 0..1
  Vec2 anchorMax_{0.5f, 0.5f};         // fraction of the parent's size, 0..1
  Vec2 pivot_{0.5f, 0.5f};             // fraction of this rectangle's size
  Vec2 anchoredPosition_{};            // canvas units
  Vec2 sizeDelta_{100, 100};           // canvas units
  bool isSynced_ = false;
  Vec2 lastLocal_{};                   // the local x/y the last sync left on the transform
  bool dirty_ = true;                  // this element's tree waits for the layout pass
  bool childDirty_ = false;            // an element below waits for it
  bool syncing_ = false;               // the transform moves because the layout moves it
};

}  // namespace engine::ui
