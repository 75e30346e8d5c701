#pragma once
// Added by the follower to each rigid part of an active-ragdoll slave: reports the part's
// contacts to the slave controller, which weakens the slave while any last. Contacts with
// objects on a layer in `layerMask` (the character's "don't lose strength" layers) are ignored.

#include "engine/Component.h"

namespace game {

class SlaveController;

class CollisionDetector : public engine::Component {
  ENGINE_COMPONENT(CollisionDetector)
 public:
  engine::Ref<SlaveController> slaveController;
  int layerMask = 0;

  /// Whether `layer`'s bit is set in `layerMask`.
  bool CheckIfLayerIsInLayerMask(int layer) const { return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0; }

  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;
};

}  // namespace game
