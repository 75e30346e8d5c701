/*
 * Gathers the parts of one ragdoll character in a single place. Awake fills the controller
 * references from the children; MasterController copies the camera, roots and animator from here
 * in its own Start, so they have to be set by then.
 */
#include "game/robots/HumanoidSetUp.h"

#include "engine/Log.h"
#include "game/robots/AnimationFollowing.h"
#include "game/robots/MasterController.h"
#include "game/robots/SlaveController.h"

namespace game {

void HumanoidSetUp::Fields(engine::FieldVisitor& v) {
  v.Field("masterRoot", masterRoot);
  v.Field("slaveRoot", slaveRoot);
  v.Field("characterCamera", characterCamera);
  v.Field("dontLooseStrengthLayerMask", dontLooseStrengthLayerMask);
}

// A missing part is only logged: the search goes on and that reference stays null, so whoever
// reads it must test it first.
void HumanoidSetUp::Awake() {
  // Every reference is reported, not only the first: a template set up by hand usually misses
  // several at once.
  if (!masterRoot) Log().Error("masterRoot not assigned.");
  if (!slaveRoot) Log().Error("slaveRoot not assigned.");
  if (!characterCamera) Log().Error("characterCamera not assigned.");
  masterController = GetObject().GetComponentInChildren<MasterController>(true);
  if (!masterController) Log().Error("MasterControler not found.");
  slaveController = GetObject().GetComponentInChildren<SlaveController>(true);
  if (!slaveController) Log().Error("SlaveController not found.");
  animFollow = GetObject().GetComponentInChildren<AnimationFollowing>(true);
  if (!animFollow) Log().Error("AnimationFollowing not found.");
  anim = GetObject().GetComponentInChildren<engine::Animator>(true);
  if (!anim) Log().Error("Animator not found.");
}

}  // namespace game
