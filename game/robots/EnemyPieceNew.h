#pragma once
// One body-part collider of a robot's ragdoll. Today it names the robot it belongs to, which
// is what the player's body and the hand tests look for on a contact.

#include "engine/Component.h"
#include "game/robots/EnemyInfoNew.h"

namespace game {

class EnemyPieceNew : public engine::Component {
  ENGINE_COMPONENT(EnemyPieceNew)
 public:
  int pieceProperty = 0;  ///< designer-set: which body part (PieceProperty)
  /// The robot; found on the robot's character when not set.
  engine::Ref<EnemyInfoNew> enemyInfoNew;

  EnemyInfoNew* GetEnemyInfoNew() const { return enemyInfoNew.Get(); }

  void Fields(engine::FieldVisitor& v) override {
    v.Field("pieceProperty", pieceProperty);
    v.Field("enemyInfoNew", enemyInfoNew);
  }
  void Start() override;
};

}  // namespace game
