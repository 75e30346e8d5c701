#pragma once
// An older left hand that collects iron: a collider carrying IronPiece that enters it brings
// the piece's parent into the hand, where it settles at the hand's origin with its box
// colliders off. The hand keeps at most two such loads: half a second after a take, a third
// child is dropped.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class LeftHandCollider : public engine::Component {
  ENGINE_COMPONENT(LeftHandCollider)
 public:
  static constexpr float kPartSettle = 0.3f;    ///< seconds for each box collider's object to reach local zero
  static constexpr float kParentSettle = 0.2f;  ///< seconds for the taken parent to reach local zero
  static constexpr float kTrimDelay = 0.5f;     ///< seconds after a take before the extra child goes
  static constexpr int kKeptChildren = 2;

  engine::Ref<engine::Object> leftArmArmature;  ///< from the older registry

  /// Takes the older registry's `leftArmArmature`.
  void Start() override;
  /// Takes the parent of an entering IronPiece (see the top of this file).
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
