/*
 * Build records the bones below the root with their rest rotations, LateUpdate turns each one part
 * of the way towards where its parent would carry it, and Restore puts the recorded rotations
 * back. Enabling, SetRoot and a changed root field all lead to Build, which restores the old chain
 * first.
 */
#include "engine/animation/BoneChain.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

void BoneChain::SetRoot(Transform* bone) {
  root = bone ? &bone->GetObject() : nullptr;
  // While inactive only the reference is stored; OnEnable builds the chain later.
  if (IsActiveAndEnabled()) Build();
}

Transform* BoneChain::Root() const {
  Object* o = root.Get();
  return o ? &o->GetTransform() : nullptr;
}

void BoneChain::OnEnable() { Build(); }

void BoneChain::OnDisable() { Restore(); }

void BoneChain::Restore() {
  for (auto& b : bones_) {
    if (Object* o = b.object.Get()) o->GetTransform().SetLocalRotation(b.rest);
  }
  bones_.clear();
  builtFor_.Reset();
}

void BoneChain::Build() {
  // Must come before the capture, or a lagging rotation would be recorded as the rest pose.
  Restore();
  Object* r = root.Get();
  if (!r) return;
  builtFor_ = r;
  // Depth first, parents before children, so each bone follows an already settled parent.
  std::vector<Transform*> stack;
  const auto& kids = r->GetTransform().Children();
  // Children are pushed in reverse so that the stack pops them in their own order.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    bones_.push_back({&t->GetObject(), t->LocalRotation(), t->Rotation()});
    const auto& c = t->Children();
    for (auto it = c.rbegin(); it != c.rend(); ++it) stack.push_back(*it);
  }
}

void BoneChain::LateUpdate() {
  if (root.Get() != builtFor_.Get()) Build();  // the root was changed through the field
  if (bones_.empty()) return;
  const float dt = Time().deltaTime;
  const float k = std::isfinite(stiffness) && stiffness > 0 ? stiffness : 0;
  // Exponential decay makes the catch-up independent of frame rate. With stiffness 12 and a frame
  // of 1/60 s, the bone covers about 18% of the gap.
  const float follow = 1.0f - std::exp(-k * dt);
  const float limit = std::isfinite(maxAngle) ? std::max(0.0f, maxAngle) : 0.0f;
  for (auto& b : bones_) {
    Object* o = b.object.Get();
    if (!o) continue;
    Transform& t = o->GetTransform();
    const Quat parentWorld = t.Parent() ? t.Parent()->Rotation() : Quat::Identity();
    // Built from the recorded rest, not the current local rotation, so last frame's lag is not
    // counted twice.
    const Quat target = parentWorld * b.rest;
    Quat lagged = Quat::Slerp(b.world, target, follow);
    // A bone 60 degrees behind with a limit of 45 is placed 45 degrees from its target.
    if (Quat::Angle(lagged, target) > limit) lagged = Quat::RotateTowards(target, lagged, limit);
    b.world = lagged;
    t.SetLocalRotation((Quat::Inverse(parentWorld) * lagged).Normalized());
  }
}

}  // namespace engine
