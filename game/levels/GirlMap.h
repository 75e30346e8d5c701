#pragma once
// The caged girl at the end of a world map. Freed by the player's figure: the cage bursts,
// and a second later she cheers and turns to the figure; then the next map is revealed, or,
// after the last map (the maps start over), the visit ends 2 s later.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

class PlayerMap;

class GirlMap : public engine::Component {
  ENGINE_COMPONENT(GirlMap)
 public:
  engine::Ref<engine::Animator> girlAnimator;
  engine::Ref<engine::Object> cageParent;
  engine::Ref<PlayerMap> playerMap;
  engine::Ref<engine::Object> explosionFx, girlCanvas;
  std::vector<engine::Ref<engine::Rigidbody>> cageRigidBodies;

  void SaveGirl();

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
