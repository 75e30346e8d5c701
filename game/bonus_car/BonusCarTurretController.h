#pragma once
// The car's turret: aimed by dragging, firing pooled bullets while the finger is down.
//
// Hierarchy it relies on (the turret object is `turretHorizontal`, turning about y):
//   0 turretVertical   turns about x; SkinnedMeshRenderer (blend shape 0 = recoil)
//     0 bulletPoint    the muzzle
//     1 barrel spinner MoveAndRotate (switched on while held); SkinnedMeshRenderer (recoil)
// Missing parts are logged once at start; what uses them then does nothing.
//
// Aim (pointer positions in world units through the registry's orthographic camera):
// yaw = the yaw at the press + Δx × 15; v = −(the pitch at the press) + Δy × 10; pitch = 19
// when v < −20, −29 when v > 30, else −v. Every physics step the two parts slerp 0.3 of the
// way to the wanted yaw and pitch.
//
// Fire: every frame of a hold the shot timer grows by the frame time; past 0.2 s the next of
// the ten pooled bullets leaves the muzzle with the force forward × 40000 + (0, 0, 1000)
// (world, newtons over one physics step: Δv = F × step / mass) and comes back hidden to the
// muzzle 1.5 s later (scaled time). The first shot of a hold plays sound 37; each shot kicks
// the recoil for 0.1 s and shows its muzzle flash. Nothing fires before the level runs, after
// the car's win (`stopShot`) or once the turret is being removed (`isDone`).

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace engine {
class Camera;
}

namespace game {

class BonusCarManager;
class GameManager;
class MoveAndRotate;
class ObjectManagerNew;

class BonusCarTurretController : public engine::Component {
  ENGINE_COMPONENT(BonusCarTurretController)
 public:
  static constexpr int kPoolSize = 10;
  static constexpr float kYawPerUnit = 15;
  static constexpr float kPitchPerUnit = 10;
  static constexpr float kAimFactor = 0.3f;
  /// Seconds a fired bullet flies before it returns to the muzzle (scaled time).
  static constexpr float kBulletLife = 1.5f;
  static constexpr int kShotSound = 37;

  /// The pitch (degrees) for a drag value v: 19 below −20, −29 above 30, else −v.
  static float PitchFor(float v);

  engine::Ref<engine::Object> turretHorizontal, turretVertical, bulletPoint;
  engine::Ref<MoveAndRotate> turretMoveAndRotate;
  engine::Ref<engine::Renderer> turretVerticalSkinned, turretlineSkinned;
  engine::Ref<engine::Object> bullet;        ///< designer-set: the bullet template
  engine::Ref<engine::Object> fireImpact;    ///< designer-set: the muzzle flash template
  engine::Ref<engine::Object> hitExplosion;  ///< designer-set: the hit explosion template
  std::vector<engine::Ref<engine::Rigidbody>> bulletRigidbodyList;
  std::vector<engine::Ref<engine::Object>> fireImpactList, hitExplosionList;
  int bulletIndex = 0;
  int explosionIndex = 0;
  float bulletSpeed = 40000;  ///< N over one physics step (set at start)
  float shootTime = 0.2f;     ///< s between shots (set at start)
  float shootTimer = 0;
  engine::Ref<engine::Camera> ortho;
  engine::Vec3 firstPos, mousePos, diff;
  float turretHorizontalStart = 0, turretVerticalStart = 0;
  bool isShootSoundActive = false, stopShot = false, isDone = false, isWin = false;
  engine::Ref<GameManager> gameManager;
  engine::Ref<ObjectManagerNew> objectManagerNew;
  engine::Ref<BonusCarManager> bonusCarManager;

  void MouseDown();
  void MouseHold();
  void MouseUp();
  /// One frame of a hold: the timer, and a shot when it has passed `shootTime`.
  void GunShoot();
  /// Handler of the hub's GameWin: the hold ends and no more shots are fired.
  void GameWin();
  /// The turret is removed: 2 s later every bullet, 1 s after that the turret.
  void DestroyMe();
  /// The next hit explosion of the pool, shown at `position`.
  void PlayExplosionFx(engine::Vec3 position);

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  bool Running() const;
  engine::Vec3 PointerWorld() const;
  void SetRecoil(float weight);
  void Fire();
  engine::Routine ReturnBullet(engine::Ref<engine::Rigidbody> body);
  void PlaceAtMuzzle(engine::Object& o) const;
  void PlaySfx(int id);
};

}  // namespace game
