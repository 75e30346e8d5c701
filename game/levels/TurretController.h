#pragma once
// One turret model at a turret point (every point holds one model per turret type). The
// turret fires by itself once it is ready; the player only aims it by dragging a finger.
//
// Reached only through the model the path shows (PlayerPoints::turretTransform), never through
// a scene-wide lookup: four live side by side at each point.
//
// Timing. Aim input and firing run every frame while the level runs; the barrel follows the
// aim in physics steps. The bullet return waits in scaled time; every other delay (recoil, the
// laser's beam cycle, ready, done, the end chain) is a delayed call that ignores the time
// scale. All of them are bound to this component and so end with the turret.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/levels/TurretType.h"

namespace engine {
class Camera;
class Rigidbody;
class ParticleSystem;
class AudioSource;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class GameManager;
class MoveAndRotate;
class BulletCollider;

class TurretController : public engine::Component {
  ENGINE_COMPONENT(TurretController)
 public:
  using ObjectRef = engine::Ref<engine::Object>;

  /// Force per shot and seconds between shots (for the laser: before its beam cycle starts).
  struct FireSettings {
    float bulletSpeed;
    float shootTime;
  };
  static FireSettings FireTableFor(int type);
  /// The barrel's pitch (degrees) for the drag value `v`: −v within −20 … 30, else 19 below
  /// and −29 above.
  static float PitchFor(float v);
  static constexpr int kPoolSize = 10;
  static constexpr float kYawPerUnit = 15;    ///< degrees per ortho-camera world unit across
  static constexpr float kPitchPerUnit = 10;  ///< degrees per unit up
  static constexpr float kFollow = 0.3f;      ///< share of the way to the aim per physics step
  static constexpr int kShotSound = 33;

  // Designer-set.
  int turretType = 0;  ///< TurretType
  ObjectRef bulletPoint, bulletPoint2;
  ObjectRef bulletPrefab;  ///< a bullet with a rigid body and a BulletCollider
  ObjectRef fireImpact, hitExplosion;
  engine::Ref<MoveAndRotate> turretMoveAndRotate;  ///< the spinner; may be absent
  engine::Ref<engine::ParticleSystem> laserStart, fireLazer;
  std::vector<engine::Ref<engine::ParticleSystem>> laserFire;
  float sensitivity = 5;  ///< not read

  // Taken at start (a camera set beforehand is kept).
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Camera> ortho;
  engine::Ref<engine::Object> turretHorizontal, turretVertical;
  engine::Ref<engine::SkinnedMeshRenderer> turretVerticalSkinned, turretlineSkinned;
  engine::Ref<engine::AudioSource> laserAudio, laserCharge;

  // Pools.
  std::vector<engine::Ref<engine::Rigidbody>> bulletRigidbodyList, bulletRigidbodyList2;
  std::vector<ObjectRef> fireImpactList;
  /// Pooled hit explosions, shown one after another where a bullet or beam hits a robot.
  std::vector<ObjectRef> hitExplosionList;
  std::vector<engine::Ref<BulletCollider>> laserColliderSc;

  // Aim state, in the ortho camera's world space; diff: x yaw, y pitch (degrees).
  engine::Vec3 firstPos, mousePos, diff{0, -10, 0};
  float turretHorizontalStart = 0, turretVerticalStart = 0;
  // Fire state.
  float bulletSpeed = 60000, shootTime = 0.18f;
  float shootTimer = 0;
  int bulletIndex = 0, explosionIndex = 0, laserFireIndex = 0;
  bool stopShot = false, isTurretReady = false, isDone = false;

  /// The path starts this turret: the wave walks again and 0.3 s later the turret is ready,
  /// aiming from where the pointer is now at yaw 0 and pitch 0.
  void TurretShootActive();
  /// The wave is over: 0.5 s later the turret is done (no input, no bullet returns).
  void StopTurret();
  /// Done at once; the bullets go 2 s later and the turret 1 s after them.
  void DestroyMe();
  /// A robot's body part was hit at `position`: the next pooled explosion is placed there and
  /// switched on (the pool wraps round).
  void PlayExplosionFx(engine::Vec3 position);

  void AimStart(engine::Vec3 screen);
  void AimDrag(engine::Vec3 screen);
  void AimEnd();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Vec3 PointerWorld(engine::Vec3 screen) const;
  bool Runs() const;
  void BuildPools();
  engine::Object* MakeBullet(engine::Object* muzzle, std::vector<engine::Ref<engine::Rigidbody>>& pool);
  engine::Object* MakeParticle(const ObjectRef& prefab, std::vector<ObjectRef>& pool);
  void FireGun();
  void FireDouble();
  void FireLaser();
  void BeamCycle();
  void Recoil();
  void Shoot(const engine::Ref<engine::Rigidbody>& bullet, engine::Object* muzzle);
  void ReturnLater(engine::Ref<engine::Rigidbody> bullet, ObjectRef muzzle);
  void Spinner(bool on);
  void ShotSound();
  bool started_ = false;
};

}  // namespace game
