#pragma once
// An explosive barrel by the car level's road.
//
// Layout: child 0 the intact model (a mesh renderer), child 1 a second intact part; its first
// collider is the solid the bullets hit, its SphereCollider (a trigger, off until 2 s after the
// level starts) is the area in which robots' body parts mark their robot (EnemyPieceNew).
// `brokenPiecesHolder` holds the pieces (kinematic rigid bodies) that fly at the blast.
//
// A bullet's hit breaks it: its first collider goes off, the pieces are thrown (explosion
// force 120 from 1 unit below the barrel, radius 30, upward modifier 1) and shrink to nothing
// in 2 s, the explosion shows, sound 20 plays, and the hub raises BonusBarrelActive (every
// marked living car robot dies). The barrel is destroyed 8 s later. It explodes once, however
// many contacts reach it in the same physics step.

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

class GameManager;

class BonusCarProps : public engine::Component {
  ENGINE_COMPONENT(BonusCarProps)
 public:
  static constexpr float kAreaDelay = 2;
  static constexpr float kBlastForce = 120;
  static constexpr float kBlastRadius = 30;
  static constexpr float kBlastUpwards = 1;
  static constexpr float kShrinkSeconds = 2;
  static constexpr float kDestroyDelay = 8;
  static constexpr int kBlastSound = 20;

  engine::Ref<engine::Object> barrelExplosionParticle;  ///< designer-set
  engine::Ref<engine::Object> brokenPiecesHolder;       ///< designer-set
  bool isExploded = false;

  /// The barrel breaks (see the header comment); called by its own bullet contact.
  void Break();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnCollisionEnter(const engine::Collision& c) override;

 private:
  void GameStarted();
  engine::Ref<GameManager> gameManager_;
};

}  // namespace game
