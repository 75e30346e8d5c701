#pragma once
// The player's body: a box trigger whose contact with a robot's body part fails the level (on
// a bonus run it wins it), the run and idle animator the path starts and stops, the funnel of
// robots' bolts into the level's tally, and the key count the level started with.

#include "engine/Component.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Singleton.h"

namespace game {

class GameManager;
class ManagerJX;
class PlayerPoints;

class PlayerController : public Singleton<PlayerController> {
  ENGINE_COMPONENT(PlayerController)
 public:
  engine::Ref<engine::BoxCollider> playerCollider;
  engine::Ref<engine::Animator> animator;
  engine::Ref<GameManager> gameManager;
  engine::Ref<ManagerJX> managerJX;
  engine::Ref<PlayerPoints> playerPoints;
  /// The record's key count, read 2 s after the level starts.
  int tempKeyCount = 0;

  void UpgradeBoltCount(int getBoltCount);
  void ReduceBoltCount() {}
  void PlayMoveAnim();
  void StopMoveAnim();
  /// The body's trigger off until the path switches it on at the next stop.
  void GoNextPos();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool hasActed_ = false;
};

}  // namespace game
