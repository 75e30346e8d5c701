/*
 * Fits a root overlay canvas to the screen and works out which canvas gives a nested one its
 * layer, root and scale. Those answers are not cached: they walk up through ParentCanvas at each
 * call, so they follow changes in the hierarchy. Apply writes the transform, TakeSizeChange
 * reports a new size to the layout pass, and a change of mode or enabled state marks rectangles
 * dirty.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace engine::ui {

namespace {

Vec2 ScreenSizeOf(Engine& engine) {
  const Screen& screen = engine.Service<Screen>();
  return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

}  // namespace

void Canvas::Fields(FieldVisitor& v) {
  v.Field("renderMode", renderMode_);
  v.Field("sortingOrder", sortingOrder_);
  v.Field("overrideSorting", overrideSorting_);
}

void Canvas::Awake() {
  // The rectangle has to exist before OnEnable, since RootsChanged skips a canvas without one.
  if (!GetObject().GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
  GetEngine().Service<UiEventSystem>();  // the layout and pointer pass run from here on
}

void Canvas::OnEnable() {
  Apply();
  RootsChanged();
}

void Canvas::OnDisable() { RootsChanged(); }

void Canvas::SetSortingOrder(int order) {
  // Sorting plays no part in IsRootOverlay or CanvasSize, so no rectangle is marked dirty here,
  // unlike in SetRenderMode.
  sortingOrder_ = order;
  UiEventSystem::NoteChange(*this);
}

void Canvas::SetOverrideSorting(bool on) {
  overrideSorting_ = on;
  UiEventSystem::NoteChange(*this);
}

void Canvas::SetRenderMode(RenderMode m) {
  renderMode_ = static_cast<int>(m);
  RootsChanged();
}

// Which canvases drive their own rectangle (the root overlay ones) may have changed at and
// below this one: their trees are laid out afresh at the next pass.
void Canvas::RootsChanged() {
  for (Canvas* c : GetObject().GetComponentsInChildren<Canvas>(true)) {
    if (auto* rt = c->GetObject().GetComponent<RectTransform>()) rt->MarkDirty();
  }
}

bool Canvas::TakeSizeChange() {
  const Vec2 size = CanvasSize();
  // The stored size starts at -1 by -1, which no screen size matches, so the first call returns
  // true.
  if (size.x == laidOutSize_.x && size.y == laidOutSize_.y) return false;
  laidOutSize_ = size;
  return true;
}

Canvas* Canvas::ParentCanvas() const {
  // The walk starts at the parent, so another canvas on this same object is never taken for the
  // one above.
  for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    for (Canvas* c : t->GetObject().GetComponents<Canvas>()) {
      if (c->Enabled()) return c;
    }
  }
  return nullptr;
}

RenderMode Canvas::GetRenderMode() const {
  return renderMode_ == static_cast<int>(RenderMode::WorldSpace) ? RenderMode::WorldSpace : RenderMode::ScreenSpaceOverlay;
}

bool Canvas::IsRootOverlay() const { return GetRenderMode() == RenderMode::ScreenSpaceOverlay && IsRootCanvas(); }

// The loop can't reach null: a canvas that is not a layer has a parent canvas, and a root canvas
// is a layer.
const Canvas* Canvas::LayerCanvas() const {
  const Canvas* c = this;
  while (!c->IsLayer()) c = c->ParentCanvas();
  return c;
}

const Canvas* Canvas::RootCanvas() const {
  const Canvas* c = this;
  while (const Canvas* up = c->ParentCanvas()) c = up;
  return c;
}

int Canvas::SortingOrder() const { return LayerCanvas()->sortingOrder_; }

float Canvas::ScaleFactor() const {
  // Only the root's scaler is asked; one on a nested canvas has no effect on the factor.
  const Canvas* root = RootCanvas();
  const CanvasScaler* scaler = root->GetObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->Enabled()) return 1;
  return scaler->ScaleFactorFor(ScreenSizeOf(GetEngine()));
}

// A 1920 by 1080 screen at factor 1.5 gives 1280 by 720 units.
Vec2 Canvas::CanvasSize() const { return ScreenSizeOf(GetEngine()) / ScaleFactor(); }

void Canvas::Apply() {
  if (!IsRootOverlay()) return;
  Transform& t = GetTransform();
  const Vec2 screen = ScreenSizeOf(GetEngine());
  const float s = ScaleFactor();
  const Vec3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
  // Only write what differs, so the transform's version stays put on quiet frames.
  if (!(t.Position() == centre)) t.SetPosition(centre);
  if (!(t.Rotation() == Quat::Identity())) t.SetRotation(Quat::Identity());
  Vec3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vec3::One();
  // Divides out the parent's scale so that the world scale comes to s: with s = 2 under a parent
  // scaled 0.5, the local scale is 4. A parent scale of 0 can't be divided out, so s is used as it
  // is.
  auto part = [s](float p) { return p != 0 ? s / p : s; };
  const Vec3 local{part(parentScale.x), part(parentScale.y), part(parentScale.z)};
  if (!(t.LocalScale() == local)) t.SetLocalScale(local);
}

}  // namespace engine::ui
