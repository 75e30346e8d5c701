#pragma once
// A level prop: one component whose `barrowType` says what the object is and how it reacts to
// a strike. A strike arrives in three ways: a hand (or a door trigger) entering the prop's
// trigger, a held robot smashed against a barrel, or a ranged hand (laser, dragon) firing at a
// prop its ray picked. Anything else that touches the prop (a turret's bullet, a loose robot,
// the floor) is ignored.
//
// Each strike makes the prop react once (a strike that reports itself again while the prop is
// still reacting is dropped), and each one-time reaction (a break, a blast, a shake, a shield
// coming off, a dynamite going off) runs once per prop, however often it is struck.
//
// The golden drones (types 7 and 8) keep their own entry points; their offer lives elsewhere.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Material.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace game {

class ArmControllerNew;
class EnemyInfoNew;
class GameDatasGorvane;
class ManagerJX;
class ObjectManagerNew;
class PlayerPoints;

/// What a prop is (a level template sets it on each prop).
enum class BarrowType : int {
  Barrel = 0,
  Box = 1,
  Door = 2,
  ScaffoldPlatform = 3,
  DrumTower = 4,
  DockPlatform = 5,
  CaskPlatform = 6,
  GoldDrone = 7,
  GoldDroneMachine = 8,
  Temp = 9,
  Key = 10,
  ChestForBluePrint = 11,
  ChestForFinish = 12,
  Shield = 13,
  Dynamite = 14,
  Hostage = 15,
  BoxHands = 16,
  Hammer = 17,
  Trap = 18,
};

class Barrow : public engine::Component {
  ENGINE_COMPONENT(Barrow)
 public:
  /// `barrowType` of the golden drone flying in the level.
  static constexpr int GoldDrone = 7;
  /// `barrowType` of the golden drone parked on the hand machine.
  static constexpr int GoldDroneMachine = 8;
  /// `barrowType` of a prop the arms aim at where the ray hit it, not at its pivot.
  static constexpr int Temp = 9;

  // --- Designer-set -------------------------------------------------------------------------
  int barrowType = 0;  ///< BarrowType of this prop
  /// The robot the prop belongs to (a shield, a dynamite, a scaffold's robot).
  engine::Ref<EnemyInfoNew> enemyInfoNew;
  std::vector<engine::Ref<engine::Renderer>> meshRenderersNotBroken;  ///< the whole object's renderers
  engine::Ref<engine::Object> brokenPiecesHolder;  ///< pre-cut pieces (rigid bodies), off until the break
  engine::Ref<engine::Object> barrelExplosionParticle;
  engine::Ref<engine::Object> handEffectExplosionParticle;
  engine::Ref<engine::Object> leftDoor, rightDoor;
  engine::Ref<engine::Animator> buttonAnimator;
  engine::Ref<engine::Renderer> buttonRenderer;
  std::shared_ptr<engine::Material> materialGreen, materialRed;
  engine::Ref<engine::Object> doorOpenParticle;
  /// The point an arm aims at (keep the prop's colliders off this object). A chest's child 0
  /// of it is what shows once the chest is open.
  engine::Ref<engine::Object> pivotPoint;
  std::vector<engine::Ref<engine::Object>> platformObjects;  ///< parts with rigid bodies
  int bluePrintHandType = 10;  ///< HandEnums of the blueprint inside
  engine::Ref<engine::Object> bluePrintParent;
  engine::Ref<engine::Object> boltParent;  ///< the bolts inside a bolt chest
  engine::Ref<engine::Object> chestText;   ///< its animator is switched on after the blueprint shows

  // --- Taken at run time --------------------------------------------------------------------
  engine::Ref<ManagerJX> managerJX;
  engine::Ref<PlayerPoints> playerPoints;
  engine::Ref<ObjectManagerNew> objectManagerNew;
  engine::Ref<ArmControllerNew> rightArmControllerNew, leftArmControllerNew;
  engine::Ref<engine::Object> boltCollectPoint;
  engine::Ref<engine::Object> keyMoveTransform;  ///< child 2 of the main camera: where a key flies
  engine::Ref<engine::Animator> anim;             ///< a chest's own animator

  // --- State --------------------------------------------------------------------------------
  bool isDoorOpen = false;
  int punchCount = 0;  ///< glove hits on a drawn-back arm; only grows
  int startKeyCount = 0;
  bool isKeyMoveActive = false;
  bool isKeyCollected = false;
  float keyDistance = 0;
  /// Units per second of the key's flight to the counter.
  static constexpr float kKeySpeed = 10;

  engine::Ref<engine::Object> PivotPoint() const { return pivotPoint; }
  void SetPivotPoint(engine::Ref<engine::Object> p) { pivotPoint = std::move(p); }
  BarrowType Type() const { return static_cast<BarrowType>(barrowType); }

  /// A strike by the left (true) or right arm.
  void HitObject(bool isLeftArm);
  /// The key flies into the key counter (once per level's key).
  void CollectKey();
  /// Opens the bolt chest at the win point: camera and chest choreography, bolts at 2.5 s.
  void BoltChestOpening();
  /// Opens the blueprint chest and then the market with the blueprint (bound in the scene).
  void BluePrintChestOpening();
  /// A robot's body part entered the hammer's zone: the button shows that a strike now hits.
  void HammerHelperStart();
  /// A box the equipped hand cannot break becomes a loose body instead.
  void MakePushable();
  /// The whole object hides and its pre-cut pieces fly apart (once per prop).
  void Break();
  /// The platform's parts fall apart (once per prop).
  void PlatformShake();
  /// As PlatformShake, thrown downward (bound in the scene).
  void PlatformShakeDock();
  /// The door's wings swing open.
  void OpenDoor();
  void SaveHostage();
  /// An arm picked the golden drone.
  void GoldenDroneTrigger();
  /// The machine's golden drone was tapped outside the machine screen.
  void GoldenDroneMachineClickOutSide();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& c) override;

 private:
  void TakeRunTimeReferences();
  void TakeArms();
  GameDatasGorvane* Record() const;
  void PlaySound(int id);
  void LightHaptic();
  void React(bool isLeftArm);
  void BoxReaction(bool isLeftArm);
  void ShieldOff();
  void DynamiteBlast();
  void GloveHit(bool isLeftArm);
  void SwingParentChild(engine::Vec3 toLocalEuler);
  void ShakeParts(float upwardsModifier);
  void ChestTrigger();
  void ChestAnimation(bool turnToLastPoint);
  void KeyArrived();
  /// The scale-out and destruction of a part that has fallen away.
  void FadeAndDestroy(engine::Object& part, float delay);

  bool isHitRunning_ = false;  ///< a strike is being handled (a nested report of it is dropped)
  bool isBroken_ = false;
  bool isShaken_ = false;
  bool isReactionDone_ = false;  ///< the one-time reaction of a barrel, shield, dynamite or scaffold ran
};

}  // namespace game
