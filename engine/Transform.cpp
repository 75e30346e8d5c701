/*
 * Stores each transform as local position, rotation and scale, and derives world values through
 * the parent chain. World setters convert their input into the parent's space and write local
 * values. A change of value or parent goes through Changed, which raises the version here and in
 * the whole subtree; a world read recomputes only when the version it was kept at differs. The
 * watcher is told last, when the new values can already be read, and only the changed transform's
 * own watcher hears of it.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

namespace {
// Divides per axis, giving 0 where the divisor is 0, so a flattened axis yields no infinity or
// NaN: (6, 6, 6) by (2, 0, 3) is (3, 0, 2).
Vec3 Div(Vec3 a, Vec3 b) {
  auto safe = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

// Descendants must be bumped too, since their kept world values were computed through this
// transform. Cost grows with the size of the subtree, even when a setter writes an equal value.
void Transform::Changed() {
  ++version_;
  for (Transform* c : children_) c->Changed();
}

// Watchers hear only of values that differ: an animation that holds a pose writes the same
// values every frame.
void Transform::SetLocalPosition(Vec3 p) {
  const bool same = localPosition_ == p;
  localPosition_ = p;
  Changed();
  if (!same) Tell(WatchedChange::Moved);
}
void Transform::SetLocalRotation(Quat q) {
  const Quat before = localRotation_;
  localRotation_ = q.Normalized();
  Changed();
  if (!(before == localRotation_)) Tell(WatchedChange::Reshaped);
}
void Transform::SetLocalScale(Vec3 s) {
  const bool same = localScale_ == s;
  localScale_ = s;
  Changed();
  if (!same) Tell(WatchedChange::Reshaped);
}

// The kept values are computed as a walk up the chain would, so they are the same to the bit.
Vec3 Transform::Position() const {
  // Versions start at 1 and only grow, so a stamp of 0 never matches and forces a fresh
  // computation.
  if (positionAt_ != version_) {
    worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    positionAt_ = version_;
  }
  return worldPosition_;
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quat Transform::Rotation() const {
  if (rotationAt_ != version_) {
    worldRotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
    rotationAt_ = version_;
  }
  return worldRotation_;
}

void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? Quat::Inverse(parent_->Rotation()) * q : q); }

// Writes both values before a single Changed, so the subtree is walked once and the watcher gets
// one Moved, sent without comparing old and new values.
void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  if (parent_) {
    localPosition_ = parent_->InverseTransformPoint(p);
    localRotation_ = (Quat::Inverse(parent_->Rotation()) * q).Normalized();
  } else {
    localPosition_ = p;
    localRotation_ = q.Normalized();
  }
  Changed();
  Tell(WatchedChange::Moved);
}

Vec3 Transform::LossyScale() const {
  if (scaleAt_ != version_) {
    worldScale_ = parent_ ? Vec3::Scale(parent_->LossyScale(), localScale_) : localScale_;
    scaleAt_ = version_;
  }
  return worldScale_;
}

// Both walks apply each link's own steps in the order the chain composes them, so they give the
// same bits as a recursion would; a scale of exactly one multiplies and divides by one, so it
// is left out.
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = local;
  for (const Transform* t = this; t; t = t->parent_) {
    // Scale, then rotation, then translation, from this link up to the root; another order would
    // give a different point.
    p = t->localRotation_ * (t->UnitScale() ? p : Vec3::Scale(t->localScale_, p)) + t->localPosition_;
  }
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Root first: the links are gathered on the way up (on the stack, for any usual depth).
  constexpr int kKept = 32;
  const Transform* chain[kKept];
  int n = 0;
  const Transform* t = this;
  for (; t && n < kKept; t = t->parent_) chain[n++] = t;
  // In a chain of 40, the array holds the nearest 32 and this call first takes the point through
  // the upper 8. With 32 links or fewer, t is null here and the world point is used as it is.
  Vec3 p = t ? t->InverseTransformPoint(world) : world;
  while (n > 0) {
    const Transform& link = *chain[--n];
    p = Quat::Inverse(link.localRotation_) * (p - link.localPosition_);
    if (!link.UnitScale()) p = Div(p, link.localScale_);
  }
  return p;
}

Vec3 Transform::TransformVector(Vec3 local) const {
  Vec3 v = localRotation_ * Vec3::Scale(localScale_, local);
  return parent_ ? parent_->TransformVector(v) : v;
}

void Transform::Translate(Vec3 delta, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vec3 eulerDeg, Space space) {
  Quat r = Quat::Euler(eulerDeg);
  // Multiplying on the right turns about the object's own axes; the world case multiplies on the
  // left of the world rotation.
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * r);
  } else {
    SetRotation(r * Rotation());
  }
}

void Transform::Rotate(Vec3 axis, float deg, Space space) {
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * Quat::AngleAxis(deg, axis));
  } else {
    SetRotation(Quat::AngleAxis(deg, axis) * Rotation());
  }
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
  Vec3 d = target - Position();
  // A target at practically the same position gives no direction to face, so the rotation is left
  // alone.
  if (d.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, worldUp));
}

// A transform counts as a child of itself, which is how SetParent also refuses to make it its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
  // The version has not moved, so values computed through the old parent would otherwise still
  // pass as current.
  Forget();
}

void Transform::Unlink() {
  children_.clear();
  parent_ = nullptr;
  Forget();
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return true;
  if (!object_.IsAlive() || (parent && !parent->object_.IsAlive())) {
    // Only reachable inside a destroy flush, whose end frees the destroyed object: a link to
    // it would dangle.
    object_.GetEngine().Log().Error("SetParent: '" + object_.Name() + "' or its new parent is destroyed; the move is refused");
    return false;
  }
  if (parent && parent->IsChildOf(*this)) return false;
  // Read before detaching, because these values depend on the old parent.
  Vec3 wp = Position();
  Quat wr = Rotation();
  Vec3 ws = LossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(wp);
      localRotation_ = (Quat::Inverse(parent_->Rotation()) * wr).Normalized();
      // A world scale of 6 under a parent scaled by 2 becomes a local 3; an axis on which the
      // parent's scale is 0 becomes 0.
      localScale_ = Div(ws, parent_->LossyScale());
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  Changed();
  Tell(WatchedChange::Reparented);
  object_.HierarchyChanged();
  return true;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after this entry is removed, so the index counts the remaining siblings: with four
  // children, index 9 becomes 3, the end of the list. Sibling order affects no world value, so the
  // version stays.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  Tell(WatchedChange::Reshaped);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Descends one name per step, taking the first child in sibling order that matches and never
// backtracking to a later one of the same name. "Arm/Hand" looks for "Arm" here, then "Hand" under
// it. An empty path finds nothing and returns null, while "Arm/" gives the same result as "Arm".
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      if (c->object_.Name() == part) {
        next = c;
        break;
      }
    }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

}  // namespace engine
