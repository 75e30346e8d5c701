#pragma once
// One spawn point: makes one robot from the template its kind, colour and boss type name
// (RobotResourcePath), at the spawn point's place, under the spawn point's parent, and hands
// it its wave (enemyId) and its features before the robot's own set-up runs.
//
// Health: 0 means a random 70 … 99; a helmet, or a normal robot with a linked prop, a random
// 110 … 129. Wheelers, drones and bosses keep their template's health and take no duty,
// helmet or tutorial. A missing template is logged and nothing is made.

#include "engine/Component.h"
#include "game/robots/RobotTypes.h"

namespace game {

class Barrow;
class EnemyInfoNew;

class RobotSpawnerNew : public engine::Component {
  ENGINE_COMPONENT(RobotSpawnerNew)
 public:
  RobotType robotType = RobotType::Type1_Normal;
  RobotColor robotColor = RobotColor::Orange;
  int enemyId = 0;
  bool isIdleEnemy = false;
  bool hasBarrow = false;
  bool hasDynamite = false;
  bool hasShield = false;
  engine::Ref<Barrow> barrow;
  bool hasHelmet = false;
  bool isKatana = false;
  float healtValue = 0;  ///< 0: random
  bool isTurretEnemy = false;
  bool isHostageEnemy = false;
  HelmetType helmet = HelmetType::CartoonBox;
  BossType bossType = BossType::Type1;
  bool showTapTutorial = false;

  /// The template this spawn point names (a Random colour is drawn from the engine's random).
  std::string ResourcePath();
  /// Makes this spawn point's robot; returns its root, or null (logged) when it cannot.
  engine::Object* Setup();

  void Fields(engine::FieldVisitor& v) override;

 private:
  void ActiveHelmet(EnemyInfoNew& robot, engine::Object& root) const;
};

}  // namespace game
