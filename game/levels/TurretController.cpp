/*
 * Aims a turret from pointer drags and fires it on a timer, drawing bullets and effects from pools
 * filled in Start. Update turns the pointer into target angles held in diff, then picks one of
 * three fire routines by turret type, while FixedUpdate eases the model toward those angles.
 * Firing needs TurretShootActive first, since its delayed call sets isTurretReady, and isDone ends
 * both loops. Further delayed calls bring bullets back, clear the recoil and, for the laser, keep
 * BeamCycle repeating.
 */
#include "game/levels/TurretController.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameManager.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/MoveAndRotate.h"
#include "game/core/ObjectManagerNew.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/RobotMarkers.h"

namespace game {

namespace {
/// On, and its particles played again: an effect from the pool that is already on still shows.
void SwitchOn(engine::Object* fx) {
  fx->SetActive(true);
  for (auto* ps : fx->GetComponentsInChildren<engine::ParticleSystem>()) ps->Play(false);
}
}  // namespace

using engine::Quat;
using engine::Vec3;

TurretController::FireSettings TurretController::FireTableFor(int type) {
  switch (static_cast<TurretType>(type)) {
    case TurretType::GunTurret: return {60000, 0.15f};
    case TurretType::LaserTurret: return {70000, 0.01f};
    case TurretType::BombTurret: return {40000, 0.4f};
    case TurretType::DoubleTurret: return {70000, 0.17f};
  }
  // A type outside the four cases gets these values, the same ones the fields start with.
  return {60000, 0.18f};
}

float TurretController::PitchFor(float v) {
  // The jumps to 19 and −29 past the ends are the authored feel of the barrel's stops.
  if (v < -20) return 19;
  if (v > 30) return -29;
  // At the edges, v = 30 still gives −30 while 31 gives −29, and v = −20 gives 20 while −21 gives
  // 19.
  return -v;
}

void TurretController::Fields(engine::FieldVisitor& v) {
  v.Field("turretType", turretType);
  v.Field("bulletPoint", bulletPoint);
  v.Field("bulletPoint2", bulletPoint2);
  v.Field("bulletPrefab", bulletPrefab);
  v.Field("fireImpact", fireImpact);
  v.Field("hitExplosion", hitExplosion);
  v.Field("turretMoveAndRotate", turretMoveAndRotate);
  v.Field("laserStart", laserStart);
  v.Field("fireLazer", fireLazer);
  v.Field("laserFire", laserFire);
  v.Field("sensitivity", sensitivity);
  v.Field("hitExplosionList", hitExplosionList);
}

void TurretController::Start() {
  started_ = true;
  auto& engine = GetEngine();
  gameManager = GameManager::Instance(engine);
  if (!ortho) {
    ObjectManagerNew* om = ObjectManagerNew::Instance(engine);
    if (om && om->orthoCamera) ortho = om->orthoCamera->GetComponent<engine::Camera>();
  }
  // Last resort in the search for a camera; if this finds none either, PointerWorld scales the raw
  // pixels instead.
  if (!ortho) {
    ortho = engine::Camera::Main(engine);
    Log().Warning("TurretController: no ortho camera in the registry; aiming on the main camera");
  }
  turretHorizontal = &GetObject();
  // This object takes the yaw and its child 0 the pitch. Without that child, turretVertical stays
  // empty and FixedUpdate applies the yaw alone.
  if (engine::Transform* vertical = GetTransform().GetChild(0)) {
    turretVertical = &vertical->GetObject();
    turretVerticalSkinned = vertical->GetObject().GetComponent<engine::SkinnedMeshRenderer>();
  }
  if (turretMoveAndRotate) turretlineSkinned = turretMoveAndRotate->GetObject().GetComponent<engine::SkinnedMeshRenderer>();
  if (turretType == static_cast<int>(TurretType::LaserTurret)) {
    if (fireLazer) laserAudio = fireLazer->GetObject().GetComponent<engine::AudioSource>();
    if (laserStart) laserCharge = laserStart->GetObject().GetComponent<engine::AudioSource>();
  }
  const FireSettings fire = FireTableFor(turretType);
  bulletSpeed = fire.bulletSpeed;
  shootTime = fire.shootTime;
  BuildPools();
  // The resting pitch. FixedUpdate does not wait for isTurretReady, so the barrel settles here as
  // soon as the level runs.
  diff.y = -10;
}

// Makes one bullet and parks it switched off at the muzzle. A bullet without a rigid body is
// returned but not pooled, so the fire routines do not pick it. The marker receives this turret
// and its type, which ties the bullet to its shooter.
engine::Object* TurretController::MakeBullet(engine::Object* muzzle, std::vector<engine::Ref<engine::Rigidbody>>& pool) {
  if (!bulletPrefab || !muzzle) return nullptr;
  engine::Transform& at = muzzle->GetTransform();
  engine::Object* bullet =
      GetEngine().Service<engine::Resources>().Instantiate(bulletPrefab.Get(), at.Position(), at.Rotation());
  if (!bullet) return nullptr;
  if (auto* body = bullet->GetComponent<engine::Rigidbody>()) {
    pool.emplace_back(body);
  } else {
    Log().Warning("TurretController: the bullet template has no rigid body");
  }
  bullet->SetActive(false);
  if (auto* marker = bullet->GetComponent<BulletCollider>()) {
    marker->turretController = this;
    marker->turretType = turretType;
  }
  return bullet;
}

// The muzzle is needed even for hit explosions, as it gives the place to create them. With no
// bulletPoint the pool gets nothing, and PlayExplosionFx returns early on an empty list.
engine::Object* TurretController::MakeParticle(const ObjectRef& prefab, std::vector<ObjectRef>& pool) {
  if (!prefab || !bulletPoint) return nullptr;
  engine::Transform& at = bulletPoint->GetTransform();
  engine::Object* made = GetEngine().Service<engine::Resources>().Instantiate(prefab.Get(), at.Position(), at.Rotation());
  if (!made) return nullptr;
  made->SetActive(false);
  pool.emplace_back(made);
  return made;
}

void TurretController::BuildPools() {
  switch (static_cast<TurretType>(turretType)) {
    case TurretType::LaserTurret:
      // The laser has no bullets to pool: its beams are already set in laserFire, so they receive
      // the marker values that MakeBullet gives a bullet.
      for (const auto& beam : laserFire) {
        if (!beam) continue;
        auto* marker = beam->GetObject().GetComponent<BulletCollider>();
        if (!marker) continue;
        marker->turretController = this;
        marker->turretType = turretType;
        laserColliderSc.emplace_back(marker);
      }
      for (int i = 0; i < kPoolSize; ++i) MakeParticle(hitExplosion, hitExplosionList);
      break;
    case TurretType::DoubleTurret:
      // One impact effect per pair of bullets, but one explosion per bullet: this adds 10 impacts
      // and, with the second loop, 20 explosions.
      for (int i = 0; i < kPoolSize; ++i) {
        MakeBullet(bulletPoint.Get(), bulletRigidbodyList);
        MakeParticle(fireImpact, fireImpactList);
        MakeParticle(hitExplosion, hitExplosionList);
      }
      for (int i = 0; i < kPoolSize; ++i) {
        MakeBullet(bulletPoint2.Get(), bulletRigidbodyList2);
        MakeParticle(hitExplosion, hitExplosionList);
      }
      break;
    default:
      for (int i = 0; i < kPoolSize; ++i) {
        MakeBullet(bulletPoint.Get(), bulletRigidbodyList);
        MakeParticle(fireImpact, fireImpactList);
        MakeParticle(hitExplosion, hitExplosionList);
      }
      break;
  }
}

// --- The path's calls -----------------------------------------------------------------------------

void TurretController::TurretShootActive() {
  if (PlayerPoints* path = PlayerPoints::Instance(GetEngine())) path->PlayAllEnemy();
  GetEngine().Tweens().DelayedCall(this, 0.3f, [this] {
    isTurretReady = true;
    // If the pointer is already held when the turret becomes ready, Update calls AimDrag with no
    // AimStart before it, so the drag's origin must be set here. The two zeros make that drag
    // start from yaw 0 and pitch 0 instead of the resting pitch.
    mousePos = firstPos = PointerWorld(GetEngine().Service<engine::Input>().MousePosition());
    turretHorizontalStart = turretVerticalStart = 0;
  });
}

void TurretController::StopTurret() {
  GetEngine().Tweens().DelayedCall(this, 0.5f, [this] {
    isDone = true;
    if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->StopSound(kShotSound);
  });
  // laserCharge is filled for the laser type alone, so other turrets skip this. The sources are
  // disabled at once, without waiting for the 0.5 s above.
  if (laserCharge) {
    laserCharge->SetEnabled(false);
    if (laserAudio) laserAudio->SetEnabled(false);
  }
}

void TurretController::DestroyMe() {
  // Besides stopping Update and FixedUpdate, this makes the pending bullet returns do nothing, so
  // bullets in flight stay out until they are destroyed below.
  isDone = true;
  auto& tweens = GetEngine().Tweens();
  tweens.DelayedCall(this, 2.0f, [this] {
    // The bullets live at the scene's root; both muzzles' pools go with the turret.
    for (auto* pool : {&bulletRigidbodyList, &bulletRigidbodyList2}) {
      for (const auto& body : *pool) {
        if (body) GetEngine().Destroy(&body->GetObject());
      }
    }
    // Nested, so the turret outlives the clean-up of its bullets: the delayed calls are bound to
    // it and would end with it. It goes 3 s after the call in all.
    GetEngine().Tweens().DelayedCall(this, 1.0f, [this] { GetEngine().Destroy(&GetObject()); });
  });
}

void TurretController::PlayExplosionFx(Vec3 position) {
  if (hitExplosionList.empty()) return;
  const int n = static_cast<int>(hitExplosionList.size());
  // An index left out of range (an edited pool) restarts the cycle rather than reading past it.
  if (explosionIndex < 0 || explosionIndex >= n) explosionIndex = 0;
  if (engine::Object* fx = hitExplosionList[static_cast<size_t>(explosionIndex)].Get()) {
    fx->GetTransform().SetPosition(position);
    SwitchOn(fx);
  }
  // Advances even when the slot's object is gone, so a dead entry costs one explosion and does not
  // block the cycle. With 20 entries, index 19 is followed by 0.
  explosionIndex = (explosionIndex + 1) % n;
}

// --- Aim ----------------------------------------------------------------------------------------

Vec3 TurretController::PointerWorld(Vec3 screen) const {
  if (const engine::Camera* cam = ortho.Get()) return cam->ScreenToWorldPoint(screen);
  return screen * 0.01f;  // no camera at all: pixels in hundreds, so aiming still works
}

// With no GameManager found in Start this stays false, and the turret neither aims nor fires.
bool TurretController::Runs() const { return gameManager && gameManager->RunGame(); }

void TurretController::AimStart(Vec3 screen) {
  mousePos = firstPos = PointerWorld(screen);
  turretHorizontalStart = diff.x;
  // Stored negated because PitchFor negates again, which lets a new drag continue without a jump:
  // diff.y = −10 gives a start of 10, and PitchFor(10) is −10. From the lower stop, 19 gives −19
  // and returns to 19.
  turretVerticalStart = -diff.y;
}

void TurretController::AimDrag(Vec3 screen) {
  const Vec3 p = PointerWorld(screen);
  mousePos = p;
  // Both angles are worked out from the start of the drag, not added up frame by frame, so the
  // result does not depend on the frame rate. From yaw 0 and pitch −10, a drag of 2 units right
  // and 1 up gives yaw 2 × 15 = 30 and PitchFor(10 + 10) = −20. Yaw has no stops.
  diff.x = turretHorizontalStart + (p.x - firstPos.x) * kYawPerUnit;
  diff.y = PitchFor(turretVerticalStart + (p.y - firstPos.y) * kPitchPerUnit);
  Spinner(true);
}

void TurretController::AimEnd() {
  Spinner(false);
  // Restarts the laser's wait before its first beam. Once stopShot is set, FireLaser returns
  // before it looks at the timer, so this no longer matters.
  if (turretType == static_cast<int>(TurretType::LaserTurret)) shootTimer = 0;
}

void TurretController::Spinner(bool on) {
  // AimDrag and FireLaser call this frame after frame, so the state is changed only when it
  // differs.
  if (turretMoveAndRotate && turretMoveAndRotate->Enabled() != on) turretMoveAndRotate->SetEnabled(on);
}

void TurretController::Update() {
  if (!Runs() || isDone || !isTurretReady) return;
  auto& input = GetEngine().Service<engine::Input>();
  // One branch per frame: the frame of the press only records the origin, and turning starts with
  // the next. The firing below does not depend on the pointer.
  if (input.GetMouseButtonDown(0)) {
    AimStart(input.MousePosition());
  } else if (input.GetMouseButtonUp(0)) {
    AimEnd();
  } else if (input.GetMouseButton(0)) {
    AimDrag(input.MousePosition());
  }
  switch (static_cast<TurretType>(turretType)) {
    case TurretType::LaserTurret: FireLaser(); break;
    case TurretType::DoubleTurret: FireDouble(); break;
    default: FireGun(); break;
  }
}

void TurretController::FixedUpdate() {
  if (!Runs() || isDone) return;
  if (engine::Object* h = turretHorizontal.Get()) {
    engine::Transform& t = h->GetTransform();
    // Each step covers 0.3 of the remaining angle, so about 0.7 × 0.7 × 0.7 = 0.34 of it is left
    // after three steps. Yaw and pitch sit on separate transforms, so neither overwrites the
    // other.
    t.SetLocalRotation(Quat::Slerp(t.LocalRotation(), Quat::Euler(0, diff.x, 0), kFollow));
  }
  if (engine::Object* v = turretVertical.Get()) {
    engine::Transform& t = v->GetTransform();
    t.SetLocalRotation(Quat::Slerp(t.LocalRotation(), Quat::Euler(diff.y, 0, 0), kFollow));
  }
}

// --- Fire ---------------------------------------------------------------------------------------

void TurretController::Recoil() {
  for (auto* skinned : {turretVerticalSkinned.Get(), turretlineSkinned.Get()}) {
    if (skinned) skinned->SetBlendShapeWeight(0, 100);
  }
  // The 0.1 s is shorter than the quickest bullet interval of 0.15 s, so at normal time scale the
  // shape has relaxed before the next kick.
  GetEngine().Tweens().DelayedCall(this, 0.1f, [this] {
    for (auto* skinned : {turretVerticalSkinned.Get(), turretlineSkinned.Get()}) {
      if (skinned) skinned->SetBlendShapeWeight(0, 0);
    }
  });
}

void TurretController::ShotSound() {
  // StopTurret stops this sound in the same call that sets isDone; the check keeps it from being
  // started again afterwards.
  if (isDone) return;
  if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFX(kShotSound);
}

void TurretController::Shoot(const engine::Ref<engine::Rigidbody>& bullet, engine::Object* muzzle) {
  engine::Rigidbody* body = bullet.Get();
  if (!body || !muzzle) return;
  engine::Transform& at = muzzle->GetTransform();
  // A pooled body may still carry motion from its last flight, which would add to the new force.
  body->SetVelocity({});
  body->SetAngularVelocity({});
  engine::Transform& t = body->GetTransform();
  t.SetPosition(at.Position());
  t.SetRotation(at.Rotation());
  body->GetObject().SetActive(true);
  body->AddForce(at.Forward() * bulletSpeed);
  ReturnLater(bullet, muzzle);
}

// Takes its arguments by value, since the call runs a second after Shoot has returned. That second
// must stay shorter than one trip round the pool, or an old return would hide a bullet already
// fired again: the gun's 10 slots × 0.15 s give 1.5 s.
void TurretController::ReturnLater(engine::Ref<engine::Rigidbody> bullet, ObjectRef muzzle) {
  GetEngine()
      .Tweens()
      .DelayedCall(this, 1.0f,
                   [this, bullet, muzzle] {
                     engine::Rigidbody* body = bullet.Get();
                     if (isDone || !body) return;
                     body->SetVelocity({});
                     body->SetAngularVelocity({});
                     body->GetObject().SetActive(false);
                     if (muzzle) body->GetTransform().SetPosition(muzzle->GetTransform().Position());
                   })
      .SetIgnoreTimeScale(false);
}

void TurretController::FireGun() {
  shootTimer += Time().deltaTime;
  // The timer is reset to 0 and any excess is dropped, so the real interval is rounded up to whole
  // frames: a 0.4 s interval with 0.03 s frames fires on the 14th frame, at 0.42 s.
  if (shootTimer <= shootTime) return;
  Recoil();
  const size_t slot = static_cast<size_t>(bulletIndex);
  if (slot < bulletRigidbodyList.size()) {
    Shoot(bulletRigidbodyList[slot], bulletPoint.Get());
    if (turretType == static_cast<int>(TurretType::BombTurret)) {
      if (engine::Rigidbody* bomb = bulletRigidbodyList[slot].Get()) {
        engine::Transform& t = bomb->GetTransform();
        // Read after Shoot, which has just set the launch rotation. The bomb's pitch turns to 15
        // degrees over the same 1 s that its return takes, while yaw and roll are kept.
        const Vec3 e = t.EulerAngles();
        GetEngine().Tweens().Rotate(t, {15, e.y, e.z}, 1.0f);
      }
    }
  }
  ShotSound();
  if (slot < fireImpactList.size() && fireImpactList[slot] && bulletPoint) {
    // The effect was created where the muzzle stood at Start, so it is moved to the muzzle's
    // present place before it plays.
    fireImpactList[slot]->GetTransform().SetPosition(bulletPoint->GetTransform().Position());
    SwitchOn(fireImpactList[slot].Get());
  }
  shootTimer = 0;
  const int n = static_cast<int>(bulletRigidbodyList.size());
  bulletIndex = n > 0 ? (bulletIndex + 1) % n : 0;
}

void TurretController::FireDouble() {
  shootTimer += Time().deltaTime;
  if (shootTimer <= shootTime) return;
  Recoil();
  const size_t slot = static_cast<size_t>(bulletIndex);
  // One index serves both barrels, which fire together. The second list has its own size check,
  // since the index wraps on the length of the first.
  if (slot < bulletRigidbodyList.size()) Shoot(bulletRigidbodyList[slot], bulletPoint.Get());
  if (slot < bulletRigidbodyList2.size()) Shoot(bulletRigidbodyList2[slot], bulletPoint2.Get());
  if (slot < fireImpactList.size() && fireImpactList[slot] && bulletPoint) {
    fireImpactList[slot]->GetTransform().SetPosition(bulletPoint->GetTransform().Position());
    SwitchOn(fireImpactList[slot].Get());
  }
  shootTimer = 0;
  ShotSound();
  const int n = static_cast<int>(bulletRigidbodyList.size());
  bulletIndex = n > 0 ? (bulletIndex + 1) % n : 0;
}

void TurretController::FireLaser() {
  // This routine covers only the lead-in to the first beam. After stopShot is set, BeamCycle
  // repeats through its own delayed call and this returns at once.
  if (stopShot) return;
  if (laserStart && !laserStart->IsPlaying()) {
    laserStart->Play();
    if (turretMoveAndRotate) turretMoveAndRotate->rotateDegreesPerSecond.value.z = 1500;
  }
  Spinner(true);
  shootTimer += Time().deltaTime;
  if (shootTimer > shootTime) {
    stopShot = true;
    BeamCycle();
  }
}

void TurretController::BeamCycle() {
  if (laserAudio) laserAudio->Play();
  if (laserStart) laserStart->Stop();
  const int n = static_cast<int>(laserFire.size());
  if (n > 0) {
    if (laserFireIndex < 0 || laserFireIndex >= n) laserFireIndex = 0;
    if (engine::ParticleSystem* beam = laserFire[static_cast<size_t>(laserFireIndex)].Get()) {
      beam->Play();
      // Cleared on each play, because the same beam object comes round again: with three beams,
      // every 0.9 s.
      if (auto* marker = beam->GetObject().GetComponent<BulletCollider>()) marker->isDamaged = false;
    }
  }
  Recoil();
  if (MoveAndRotate* spinner = turretMoveAndRotate.Get()) {
    // The tween's functions hold a Ref and test it on each use, so a spinner destroyed halfway
    // reads as 0 and is not written to.
    engine::Ref<MoveAndRotate> ref = spinner;
    GetEngine().Tweens().To<float>(
        this, [ref] { return ref ? ref->rotateDegreesPerSecond.value.z : 0.0f; },
        [ref](float z) {
          if (ref) ref->rotateDegreesPerSecond.value.z = z;
        },
        600.0f, 0.35f);
  }
  shootTimer = 0;
  // Picks the next beam and calls BeamCycle again, so one beam plays every 0.3 s for as long as
  // stopShot stays set.
  GetEngine().Tweens().DelayedCall(this, 0.3f, [this] {
    const int count = static_cast<int>(laserFire.size());
    laserFireIndex = count > 0 ? (laserFireIndex + 1) % count : 0;
    if (stopShot) BeamCycle();
  });
}

}  // namespace game
