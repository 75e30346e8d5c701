/*
 * Turns pointer drags into a wanted yaw and pitch and fires bullets from a fixed pool while the
 * button is held. Update sorts the input into press, hold and release; the hold writes the aim
 * into diff and runs the shot timer, and FixedUpdate eases the turret parts toward diff. Bullets,
 * flashes and hit explosions are created once in Start and reused by index. A routine per shot
 * hides the bullet again, and isDone shuts all of this down before DestroyMe removes the objects.
 */
#include "game/bonus_car/BonusCarTurretController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/bonus_car/BonusCarManager.h"
#include "game/core/GameManager.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/MoveAndRotate.h"
#include "game/core/ObjectManagerNew.h"
#include "game/levels/ManagerJX.h"

namespace game {

using engine::Object;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kRecoilWeight = 100;
constexpr float kRecoilSeconds = 0.1f;
constexpr float kSoundStopDelay = 0.1f;
constexpr float kBulletsGoneDelay = 2;
constexpr float kTurretGoneDelay = 1;
// World +z is the direction the road comes from, so this push does not turn with the muzzle.
const Vec3 kForwardPush{0, 0, 1000};

// Passes null through, so lookups can be chained down the hierarchy and a missing parent just
// yields a missing child.
Object* ChildOf(Object* parent, int index) {
  if (!parent) return nullptr;
  engine::Transform* t = parent->GetTransform().GetChild(index);
  return t ? &t->GetObject() : nullptr;
}

}  // namespace

// For example, v 12 gives pitch −12, v −25 gives 19 and v 40 gives −29.
float BonusCarTurretController::PitchFor(float v) {
  if (v < -20) return 19;
  if (v > 30) return -29;
  return -v;
}

void BonusCarTurretController::Fields(engine::FieldVisitor& v) {
  v.Field("bullet", bullet);
  v.Field("fireImpact", fireImpact);
  v.Field("hitExplosion", hitExplosion);
}

void BonusCarTurretController::Start() {
  auto& engine = GetEngine();
  gameManager = GameManager::Instance(engine);
  objectManagerNew = ObjectManagerNew::Instance(engine);
  if (ObjectManagerNew* om = objectManagerNew.Get(); om && om->orthoCamera) ortho = om->orthoCamera->GetComponent<engine::Camera>();
  if (!ortho) Log().Error("BonusCarTurretController: the registry has no orthoCamera with a Camera; the turret cannot be aimed");
  turretHorizontal = &GetObject();
  turretVertical = ChildOf(&GetObject(), 0);
  bulletPoint = ChildOf(turretVertical.Get(), 0);
  Object* spinner = ChildOf(turretVertical.Get(), 1);
  if (spinner) turretMoveAndRotate = spinner->GetComponent<MoveAndRotate>();
  if (turretVertical) turretVerticalSkinned = turretVertical->GetComponent<engine::Renderer>();
  if (spinner) turretlineSkinned = spinner->GetComponent<engine::Renderer>();
  if (!turretVertical || !bulletPoint) Log().Error("BonusCarTurretController: the turret lacks child 0 (vertical part) or its child 0 (muzzle)");
  if (gameManager) gameManager->GameWin.Add(this, [this] { GameWin(); });
  bonusCarManager = BonusCarManager::Instance(engine);
  // Both values are overwritten here, so anything put in these fields before Start is lost.
  bulletSpeed = 40000;
  shootTime = 0.2f;

  auto& resources = engine.Service<engine::Resources>();
  // Without a muzzle all the pools stay empty; the size checks in Fire and PlayExplosionFx rely on
  // that being a valid state.
  if (!bulletPoint) return;
  engine::Transform& muzzle = bulletPoint->GetTransform();
  for (int i = 0; i < kPoolSize; ++i) {
    if (bullet) {
      // Bullets are placed at the muzzle but not parented to it, unlike the flashes below, so
      // turning the turret does not drag bullets in flight. It is also why DestroyMe has to
      // destroy them itself.
      if (Object* b = resources.Instantiate(bullet.Get(), muzzle.Position(), muzzle.Rotation())) {
        auto* body = b->GetComponent<engine::Rigidbody>();
        if (!body) Log().Error("BonusCarTurretController: the bullet template has no Rigidbody");
        // Added even when body is null, which keeps this slot in step with the flash of the same
        // index; Fire skips an empty slot.
        bulletRigidbodyList.emplace_back(body);
        b->SetActive(false);
      }
    }
    Object* flash = fireImpact ? resources.Instantiate(fireImpact.Get(), &muzzle) : nullptr;
    if (flash) flash->GetTransform().SetPositionAndRotation(muzzle.Position(), muzzle.Rotation());
    Object* blast = hitExplosion ? resources.Instantiate(hitExplosion.Get(), muzzle.Position(), muzzle.Rotation()) : nullptr;
    fireImpactList.emplace_back(flash);
    hitExplosionList.emplace_back(blast);
    if (flash) flash->SetActive(false);
    if (blast) blast->SetActive(false);
  }
}

bool BonusCarTurretController::Running() const { return gameManager && gameManager->RunGame(); }

Vec3 BonusCarTurretController::PointerWorld() const {
  const Vec3 screen = GetEngine().Service<engine::Input>().MousePosition();
  return ortho ? ortho->ScreenToWorldPoint(screen) : screen;
}

void BonusCarTurretController::Update() {
  // After stopShot a release is no longer seen here. The hub's GameWin handler therefore calls
  // MouseUp itself, and the road raises that event before the manager sets stopShot.
  if (!Running() || isDone || stopShot) return;
  auto& input = GetEngine().Service<engine::Input>();
  // One branch runs per frame, so the frame of the press only records the anchor and adds nothing
  // to the shot timer.
  if (input.GetMouseButtonDown(0)) {
    MouseDown();
  } else if (input.GetMouseButtonUp(0)) {
    MouseUp();
  } else if (input.GetMouseButton(0)) {
    MouseHold();
  }
}

void BonusCarTurretController::MouseDown() {
  if (!Running()) return;
  mousePos = firstPos = PointerWorld();
  // The drag starts from the last wanted yaw, not from zero, so a new press does not make the
  // turret jump.
  turretHorizontalStart = diff.x;
  // The sign is flipped because PitchFor returns −v: a pitch of −12 resumes as v 12.
  turretVerticalStart = -diff.y;
}

void BonusCarTurretController::MouseHold() {
  mousePos = PointerWorld();
  diff.x = turretHorizontalStart + (mousePos.x - firstPos.x) * kYawPerUnit;
  // From a pitch of −10 the start value is 10; dragging up 1.5 units gives v 25 and pitch −25, and
  // 2.5 units give v 35, held at −29.
  const float v = turretVerticalStart + (mousePos.y - firstPos.y) * kPitchPerUnit;
  diff.y = PitchFor(v);
  if (MoveAndRotate* spinner = turretMoveAndRotate.Get(); spinner && !spinner->Enabled()) spinner->SetEnabled(true);
  GunShoot();
}

void BonusCarTurretController::MouseUp() {
  // Clearing this lets the first shot of the next hold play the sound again.
  isShootSoundActive = false;
  if (MoveAndRotate* spinner = turretMoveAndRotate.Get()) spinner->SetEnabled(false);
  GetEngine().Tweens().DelayedCall(this, kSoundStopDelay, [this] {
    if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->StopAllSounds();
  });
}

void BonusCarTurretController::FixedUpdate() {
  if (!Running() || isDone) return;
  if (turretHorizontal) {
    engine::Transform& t = turretHorizontal->GetTransform();
    // The remaining angle shrinks to 0.7 of itself per physics step: 40 degrees off becomes 28,
    // then 19.6. Doing this in the fixed step keeps the turning speed independent of the frame
    // rate.
    t.SetLocalRotation(Quat::Slerp(t.LocalRotation(), Quat::Euler(0, diff.x, 0), kAimFactor));
  }
  if (turretVertical) {
    engine::Transform& t = turretVertical->GetTransform();
    t.SetLocalRotation(Quat::Slerp(t.LocalRotation(), Quat::Euler(diff.y, 0, 0), kAimFactor));
  }
}

void BonusCarTurretController::GunShoot() {
  // A release does not reset the timer, so short holds add up: 0.15 s in one and 0.06 s in the
  // next make a shot.
  shootTimer += Time().deltaTime;
  if (shootTimer <= shootTime) return;
  if (!isShootSoundActive && Running()) {
    PlaySfx(kShotSound);
    isShootSoundActive = true;
  }
  SetRecoil(kRecoilWeight);
  // The kick ends after 0.1 s, shorter than the 0.2 s between shots, so the recoil is normally
  // back at rest before the next one.
  GetEngine().Tweens().DelayedCall(this, kRecoilSeconds, [this] { SetRecoil(0); });
  Fire();
  // The excess is dropped, not carried over: with 0.03 s frames the seventh frame reaches 0.21 s
  // and fires, so shots come every 0.21 s.
  shootTimer = 0;
  // Ten slots at more than 0.2 s each mean a bullet is reused after over 2 s, beyond its 1.5 s
  // life. With a pool of seven, the routine of an earlier shot could hide a bullet already fired
  // again.
  bulletIndex = (bulletIndex + 1) % kPoolSize;
}

void BonusCarTurretController::Fire() {
  if (!bulletPoint) return;
  const size_t i = static_cast<size_t>(bulletIndex);
  if (i < bulletRigidbodyList.size()) {
    if (engine::Rigidbody* body = bulletRigidbodyList[i].Get()) {
      Object& b = body->GetObject();
      // Speed left from the last flight would add to the new force, so it is cleared first.
      body->SetVelocity({});
      // Placed before it is shown, so it never appears at its old spot, and before Forward is read
      // below, which needs the muzzle's rotation.
      PlaceAtMuzzle(b);
      b.SetActive(true);
      // Aimed straight along +z the force is 41000; aimed along +x it is (40000, 0, 1000).
      body->AddForce(b.GetTransform().Forward() * bulletSpeed + kForwardPush);
      StartRoutine(ReturnBullet(bulletRigidbodyList[i]));
    }
  }
  if (i < fireImpactList.size()) {
    if (Object* flash = fireImpactList[i].Get()) {
      PlaceAtMuzzle(*flash);
      // Shown afresh, so that an effect still showing from its last use plays again.
      flash->SetActive(false);
      flash->SetActive(true);
    }
  }
}

engine::Routine BonusCarTurretController::ReturnBullet(engine::Ref<engine::Rigidbody> body) {
  co_await engine::WaitSeconds(kBulletLife);
  // Once removal has begun, DestroyMe owns the bullets and this routine leaves them alone.
  if (isDone) co_return;
  // The reference is read only after the wait, because the bullet may have been destroyed
  // meanwhile.
  engine::Rigidbody* rb = body.Get();
  if (!rb) co_return;
  rb->SetVelocity({});
  rb->GetObject().SetActive(false);
  PlaceAtMuzzle(rb->GetObject());
}

void BonusCarTurretController::PlaceAtMuzzle(Object& o) const {
  if (!bulletPoint) return;
  const engine::Transform& muzzle = bulletPoint->GetTransform();
  o.GetTransform().SetPositionAndRotation(muzzle.Position(), muzzle.Rotation());
}

void BonusCarTurretController::SetRecoil(float weight) {
  if (turretVerticalSkinned) turretVerticalSkinned->SetBlendShapeWeight(0, weight);
  if (turretlineSkinned) turretlineSkinned->SetBlendShapeWeight(0, weight);
}

void BonusCarTurretController::GameWin() {
  MouseUp();
  isWin = true;
}

void BonusCarTurretController::DestroyMe() {
  // Set at once, so aiming and firing stop now although the objects last longer: bullets go at 2
  // s, the turret at 3 s.
  isDone = true;
  auto& tweens = GetEngine().Tweens();
  tweens.DelayedCall(this, kBulletsGoneDelay, [this] {
    auto& engine = GetEngine();
    for (const auto& b : bulletRigidbodyList) {
      if (b) engine.Destroy(&b->GetObject());
    }
    engine.Destroy(&GetObject(), kTurretGoneDelay);
  });
}

void BonusCarTurretController::PlayExplosionFx(Vec3 position) {
  if (hitExplosionList.empty()) return;
  // explosionIndex is a public field, so it is brought back into range before the cast to an
  // unsigned index.
  if (explosionIndex < 0 || explosionIndex >= static_cast<int>(hitExplosionList.size())) explosionIndex = 0;
  if (Object* blast = hitExplosionList[static_cast<size_t>(explosionIndex)].Get()) {
    blast->GetTransform().SetPosition(position);
    blast->SetActive(false);
    blast->SetActive(true);
  }
  // The index advances even past an empty slot, and wraps by the list's real size.
  explosionIndex = (explosionIndex + 1) % static_cast<int>(hitExplosionList.size());
}

void BonusCarTurretController::PlaySfx(int id) {
  // The level builder's sound player comes first; the scene is searched only when there is no
  // builder or it has no player set.
  ManagerJX* builder = ManagerJX::Instance(GetEngine());
  if (builder && builder->_makeNoise) {
    builder->_makeNoise->PlaySFX(id);
  } else if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) {
    noise->PlaySFX(id);
  }
}

}  // namespace game
