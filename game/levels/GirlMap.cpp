/*
 * Frees the girl in two stages. SaveGirl changes the effects and pushes the cage's pieces at once,
 * then leaves the rest to a call bound to this component 1 s later. That call ends by passing
 * control to the MapParent, whose record decides how the visit goes on.
 */
#include "game/levels/GirlMap.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameDatasGorvane.h"
#include "game/levels/MapParent.h"
#include "game/levels/PlayerMap.h"

namespace game {

void GirlMap::Fields(engine::FieldVisitor& v) {
  v.Field("girlAnimator", girlAnimator);
  v.Field("cageParent", cageParent);
  v.Field("playerMap", playerMap);
  v.Field("explosionFx", explosionFx);
  v.Field("girlCanvas", girlCanvas);
  v.Field("cageRigidBodies", cageRigidBodies);
}

void GirlMap::SaveGirl() {
  if (girlCanvas) girlCanvas->SetActive(false);
  if (explosionFx) explosionFx->SetActive(true);
  const engine::Vec3 centre = cageParent ? cageParent->GetTransform().Position() : GetTransform().Position();
  for (const auto& ref : cageRigidBodies) {
    engine::Rigidbody* body = ref.Get();
    if (!body) continue;
    // Must come before the push: a kinematic body doesn't respond to forces.
    body->isKinematic = false;
    const engine::Vec3 toCentre = centre - body->GetTransform().Position();
    const float d = toCentre.Magnitude();
    // A piece at the centre has no direction and gets the upward push alone, which avoids a
    // division by zero. For an offset of (3, 0, 4), d is 5 and the force is (0.18, 0.3, 0.24).
    const engine::Vec3 dir = d < 0.00001f ? engine::Vec3{} : toCentre * (1.0f / d);
    body->AddForce(dir * 0.3f + engine::Vec3::Up() * 0.3f);
  }
  GetEngine().Tweens().DelayedCall(this, 1.0f, [this] {
    if (girlAnimator) girlAnimator->SetTrigger("Victory");
    if (playerMap) {
      GetEngine().Tweens().LookAt(GetTransform(), playerMap->GetTransform().Position(), 0.5f, engine::AxisConstraint::Y);
    }
    MapParent* parent = GetObject().GetComponentInParent<MapParent>();
    if (!parent) parent = MapParent::Instance(GetEngine());
    if (!parent) {
      Log().Error("GirlMap: no world map around the girl");
      return;
    }
    const GameDatasGorvane* data = parent->Record();
    // A missing record ends the visit just as index 0 does.
    if (data && data->mapIndex != 0) {
      parent->OpenMapOperationStart();
    } else {
      parent->FinishVisit(2.0f);
    }
  });
}

}  // namespace game
