#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"

namespace engine::ui {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

void RectTransform::Fields(FieldVisitor& v) {
  v.Field("anchorMin", anchorMin_);
  v.Field("anchorMax", anchorMax_);
  v.Field("pivot", pivot_);
  v.Field("anchoredPosition", anchoredPosition_);
  v.Field("sizeDelta", sizeDelta_);
}

void RectTransform::Awake() {
  GetTransform().SetWatcher(this);
  Sync();
}

// Switched on: whatever changed while it was off (its parent resized, its canvas's size)
// reaches it at the next pass.
void RectTransform::OnEnable() { MarkDirty(); }

void RectTransform::OnDestroy() {
  if (GetTransform().Watcher() == this) GetTransform().SetWatcher(nullptr);
}

// Elements of world-space canvases (the robots' health bars) move with their robots every
// frame; the interface's version follows only what the overlay shows.
bool RectTransform::OnOverlay() const {
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    for (Canvas* c : t->GetObject().GetComponents<Canvas>()) {
      if (c->Enabled()) return c->IsOverlay();
    }
  }
  return false;
}

void RectTransform::NoteChange() const {
  if (OnOverlay()) UiEventSystem::NoteChange(*this);
}

void RectTransform::ObjectChanged(WatchedChange what) {
  switch (what) {
    case WatchedChange::Moved:
      if (!syncing_) MarkDirty();
      break;
    case WatchedChange::Reparented:
      // Into or out of the overlay: it counts either way.
      UiEventSystem::NoteChange(*this);
      MarkDirty();
      break;
    default:
      NoteChange();
      break;
  }
}

void RectTransform::MarkDirty() {
  NoteChange();
  dirty_ = true;
  // Up to the first element already marked: the chain above it is marked too.
  for (RectTransform* p = ParentRect(); p && !p->childDirty_; p = p->ParentRect()) p->childDirty_ = true;
}

void RectTransform::SetAnchorMin(Vec2 a) {
  AnchoredPosition();  // take any move made through the transform before the reference shifts
  anchorMin_ = a;
  SyncTree();
}

void RectTransform::SetAnchorMax(Vec2 a) {
  AnchoredPosition();
  anchorMax_ = a;
  SyncTree();
}

void RectTransform::SetPivot(Vec2 p) {
  AnchoredPosition();
  pivot_ = p;
  SyncTree();
}

void RectTransform::SetSizeDelta(Vec2 s) {
  AnchoredPosition();
  sizeDelta_ = s;
  SyncTree();
}

Vec2 RectTransform::AnchoredPosition() {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  Sync();
  anchoredPosition_ = p;
  SyncTree();
}

void RectTransform::SetSize(Vec2 size) {
  RectTransform* parent = ParentRect();
  Vec2 parentSize = parent ? parent->LocalRect().Size() : Vec2{};
  SetSizeDelta(size - Mul(parentSize, anchorMax_ - anchorMin_));
}

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = GetTransform().Parent();
  return parent ? parent->GetObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::DrivingCanvas() const {
  Canvas* c = GetObject().GetComponent<Canvas>();
  return (c && c->IsRootOverlay()) ? c : nullptr;
}

Rect RectTransform::RectIn(const Rect* parent) const {
  Vec2 size;
  Vec2 pivot = pivot_;
  if (Canvas* canvas = DrivingCanvas()) {
    size = canvas->CanvasSize();
    pivot = {0.5f, 0.5f};  // the canvas's transform sits at the centre of the screen
  } else {
    const Vec2 parentSize = parent ? parent->Size() : Vec2{};
    size = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  }
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

const Rect* RectTransform::ParentLocalRect(Rect& storage) const {
  RectTransform* parent = DrivingCanvas() ? nullptr : ParentRect();
  if (!parent) return nullptr;
  storage = parent->LocalRect();
  return &storage;
}

Rect RectTransform::LocalRect() const {
  Rect parent;
  return RectIn(ParentLocalRect(parent));
}

void RectTransform::Sync() {
  Rect parent;
  SyncIn(ParentLocalRect(parent));
}

void RectTransform::SyncIn(const Rect* parent) {
  if (Canvas* canvas = DrivingCanvas()) {
    canvas->Apply();
    isSynced_ = false;  // should the canvas stop driving, the layout takes over afresh
    return;
  }
  Transform& t = GetTransform();
  const Vec2 ref = parent ? parent->Min() + Mul(parent->Size(), Lerp(anchorMin_, anchorMax_, pivot_)) : Vec2{};
  const Vec3 local = t.LocalPosition();
  bool transformLeads;
  if (isSynced_) {
    // Moved through the transform since the last sync (a tween, a flight, SetPosition).
    transformLeads = local.x != lastLocal_.x || local.y != lastLocal_.y;
  } else {
    // First sync: a transform left at the origin defers to anchoredPosition (files and
    // templates set that); one already placed (a copy made at a screen point, an object
    // placed by code, the top of an interface tree) keeps its place.
    transformLeads = local.x != 0 || local.y != 0 || !parent;
  }
  if (transformLeads) anchoredPosition_ = Vec2{local.x, local.y} - ref;
  const Vec2 want = ref + anchoredPosition_;
  if (local.x != want.x || local.y != want.y) {
    syncing_ = true;
    t.SetLocalPosition({want.x, want.y, local.z});
    syncing_ = false;
  }
  lastLocal_ = want;
  isSynced_ = true;
}

void RectTransform::SyncTree() {
  NoteChange();
  Rect parent;
  SyncTreeIn(ParentLocalRect(parent));
}

void RectTransform::SyncTreeIn(const Rect* parent) {
  SyncIn(parent);
  dirty_ = childDirty_ = false;
  const Rect mine = RectIn(parent);
  for (Transform* child : GetTransform().Children()) {
    // A plain object between interface elements ends this element's layout tree.
    if (auto* rt = child->GetObject().GetComponent<RectTransform>()) rt->SyncTreeIn(&mine);
  }
}

void RectTransform::LayoutChanged() {
  if (!NeedsLayout()) return;
  Rect parent;
  LayoutIn(ParentLocalRect(parent));
}

void RectTransform::LayoutIn(const Rect* parent) {
  if (dirty_) {
    SyncTreeIn(parent);
    return;
  }
  if (!childDirty_) return;
  childDirty_ = false;
  const Rect mine = RectIn(parent);
  for (Transform* child : GetTransform().Children()) {
    auto* rt = child->GetObject().GetComponent<RectTransform>();
    if (rt && rt->NeedsLayout()) rt->LayoutIn(&mine);
  }
}

std::array<Vec2, 4> RectTransform::ScreenCorners() {
  // Parents first, so a parent resized this frame has already moved its children; each
  // parent's rectangle is handed down the chain.
  std::vector<RectTransform*> chain;
  for (RectTransform* r = this; r; r = r->ParentRect()) chain.push_back(r);
  Rect r;
  bool hasParent = false;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    RectTransform* element = *it;
    const Rect* parent = hasParent ? &r : nullptr;
    element->SyncIn(parent);
    r = element->RectIn(parent);
    hasParent = true;
  }
  const Transform& t = GetTransform();
  auto at = [&t](float x, float y) {
    Vec3 w = t.TransformPoint({x, y, 0});
    return Vec2{w.x, w.y};
  };
  return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::ScreenRect() {
  auto c = ScreenCorners();
  Vec2 lo = c[0], hi = c[0];
  for (Vec2 p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
  auto c = ScreenCorners();
  // Inside a convex quad: the point is on the same side of every edge (either winding, as a
  // negative size or a mirrored scale flips it). A degenerate quad contains nothing.
  bool anyPositive = false, anyNegative = false;
  float area = 0;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = c[static_cast<size_t>(i)], b = c[static_cast<size_t>((i + 1) % 4)];
    float cross = (b.x - a.x) * (screen.y - a.y) - (b.y - a.y) * (screen.x - a.x);
    if (cross > 0) anyPositive = true;
    if (cross < 0) anyNegative = true;
    area += a.x * b.y - b.x * a.y;
  }
  if (area == 0) return false;
  return !(anyPositive && anyNegative);
}

}  // namespace engine::ui
