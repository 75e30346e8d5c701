#pragma once
// The hostage cage of a hostage point. Its children, in order: 0 the cage (whose pieces are
// rigid bodies), 1 the girl (with her animator), 2 the explosion effect, 3 the emoji group.
// Hitting the cage's prop frees her: the cage bursts apart and she cheers.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Singleton.h"

namespace game {

class HostageLevel : public Singleton<HostageLevel> {
  ENGINE_COMPONENT(HostageLevel)
 public:
  engine::Ref<engine::Object> canvas;  ///< designer-set: the help bubble, hidden when freed
  engine::Ref<engine::Object> cage;
  engine::Ref<engine::Animator> girlAnimator;
  engine::Ref<engine::Object> explosionEffect;
  engine::Ref<engine::Object> emojiGroup;
  std::vector<engine::Ref<engine::Rigidbody>> cageBodies;

  /// Frees the hostage: the cage's pieces fly apart, and 0.2 s later she cheers.
  void SaveGirl();

  void Fields(engine::FieldVisitor& v) override { v.Field("canvas", canvas); }
  void Start() override;
  void Update() override;
};

}  // namespace game
