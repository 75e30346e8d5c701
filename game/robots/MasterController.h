#pragma once
// The animated master of an active ragdoll that a level can hold like a robot: while the level
// runs and its `enemyId` is 0 it walks (W/S/A/D, Shift to run) relative to the character's
// camera, is pushed back toward its physical slave when the two drift apart, falls when off
// the ground, tells the animator its state ("Cond") and keeps facing the player's body.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace game {

class GameManager;

enum class CharacterState { IDLE = 0, WALKING = 1, RUNNING = 2, FALLING = 3 };

class MasterController : public engine::Component {
  ENGINE_COMPONENT(MasterController)
 public:
  CharacterState state = CharacterState::IDLE;
  float walkSpeed = 3;
  float runSpeed = 7;
  float gravity = 9.81f;
  /// Seconds the turn toward the input direction takes to settle.
  float turnSmoothTime = 0.35f;
  float groundDistance = 0.1f;
  float pushBackSpeed = 7;
  /// Master–slave distance at which the push-back reaches full length (1).
  float maxPossibleDistanceFromRagdoll = 2;
  int groundMask = 0;
  engine::Ref<engine::Camera> characterCamera;
  engine::Ref<engine::Object> masterRoot, slaveRoot;
  engine::Ref<engine::Animator> anim;
  bool isGrounded = false;
  float currentFallVelocity = 0;
  float currentTurnSmoothVelocity = 0;
  engine::Ref<engine::Object> playerTransform;
  engine::Vec3 playerPos;
  float distance = 0;
  engine::Ref<GameManager> gameManager;

  bool IsReadyForMove() const { return isReadyForMove; }
  void SetIsReadyForMove(bool v) { isReadyForMove = v; }
  int EnemyId() const { return enemyId; }
  void SetEnemyId(int v) { enemyId = v; }

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;

  /// The push-back for the current master and slave roots (height dropped); zero without both.
  engine::Vec3 PushBack();

  bool isReadyForMove = false;
  int enemyId = 0;
};

}  // namespace game
