/*
 * Generates a singleton component from one long list macro, expanded three times: for the public
 * fields, for the accessors, and in the source file for the visitor calls. The list takes two row
 * macros, so each expansion decides separately what to do with rows that have an accessor name and
 * rows that have none. Code reaches an entry through the field or its accessor, and both lead to
 * the same storage. The class only holds these values: it does no checks or lookups, so a reader
 * must be ready for an entry that was left unset.
 */
#pragma once
// The registry of the level scene's designer-set references: arms, hands, pivots, particles,
// colours, materials and lists that arms, robots and levels read. Each reference is also a
// read-write property named with a capital first letter (`rightArmPivot` → `RightArmPivot()`).

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/core/Singleton.h"

namespace game {

// Every field once, in declaration order: X(type, field, property); XNOPROP(type, field).
#define OBJECT_MANAGER_NEW_FIELDS(X, XNOPROP) \
  /* right arm */ \
  X(engine::Ref<engine::Object>, rightArmPivot, RightArmPivot) \
  X(engine::Ref<engine::Object>, rightHandParent, RightHandParent) \
  X(engine::Ref<engine::Object>, rightHand, RightHand) \
  X(engine::Ref<engine::Object>, rightArm, RightArm) \
  X(engine::Ref<engine::Object>, rightBoneChain, RightBoneChain) \
  X(engine::Ref<engine::Object>, rightHandObject, RightHandObject) \
  X(engine::Ref<engine::Object>, rightDamageObject, RightDamageObject) \
  X(engine::Ref<engine::Object>, rightHandGrandParent, RightHandGrandParent) \
  X(engine::Ref<engine::Object>, rightDrillParticle, RightDrillParticle) \
  X(engine::Ref<engine::Object>, rightElectricalHoldParticle, RightElectricalHoldParticle) \
  X(engine::Ref<engine::Object>, rightLaserParticleTip, RightLaserParticleTip) \
  X(engine::Ref<engine::Object>, rightDragonMeltParticle, RightDragonMeltParticle) \
  X(engine::Ref<engine::Object>, rightDragObject, RightDragObject) \
  /* left arm */ \
  X(engine::Ref<engine::Object>, leftArmPivot, LeftArmPivot) \
  X(engine::Ref<engine::Object>, leftHandParent, LeftHandParent) \
  X(engine::Ref<engine::Object>, leftHand, LeftHand) \
  X(engine::Ref<engine::Object>, leftArm, LeftArm) \
  X(engine::Ref<engine::Object>, leftBoneChain, LeftBoneChain) \
  X(engine::Ref<engine::Object>, leftHandObject, LeftHandObject) \
  X(engine::Ref<engine::Object>, leftDamageObject, LeftDamageObject) \
  X(engine::Ref<engine::Object>, leftHandGrandParent, LeftHandGrandParent) \
  X(engine::Ref<engine::Object>, leftDrillParticle, LeftDrillParticle) \
  X(engine::Ref<engine::Object>, leftElectricalHoldParticle, LeftElectricalHoldParticle) \
  X(engine::Ref<engine::Object>, leftLaserParticleTip, LeftLaserParticleTip) \
  X(engine::Ref<engine::Object>, leftDragonMeltParticle, LeftDragonMeltParticle) \
  X(engine::Ref<engine::Object>, leftDragObject, LeftDragObject) \
  /* robots: the colour of a robot's loose pieces */ \
  X(engine::Color, enemyPieceColor, EnemyPieceColor) \
  /* hand effects */ \
  X(engine::Ref<engine::Object>, dragonFireBallShootParticle, DragonFireBallShootParticle) \
  X(engine::Ref<engine::Object>, laserDragHelper, LaserDragHelper) \
  /* bolts and drones */ \
  X(engine::Ref<engine::Object>, boltStartPointNormal, BoltStartPointNormal) \
  X(engine::Ref<engine::Object>, boltStartPointHasDrone, BoltStartPointHasDrone) \
  X(engine::Ref<engine::Object>, goldenDronePrefab, GoldenDronePrefab) \
  X(engine::Ref<engine::Object>, goldenDroneMachinePrefab, GoldenDroneMachinePrefab) \
  /* shared effects and player */ \
  X(engine::Ref<engine::Object>, electricalParticle, ElectricalParticle) \
  X(engine::Ref<engine::Object>, blitzElectricalParticle, BlitzElectricalParticle) \
  X(engine::Ref<engine::Object>, playerBase, PlayerBase) \
  X(engine::Ref<engine::Object>, orthoCamera, OrthoCamera) \
  X(engine::Ref<engine::Object>, boltPiecesParent, BoltPiecesParent) \
  X(engine::Ref<engine::Object>, boltCollectPoint, BoltCollectPoint) \
  X(engine::Ref<engine::Object>, brokenParticle, BrokenParticle) \
  X(engine::Ref<engine::Object>, confettiFinish, ConfettiFinish) \
  X(engine::Ref<engine::Object>, heartForRobot, HeartForRobot) \
  X(engine::Ref<engine::Object>, hitTextController, HitTextController) \
  X(engine::Ref<engine::Object>, deathParticle, DeathParticle) \
  X(engine::Ref<engine::Object>, bossParticle, BossParticle) \
  X(engine::Ref<engine::Object>, bossBoxHand, BossBoxHand) \
  X(engine::Ref<engine::Object>, damageImage, DamageImage) \
  /* dragon and magnet effects */ \
  X(engine::Ref<engine::Object>, rightDragonParticleIdle, RightDragonParticleIdle) \
  X(engine::Ref<engine::Object>, rightDragonParticleHit, RightDragonParticleHit) \
  X(engine::Ref<engine::Object>, leftDragonParticleIdle, LeftDragonParticleIdle) \
  X(engine::Ref<engine::Object>, leftDragonParticleHit, LeftDragonParticleHit) \
  X(engine::Ref<engine::Object>, rightMagnetParticleHit, RightMagnetParticleHit) \
  X(engine::Ref<engine::Object>, leftMagnetParticleHit, LeftMagnetParticleHit) \
  /* helpers */ \
  X(engine::Ref<engine::Object>, moveHelperTransform, MoveHelperTransform) \
  X(engine::Ref<engine::Object>, rotateHelper, RotateHelper) \
  X(engine::Ref<engine::Object>, soulParticle, SoulParticle) \
  X(engine::Ref<engine::Object>, rightTempShootHelper, RightTempShootHelper) \
  X(engine::Ref<engine::Object>, leftTempShootHelper, LeftTempShootHelper) \
  XNOPROP(engine::Ref<engine::Object>, lookAtHelperJX) \
  X(engine::Ref<engine::Object>, bombHoldPreafab, BombHoldPreafab) \
  /* world map */ \
  X(std::shared_ptr<engine::Material>, mapBlueMat, MapBlueMat) \
  X(std::shared_ptr<engine::Material>, mapRedMat, MapRedMat) \
  X(engine::Ref<engine::Object>, mapPointParent, MapPointParent) \
  X(engine::Ref<engine::Object>, enemyParentMap, EnemyParentMap) \
  X(engine::Ref<engine::Object>, mapPieceParent, MapPieceParent) \
  X(engine::Ref<engine::Object>, mapPunchParticle, MapPunchParticle) \
  X(engine::Ref<engine::Object>, labMap, LabMap) \
  X(engine::Ref<engine::Object>, labMap2, LabMap2) \
  X(engine::Ref<engine::Object>, mapParent, MapParent) \
  /* turret */ \
  X(engine::Ref<engine::Object>, turretChangeParticle, TurretChangeParticle) \
  /* hand materials, per hand type */ \
  X(std::shared_ptr<engine::Material>, upgradeHandMaterial, UpgradeHandMaterial) \
  X(std::shared_ptr<engine::Material>, regularMat, RegularMat) \
  X(std::shared_ptr<engine::Material>, regularMat1, RegularMat1) \
  X(std::shared_ptr<engine::Material>, regularMat2, RegularMat2) \
  X(std::shared_ptr<engine::Material>, regular2Mat, Regular2Mat) \
  X(std::shared_ptr<engine::Material>, regular2Mat1, Regular2Mat1) \
  X(std::shared_ptr<engine::Material>, regular2Mat2, Regular2Mat2) \
  X(std::shared_ptr<engine::Material>, blitzMat, BlitzMat) \
  X(std::shared_ptr<engine::Material>, blitzMat1, BlitzMat1) \
  X(std::shared_ptr<engine::Material>, blitzMat2, BlitzMat2) \
  X(std::shared_ptr<engine::Material>, laserMatDefaulth, LaserMatDefaulth) \
  X(std::shared_ptr<engine::Material>, laserMat, LaserMat) \
  X(std::shared_ptr<engine::Material>, laserMat1, LaserMat1) \
  X(std::shared_ptr<engine::Material>, laserMat2, LaserMat2) \
  X(std::shared_ptr<engine::Material>, magnetMat, MagnetMat) \
  X(std::shared_ptr<engine::Material>, magnetMat1, MagnetMat1) \
  X(std::shared_ptr<engine::Material>, magnetMat2, MagnetMat2) \
  X(std::shared_ptr<engine::Material>, maceMat, MaceMat) \
  X(std::shared_ptr<engine::Material>, maceMat1, MaceMat1) \
  X(std::shared_ptr<engine::Material>, drillMat, DrillMat) \
  X(std::shared_ptr<engine::Material>, drillMat1, DrillMat1) \
  X(std::shared_ptr<engine::Material>, drillMat2, DrillMat2) \
  X(std::shared_ptr<engine::Material>, bombMat, BombMat) \
  X(std::shared_ptr<engine::Material>, bombMat1, BombMat1) \
  X(std::shared_ptr<engine::Material>, bombMat2, BombMat2) \
  X(std::shared_ptr<engine::Material>, bombMat3, BombMat3) \
  X(std::shared_ptr<engine::Material>, dragonMat, DragonMat) \
  X(std::shared_ptr<engine::Material>, dragonMat1, DragonMat1) \
  X(std::shared_ptr<engine::Material>, hookMat, HookMat) \
  X(std::shared_ptr<engine::Material>, hookMat1, HookMat1) \
  /* lists: robot health-bar colours, robot faces, the strike particle of each hand type (by HandType) */ \
  X(std::vector<engine::Color>, healtBarColorList, HealtBarColorList) \
  X(std::vector<std::shared_ptr<engine::Texture>>, faceTextureList, FaceTextureList) \
  X(std::vector<engine::Ref<engine::Object>>, hitParticleList, HitParticleList) \
  /* reveal and chests */ \
  X(engine::Ref<engine::Object>, playerSun, PlayerSun) \
  X(engine::Ref<engine::Object>, bluePrintShowTransform, BluePrintShowTransform) \
  X(engine::Ref<engine::Object>, chestForBolt, ChestForBolt) \
  X(engine::Ref<engine::Object>, chestForBluePrint, ChestForBluePrint) \
  X(std::vector<std::shared_ptr<engine::Texture>>, bluePrintList, BluePrintList)

// To add an entry, add one row to the list above; the field, the accessor and the visitor call
// follow from it. Each row but the last must end in a backslash with nothing after it, or the
// macro stops there. Notes between rows must use the block form, since a line comment would
// swallow the rows joined after it. The accessor name is written by hand in each row, so renaming
// a field does not rename its accessor, but it does change the key that the visitor sees.
class ObjectManagerNew : public Singleton<ObjectManagerNew> {
  ENGINE_COMPONENT(ObjectManagerNew)
 public:
// The trailing `...` absorbs the accessor name, so this one macro fits both the three-part X rows
// and the two-part XNOPROP row. The braces value-initialise each field: shared pointers start null
// and vectors start empty, so an index into a list such as `hitParticleList` needs a size check
// first. As in any macro, a type with a bare comma between template arguments would be cut in two;
// such a type needs an alias before it can go in a row.
#define DECLARE(type, field, ...) type field{};
  // DECLARE is passed for both parameters because every row needs storage. The accessor expansion
  // below passes an empty macro for the second one instead, so `lookAtHelperJX` becomes a field
  // without an accessor and is reached by its field name. The fields are public, and the accessors
  // return plain references to them, so assigning through `RightHand()` changes `rightHand` itself
  // and a later reader of either sees the new value. The helper macros are undefined after use,
  // while the list macro stays defined because the source file expands it again.
  OBJECT_MANAGER_NEW_FIELDS(DECLARE, DECLARE)
#undef DECLARE
#define PROPERTY(type, field, prop) \
  type& prop() { return field; }
#define NO_PROPERTY(type, field)
  OBJECT_MANAGER_NEW_FIELDS(PROPERTY, NO_PROPERTY)
#undef PROPERTY
#undef NO_PROPERTY

  /// Aliases of `labMap` and `labMap2`.
  engine::Ref<engine::Object>& LabMap1() { return labMap; }
  // Returns the same field as the generated `LabMap2()`, so a write through one shows in the
  // other; likewise `LabMap1()` and `LabMap()` share `labMap`. The names are no index: the 21 here
  // does not mean a twenty-first map.
  engine::Ref<engine::Object>& LabMap21() { return labMap2; }

  // Defined in the source file by expanding the same list, so fields are visited in row order and
  // moving a row changes that order.
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
