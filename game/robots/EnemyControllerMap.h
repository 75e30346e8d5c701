#pragma once
// The robot on the world map that the player punches between levels. Its root's child 1 is
// the ragdoll twin, child 2 the animated character (whose animator starts switched off and is
// switched on after a random 0 … 1.5 s, so map robots move out of step). A punch makes it
// limp and throws its parts.

#include <vector>

#include "engine/Component.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class EnemyControllerMap : public engine::Component {
  ENGINE_COMPONENT(EnemyControllerMap)
 public:
  engine::Ref<engine::RagdollPuppet> ragdollController;
  engine::Ref<engine::Object> puppetTransform;
  engine::Ref<engine::Rigidbody> hipsRigidBody;
  std::vector<engine::Ref<engine::Object>> meshList;
  std::vector<engine::Ref<engine::Object>> skinnedMeshList;
  engine::Ref<engine::Object> punchParticle;

  /// The world-map player's punch landed.
  void PunchTime();
  void Start() override;
};

}  // namespace game
