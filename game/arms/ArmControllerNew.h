#pragma once
// What the two arms share. The two arm classes are twins: one implementation, a table of
// differences. This holds the state and operations the level's road uses today; the arms'
// own behaviour (targeting, strikes, holds) arrives with them.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class EnemyInfoNew;
class EnemyPieceNew;

class ArmControllerNew : public engine::Component {
 public:
  int handType = 0;          ///< HandType of the hand this arm carries
  bool isHold = false;       ///< the hand holds a robot
  bool isHitDead = false;    ///< the last strike killed its robot
  bool isSetUp = false;      ///< the set-up ran for the current hand
  /// The robot part the arm turns to; empty for none.
  engine::Ref<engine::Object> hitTransform;
  bool isBusy = false;                ///< holds a robot or plants a bomb
  bool isClick = false;               ///< a tap was released this level
  bool isDragable = true;
  bool isMovePlayer = false;          ///< the player walks between points
  bool isNewShootPermission = false;  ///< the press window is open
  bool isUpgradedHand = false;        ///< the hand is golden
  engine::Ref<EnemyInfoNew> hitEnemyInfoNew;
  engine::Ref<engine::Rigidbody> enemyHipsRb;
  engine::Ref<engine::Object> enemyHipsTransform;
  engine::Ref<engine::CapsuleCollider> handCollider;
  engine::Ref<engine::Object> variableTransform;  ///< the active hand model
  std::vector<engine::Ref<engine::Rigidbody>> magnetEnemyHipsList;
  float dragMagnetVelocityValue = 5;

  /// The strike entry: a body part (with its robot and collider) or a prop (robot and
  /// collider null) reached by this arm's shot.
  void TriggerEnemy(engine::Object* hitEnemyPiece, EnemyInfoNew* robot, EnemyPieceNew* piece);
  /// Ends a hold: the hand lets go and goes home.
  void CancelHold();
  void ChangeMagnetParticleScale();

  bool IsHold() const { return isHold; }

  /// Release step, run on every pointer release and at a wave's end.
  void ExecuteMouseUp();
  /// The golden look on the hand model `model`.
  void MakeHandUpgrade(engine::Object* model);

  void Fields(engine::FieldVisitor& v) override;

 protected:
  /// Takes the hand from the record (right or left id).
  void SetUpArm(bool isRight);
};

}  // namespace game
