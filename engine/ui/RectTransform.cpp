#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Canvas.h"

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

void RectTransform::Awake() { Sync(); }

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

Rect RectTransform::LocalRect() const {
  Vec2 size;
  Vec2 pivot = pivot_;
  if (Canvas* canvas = DrivingCanvas()) {
    size = canvas->CanvasSize();
    pivot = {0.5f, 0.5f};  // the canvas's transform sits at the centre of the screen
  } else {
    RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->LocalRect().Size() : Vec2{};
    size = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  }
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
  RectTransform* parent = ParentRect();
  if (!parent) return {};
  Rect p = parent->LocalRect();
  return p.Min() + Mul(p.Size(), Lerp(anchorMin_, anchorMax_, pivot_));
}

void RectTransform::Sync() {
  if (Canvas* canvas = DrivingCanvas()) {
    canvas->Apply();
    isSynced_ = false;  // should the canvas stop driving, the layout takes over afresh
    return;
  }
  Transform& t = GetTransform();
  const Vec2 ref = AnchorReference();
  const Vec3 local = t.LocalPosition();
  bool transformLeads;
  if (isSynced_) {
    // Moved through the transform since the last sync (a tween, a flight, SetPosition).
    transformLeads = local.x != lastLocal_.x || local.y != lastLocal_.y;
  } else {
    // First sync: a transform left at the origin defers to anchoredPosition (files and
    // templates set that); one already placed (a copy made at a screen point, an object
    // placed by code, the top of an interface tree) keeps its place.
    transformLeads = local.x != 0 || local.y != 0 || !ParentRect();
  }
  if (transformLeads) anchoredPosition_ = Vec2{local.x, local.y} - ref;
  const Vec2 want = ref + anchoredPosition_;
  if (local.x != want.x || local.y != want.y) t.SetLocalPosition({want.x, want.y, local.z});
  lastLocal_ = want;
  isSynced_ = true;
}

void RectTransform::SyncTree() {
  Sync();
  for (Transform* child : GetTransform().Children()) {
    // A plain object between interface elements ends this element's layout tree.
    if (auto* rt = child->GetObject().GetComponent<RectTransform>()) rt->SyncTree();
  }
}

std::array<Vec2, 4> RectTransform::ScreenCorners() {
  // Parents first, so a parent resized this frame has already moved its children.
  std::vector<RectTransform*> chain;
  for (RectTransform* r = this; r; r = r->ParentRect()) chain.push_back(r);
  std::for_each(chain.rbegin(), chain.rend(), [](RectTransform* r) { r->Sync(); });

  const Rect r = LocalRect();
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
