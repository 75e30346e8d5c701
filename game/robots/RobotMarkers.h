#pragma once
// Small components robot templates carry: markers found by type, and one that drives a body.

#include "engine/Component.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class TurretController;

/// Marks a rigid piece mesh of a ragdoll twin; robots gather these in hierarchy order.
class EnemyMeshInfo : public engine::Component {
  ENGINE_COMPONENT(EnemyMeshInfo)
};

/// On the robot's character: whether the template carries a shield or dynamite.
class EnemyProperty : public engine::Component {
  ENGINE_COMPONENT(EnemyProperty)
 public:
  bool isHasShield = false;
  bool isHasdynamite = false;
  bool IsHasShield() const { return isHasShield; }
  bool IsHasdynamite() const { return isHasdynamite; }
  void Fields(engine::FieldVisitor& v) override {
    v.Field("isHasShield", isHasShield);
    v.Field("isHasdynamite", isHasdynamite);
  }
};

/// Every physics step sets its body's velocity to the object's forward (1 unit per second).
class EnemyVelocity : public engine::Component {
  ENGINE_COMPONENT(EnemyVelocity)
 public:
  engine::Ref<engine::Rigidbody> rb;
  void Awake() override { rb = GetComponent<engine::Rigidbody>(); }
  void FixedUpdate() override {
    if (rb) rb->SetVelocity(GetTransform().Forward());
  }
};

class Robot : public engine::Component {
  ENGINE_COMPONENT(Robot)
};
class EnemyParentNew : public engine::Component {
  ENGINE_COMPONENT(EnemyParentNew)
};
class EnemyPiece : public engine::Component {
  ENGINE_COMPONENT(EnemyPiece)
};
class EnemyInfo : public engine::Component {
  ENGINE_COMPONENT(EnemyInfo)
};

/// Marks a bullet or laser beam of the in-level turret. A robot's body part it hits takes 40
/// damage per collision; a laser beam hurts one robot once until the turret clears isDamaged.
class BulletCollider : public engine::Component {
  ENGINE_COMPONENT(BulletCollider)
 public:
  static constexpr int kLaserTurret = 1;
  engine::Ref<TurretController> turretController;
  int turretType = 0;  ///< TurretType of the firing turret
  bool isDamaged = false;
  int TurretType() const { return turretType; }
  void Fields(engine::FieldVisitor& v) override {
    v.Field("turretType", turretType);
    v.Field("isDamaged", isDamaged);
  }
};

}  // namespace game

namespace game {

/// On a quad in front of a robot's head: it shows the robot's face material (the head's
/// material 1, which the greybox renderer does not draw on the head itself).
class RobotFaceDisplay : public engine::Component {
  ENGINE_COMPONENT(RobotFaceDisplay)
};

}  // namespace game
