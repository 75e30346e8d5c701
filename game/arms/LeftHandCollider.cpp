/*
 * Takes iron into the hand on a trigger contact: the piece's parent becomes the hand's child, its
 * box colliders go off, and tweens bring it to the hand's origin. A delayed call then trims the
 * hand's children, so a take is complete only after that timer.
 */
#include "game/arms/LeftHandCollider.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenManager.h"
#include "game/arms/IronPiece.h"
#include "game/core/ObjectManager.h"

namespace game {

void LeftHandCollider::Start() {
  if (ObjectManager* om = ObjectManager::Instance(GetEngine())) leftArmArmature = om->leftArmArmature;
}

void LeftHandCollider::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetObject().GetComponent<IronPiece>()) return;
  engine::Transform& hand = GetTransform();
  engine::Transform* load = other.GetTransform().Parent();
  if (!load) {
    Log().Warning("LeftHandCollider: iron piece '" + other.GetObject().Name() + "' has no parent to take");
    return;
  }
  // Taking the hand itself, or something that holds the hand, would fold the hierarchy.
  for (const engine::Transform* t = &hand; t; t = t->Parent()) {
    // The walk starts at the hand itself, so a piece that is a direct child of the hand is refused
    // too.
    if (t == load) {
      Log().Warning("LeftHandCollider: iron piece '" + other.GetObject().Name() + "' hangs above the hand; not taken");
      return;
    }
  }
  engine::Engine& e = GetEngine();
  engine::TweenManager& tweens = e.Tweens();
  // Parenting comes before the tweens because they aim at local zero, which has to mean the hand's
  // origin.
  load->SetParent(&hand);
  for (engine::BoxCollider* box : load->GetObject().GetComponentsInChildren<engine::BoxCollider>(true)) {
    box->SetEnabled(false);
    // The load itself has its own, quicker settle below.
    if (&box->GetTransform() != load) tweens.LocalMove(box->GetTransform(), {}, kPartSettle);
  }
  tweens.LocalMove(*load, {}, kParentSettle);
  // The touching collider need not be a box, so the loop above may have missed it.
  other.SetEnabled(false);
  tweens.DelayedCall(this, kTrimDelay, [this] {
    engine::Transform& t = GetTransform();
    // Children are counted when the timer fires, and one goes per take: with three, the child at
    // index 2 is destroyed.
    if (t.ChildCount() > kKeptChildren) GetEngine().Destroy(&t.GetChild(kKeptChildren)->GetObject());
  });
}

}  // namespace game
