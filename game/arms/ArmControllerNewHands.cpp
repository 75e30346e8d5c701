// The ten hands' own steps on top of the shared shot: what each launch, tap, hold, release
// and return adds. The shared cycle (ArmControllerNew.cpp) calls in here at each stage.
#include <string>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/arms/ArmControllerNew.h"
#include "game/arms/BlendController.h"
#include "game/arms/DraggingRobot.h"
#include "game/arms/LaserParticleController.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/MoveAndRotate.h"
#include "game/core/ObjectManagerNew.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/robots/EnemyPieceNew.h"

namespace game {

namespace {

using engine::Vec3;

// Turns an empty handle into null, so a caller can fetch and test the transform inside one `if`.
engine::Transform* Tr(const engine::Ref<engine::Object>& o) { return o ? &o->GetTransform() : nullptr; }

/// Child `i` of the hand model, or null.
engine::Transform* ModelChild(const engine::Ref<engine::Object>& model, int i) {
  // The index is the child order of the model in use: the steps below take 0 as the Magnet's
  // spinner, 1 as the bomb in the hand and 3 as the point where the heart appears. Check the hand
  // type before asking, since the same index means another part on another model.
  return model ? model->GetTransform().GetChild(i) : nullptr;
}

// An empty handle is skipped, so a hand whose effect is absent from the registry still plays its
// step without that effect.
void SetActive(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Chooses this side's entries once, so the later steps use the fields without asking which arm
// they run on. Needs `handType` already set, because the idle flame is switched by Type(). Without
// a registry the handles stay as they were.
void ArmControllerNew::TakeHandEffects() {
  ObjectManagerNew* om = Registry();
  if (!om) return;
  const bool l = side_.isLeft;
  holdElectricalParticle = l ? om->leftElectricalHoldParticle : om->rightElectricalHoldParticle;
  magnetParticleHit = l ? om->leftMagnetParticleHit : om->rightMagnetParticleHit;
  drillParticleHit = l ? om->leftDrillParticle : om->rightDrillParticle;
  dragonParticleIdle = l ? om->leftDragonParticleIdle : om->rightDragonParticleIdle;
  dragonParticleHit = l ? om->leftDragonParticleHit : om->rightDragonParticleHit;
  dragonMeltParticle = l ? om->leftDragonMeltParticle : om->rightDragonMeltParticle;
  // One template serves both arms; FireBall flies a copy of it and leaves the template in place.
  dragonFireBallShootParticle = om->dragonFireBallShootParticle;
  // The dragon's flame burns at rest only on a dragon hand.
  SetActive(dragonParticleIdle, Type() == HandType::Dragon);
}

// Changes only the emission flag of the particle systems found under the object; whether the
// object itself is active is left alone.
void ArmControllerNew::SetEmission(const engine::Ref<engine::Object>& particle, bool on) {
  if (!particle) return;
  for (engine::ParticleSystem* p : particle->GetComponentsInChildren<engine::ParticleSystem>(true)) p->emissionEnabled = on;
}

// --- Launch -------------------------------------------------------------------------------------

void ArmControllerNew::LaunchExtras() {
  switch (Type()) {
    case HandType::Magnet:
      if (engine::Transform* spinner = ModelChild(variableTransform, 0)) {
        // Paired with SetRotate in HomeExtras, which runs when the hand is home again.
        if (auto* spin = spinner->GetObject().GetComponent<MoveAndRotate>()) spin->RotateReset();
      }
      break;
    case HandType::Mace:
      // A held press grows the mace while the hand waits for its 0.9 s.
      GetEngine().Tweens().DelayedCall(this, 0.1f, [this] {
        // `isHold` is read when the 0.1 s is up, not at launch, so a hold that ended in between
        // leaves the mace at its size. Otherwise it reaches scale 2 at 0.1 + 1.0 = 1.1 s after the
        // launch.
        if (!isHold || !variableTransform) return;
        GetEngine().Tweens().Scale(variableTransform->GetTransform(), 2.0f, 1.0f).SetId("MaceScaleId");
      });
      break;
    default:
      break;
  }
}

// --- Tap ----------------------------------------------------------------------------------------

void ArmControllerNew::SecondSparkLater(Vec3 at) {
  // The particle handle and the point are copied now, so a later pick that changes
  // `electricalParticle` cannot alter which spark appears or where.
  engine::Ref<engine::Object> spark = electricalParticle;
  GetEngine().Tweens().DelayedCall(this, 0.5f, [this, spark, at] { SpawnParticle(spark.Get(), &at); });
}

// Moves the existing spark, unlike SecondSparkLater, which spawns another one.
void ArmControllerNew::MoveSparkTo(Vec3 at) {
  if (electricalParticle) electricalParticle->GetTransform().SetPosition(at);
}

void ArmControllerNew::DrillOn(engine::Object* part) {
  SetActive(drillParticleHit, true);
  // The spark sits one forward vector ahead of the part: a part at (0, 1, 5) facing (0, 0, 1) puts
  // it at (0, 1, 6). With no part the drill effect still goes on and the spark stays where it was.
  if (part) MoveSparkTo(part->GetTransform().Position() + part->GetTransform().Forward());
}

void ArmControllerNew::TapExtras(EnemyInfoNew& robot, engine::Object* part, Vec3 hitPoint) {
  switch (Type()) {
    case HandType::Blit:
      SecondSparkLater(hitPoint);
      break;
    case HandType::Drill: {
      DrillOn(part);
      // The copied handle makes sure the effect switched off is the one switched on here, even if
      // the field is set anew within the 0.1 s.
      engine::Ref<engine::Object> drill = drillParticleHit;
      GetEngine().Tweens().DelayedCall(this, 0.1f, [drill] { SetActive(drill, false); });
      break;
    }
    case HandType::Bomb: {
      // Without a PlayerPoints the level counts as an ordinary one.
      const bool bossOrBonus = robot.isBoos || (playerPoints && playerPoints->isBonusLevel);
      if (!bossOrBonus && !robot.isDead) robot.HoldEnemyDown();
      break;
    }
    case HandType::Hook:
      MoveSparkTo(hitPoint);
      break;
    default:
      break;
  }
}

void ArmControllerNew::PushLater(engine::Ref<engine::Rigidbody> body, Vec3 force, float seconds) {
  // The force was fixed by the caller, so the push keeps the arm's direction at the shot. Only the
  // body is checked when the delay ends, as it may be gone by then.
  GetEngine().Tweens().DelayedCall(this, seconds, [body, force] {
    if (body) body->AddForce(force);
  });
}

void ArmControllerNew::BeamShot(EnemyInfoNew& robot, engine::Object* part) {
  // DamageClick may destroy the robot, which would leave the `robot` reference dangling; the
  // handle then reads empty and the cut is skipped.
  engine::Ref<EnemyInfoNew> alive = &robot;
  isHitDead = robot.DamageClick(handDamage, part);
  if (alive) robot.CutEnemy(hitPieceIndex, side_.isLeft);
  // The beam is aimed at the hips, not at the struck part. Without hips the aiming is skipped,
  // while the damage has already been dealt.
  engine::Object* hips = enemyHipsTransform.Get();
  if (hips) {
    if (engine::Transform* parent = Tr(handParent)) parent->LookAt(hips->GetTransform().Position());
    if (laserDragHelper) laserDragHelper->GetTransform().SetPosition(hips->GetTransform().Position());
    if (laserParticleController) laserParticleController->LaserShootActive(hips);
  }
  // Two pushes along the arm, as the beam pulses.
  const Vec3 push = GetTransform().Forward() * 10000.0f;
  PushLater(enemyHipsRb, push, 0.1f);
  PushLater(enemyHipsRb, push, 0.2f);
  PlaySounds(27);
}

void ArmControllerNew::FireBall(engine::Object* target, EnemyInfoNew* robot, int pieceIndex) {
  PlaySounds(31);
  // The sound plays even when there is no target; everything after this needs one.
  if (!target) return;
  engine::Engine& e = GetEngine();
  engine::Object* ball = dragonFireBallShootParticle
                             ? e.Service<engine::Resources>().Instantiate(dragonFireBallShootParticle.Get())
                             : nullptr;
  // The start point falls back from the idle flame to the hand, then to the arm itself.
  const Vec3 from = dragonParticleIdle ? dragonParticleIdle->GetTransform().Position()
                    : handTransform   ? handTransform->GetTransform().Position()
                                      : GetTransform().Position();
  // Read once: the ball flies to where the target stood at launch and does not follow it.
  const Vec3 to = target->GetTransform().Position();
  // The shot's own robot and piece travel with it: a later pick cannot redirect the damage,
  // and a fireball at a prop hurts nobody.
  engine::Ref<EnemyInfoNew> victim = robot;
  engine::Ref<engine::Rigidbody> hips = robot ? robot->hipsRigidBody : engine::Ref<engine::Rigidbody>();
  engine::Ref<engine::Object> ballRef = ball;
  const Vec3 push = GetTransform().Forward() * 30000.0f;
  const bool isLeft = side_.isLeft;
  // Shared by both branches below, so a shot lands the same way with or without a visible ball.
  // The ball is destroyed first, so it disappears even if the robot is already gone or dead.
  auto arrive = [this, victim, hips, ballRef, push, pieceIndex, isLeft] {
    if (ballRef) GetEngine().Destroy(ballRef.Get());
    if (!victim || victim->isDead) return;
    // The push comes before the damage because the damage may destroy the robot and its hips.
    if (hips) hips->AddForce(push);
    engine::Ref<EnemyInfoNew> alive = victim;
    // The damage is a fixed 40 that does not follow `handDamage`, and no struck part is passed.
    // `isHitDead` is written only now, 0.3 s after the launch.
    isHitDead = victim->DamageClick(40, nullptr);
    if (alive) alive->CutEnemy(pieceIndex, isLeft);
  };
  if (ball) {
    ball->SetActive(true);
    ball->GetTransform().SetPosition(from);
    // Fixed updates make the ball arrive within the physics timing, where `arrive` applies its
    // force.
    e.Tweens()
        .Move(ball->GetTransform(), to, kFireBallSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::UpdateType::Fixed)
        .OnComplete(arrive);
  } else {
    // No template: the shot still lands after its flight time.
    e.Tweens().DelayedCall(this, kFireBallSeconds, arrive).SetUpdate(engine::UpdateType::Fixed);
  }
}

// --- Hold ---------------------------------------------------------------------------------------

void ArmControllerNew::GrabExtras(EnemyInfoNew& robot, engine::Object* part, Vec3 hitPoint) {
  engine::TweenManager& tweens = GetEngine().Tweens();
  switch (Type()) {
    case HandType::Regular:
      // Only the right arm gives the drag object its starting x and y from the robot's hips; z is
      // not touched.
      if (!side_.isLeft && dragObject && enemyHipsTransform) {
        if (auto* drag = dragObject->GetComponent<DraggingRobot>()) {
          const Vec3 hips = enemyHipsTransform->GetTransform().Position();
          drag->positionValueX = hips.x;
          drag->positionValueY = hips.y;
        }
      }
      break;
    case HandType::Blit:
      SecondSparkLater(hitPoint);
      if (holdElectricalParticle) {
        holdElectricalParticle->SetActive(true);
        // The spark and its direct children each get their own tween to scale 3 over 4 s, all
        // under one id so they can be addressed together.
        tweens.Scale(holdElectricalParticle->GetTransform(), 3.0f, 4.0f).SetId("ElectricalParticleId");
        engine::Transform& spark = holdElectricalParticle->GetTransform();
        for (int i = 0; i < spark.ChildCount(); ++i) {
          tweens.Scale(*spark.GetChild(i), 3.0f, 4.0f).SetId("ElectricalParticleId");
        }
      }
      break;
    case HandType::Magnet:
      SetActive(magnetParticleHit, true);
      break;
    case HandType::Drill:
      // A tap switches the drill off after 0.1 s; in a hold it has no timer and runs until
      // HomeExtras.
      DrillOn(part);
      break;
    case HandType::Dragon:
      SetActive(dragonParticleHit, true);
      if (!robot.isDead) robot.DragonAnim();
      SetEmission(dragonMeltParticle, true);
      break;
    case HandType::Hook:
      PullHeart(robot);
      break;
    default:
      break;
  }
}

// Kills outright instead of dealing damage, so `isHitDead` is set by hand rather than taken from
// DamageClick. The hold ends in the same call.
void ArmControllerNew::MaceKill(EnemyInfoNew& robot) {
  isBusy = true;
  SetHandStatus(1);
  // Copied before the kill and CancelHold, so the delayed push still has its body if the arm lets
  // go of its robot meanwhile.
  engine::Ref<engine::Rigidbody> hips = enemyHipsRb;
  if (!robot.isDead) robot.EnemyDead();
  isHitDead = true;
  GetEngine().Tweens().DelayedCall(this, 0.01f, [hips] {
    // The negative factor throws the body backwards relative to the way its own hips face, not
    // along the arm.
    if (hips) hips->AddForce(hips->GetTransform().Forward() * -50000.0f);
  });
  CancelHold();
  PlaySounds(7);
}

// Works in two delayed stages: after 0.1 s the bomb is fixed to the hips and the arm is let go,
// and kBombFuse later BombBlast strikes. The robot, part and bomb are carried along as handles,
// because the arm may pick another robot while the fuse runs.
void ArmControllerNew::PlantBomb(EnemyInfoNew& robot, engine::Object* part) {
  engine::Engine& e = GetEngine();
  engine::TweenManager& tweens = e.Tweens();
  if (engine::Transform* pivot = Tr(armPivot); pivot && enemyHipsTransform) pivot->LookAt(enemyHipsTransform->GetTransform().Position());
  isBusy = true;
  // The hand draws back half a unit, for example from z 8 to 7.5, in the same 0.1 s that passes
  // before the bomb is placed.
  tweens.LocalMoveZ(GetTransform(), ArmZ() - 0.5f, 0.1f);
  if (robot.enemyMove) robot.enemyMove->StopWalking();
  engine::Ref<EnemyInfoNew> victim = &robot;
  engine::Ref<engine::Object> struck = part;
  tweens.DelayedCall(this, 0.1f, [this, victim, struck] {
    engine::Engine& en = GetEngine();
    // If the robot vanished during the delay, the hold must still be cancelled, or the arm would
    // stay in it with no robot.
    if (!victim || !victim->hipsRigidBody) {
      CancelHold();
      return;
    }
    engine::Transform& hips = victim->hipsRigidBody->GetTransform();
    ObjectManagerNew* om = Registry();
    engine::Object* bomb = om && om->bombHoldPreafab
                               ? en.Service<engine::Resources>().Instantiate(om->bombHoldPreafab.Get())
                               : nullptr;
    if (bomb) {
      bomb->SetActive(true);
      // The world position is set before parenting, which keeps it; the rotation is set
      // afterwards, so it is relative to the hips. Swapping these steps would change where the
      // bomb sits or how it is turned.
      bomb->GetTransform().SetPosition(hips.Position() + hips.Forward() * 0.25f + Vec3::Up() * 0.1f);
      bomb->GetTransform().SetParent(&hips, true);
      bomb->GetTransform().SetLocalRotation(engine::Quat::Euler(0, 90, 0));
    } else {
      Log().Warning("ArmControllerNew: no bomb template (bombHoldPreafab); the blast comes without a bomb");
    }
    // Hides the bomb of the hand model, which is now shown on the robot.
    if (engine::Transform* inHand = ModelChild(variableTransform, 1)) inHand->GetObject().SetActive(false);
    if (victim->enemyMove) victim->enemyMove->CheckEnemyMove();
    if (victim) victim->HoldDisableNextShoot();
    CancelHold();
    engine::Ref<engine::Object> bombRef = bomb;
    if (bomb) {
      engine::TweenManager& tw = en.Tweens();
      engine::Transform& b = bomb->GetTransform();
      const Vec3 s = b.LocalScale();
      // The three steps last 0.4 + 0.4 + 0.7 = 1.5 s, equal to kBombFuse, so the bomb is at 1.5
      // times its size when it blasts. Change the two together.
      engine::Sequence pulse = tw.CreateSequence(bomb);
      pulse.Append(tw.Scale(b, s * 1.5f, 0.4f)).Append(tw.Scale(b, s, 0.4f)).Append(tw.Scale(b, s * 1.5f, 0.7f));
    }
    // The fuse runs even when no bomb object could be made.
    en.Tweens().DelayedCall(this, kBombFuse, [this, victim, struck, bombRef] { BombBlast(victim, struck, bombRef); });
  });
}

void ArmControllerNew::BombBlast(engine::Ref<EnemyInfoNew> robot, engine::Ref<engine::Object> part,
                                 engine::Ref<engine::Object> bomb) {
  engine::Engine& e = GetEngine();
  // Comes before the robot check, so the bomb is removed even when its robot no longer exists.
  if (bomb) {
    engine::Ref<engine::Object> b = bomb;
    e.Tweens().DelayedCall(this, 0.1f, [this, b] {
      if (b) GetEngine().Destroy(b.Get());
    });
  }
  // A robot gone before the blast takes nothing.
  if (!robot || !robot->hipsRigidBody) return;
  engine::Rigidbody& hips = *robot->hipsRigidBody;
  if (engine::Object* fx = SpawnParticle(activeHitParticle.Get(), nullptr)) {
    engine::Transform& t = fx->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
      engine::Transform& c = *t.GetChild(i);
      // Only the direct children are doubled; the effect's root keeps its scale.
      c.SetLocalScale(c.LocalScale() * 2.0f);
    }
    // Parenting without keeping the world place, then zeroing the local position, puts the effect
    // exactly on the hips. SpawnParticle was therefore given no point.
    t.SetParent(&hips.GetTransform(), false);
    t.SetLocalPosition({});
    fx->SetActive(true);
  }
  // DamageClick may destroy the body, so from here on only this handle is used and the `hips`
  // reference is not.
  engine::Ref<engine::Rigidbody> hipsRef = &hips;
  isHitDead = robot->DamageClick(250, part.Get());
  if (!hipsRef) return;
  // Near or far is measured to the bombed robot (not to whatever the arm picked since).
  const float distanceToBombed = baseArmTransform
                                     ? Vec3::Distance(baseArmTransform->GetTransform().Position(), hipsRef->GetTransform().Position())
                                     : kNoRobotDistance;
  // Taken at the blast, so the robot flies the way the arm points now, not as it pointed when the
  // bomb was planted.
  const Vec3 forward = GetTransform().Forward();
  // With no arm base the distance is kNoRobotDistance, 6, which falls in this near case.
  if (distanceToBombed < 11) {
    hipsRef->AddForce(forward * 40000.0f + Vec3::Up() * 30000.0f);
  } else {
    // The mass stays doubled. For an original mass m, the forward push per unit of mass is 60000 /
    // 2m = 30000 / m, against 40000 / m in the near case, so a far robot is thrown more slowly
    // despite the larger force.
    hipsRef->mass *= 2;
    hipsRef->AddForce(forward * 60000.0f + Vec3::Up() * 40000.0f);
  }
  PlaySounds(9);
}

void ArmControllerNew::PullHeart(EnemyInfoNew& robot) {
  engine::Engine& e = GetEngine();
  ObjectManagerNew* om = Registry();
  // Created as a child of the arm, so the heart travels home with the hand until it is dropped.
  engine::Object* heart = om && om->heartForRobot ? e.Service<engine::Resources>().Instantiate(om->heartForRobot.Get(), &GetTransform())
                                                   : nullptr;
  if (heart) {
    heart->SetActive(true);
    engine::Transform* point = ModelChild(variableTransform, 3);
    heart->GetTransform().SetPosition(point ? point->Position() : GetTransform().Position());
    heart->GetTransform().SetLocalRotation(engine::Quat::Euler(0, 180, 90));
  } else {
    Log().Warning("ArmControllerNew: no heart template (heartForRobot); the hook kills without it");
  }
  engine::Ref<EnemyInfoNew> victim = &robot;
  engine::Ref<engine::Object> heartRef = heart;
  // The kill comes at 0.1 s and the drop at 0.1 + 0.8 = 0.9 s. The drop does not depend on the
  // robot, so the heart is released even if the robot is gone.
  e.Tweens().DelayedCall(this, 0.1f, [this, victim, heartRef] {
    if (victim && !victim->isDead) victim->EnemyDead();
    GetEngine().Tweens().DelayedCall(this, 0.8f, [this, heartRef] {
      if (!heartRef) return;
      // The heart drops out of the hook.
      heartRef->GetTransform().SetParent(nullptr, true);
      // The body is added only after the heart has left the arm, so that it falls freely instead
      // of being carried along. It is destroyed 1 s later.
      heartRef->AddComponent<engine::Rigidbody>();
      heartRef->AddComponent<engine::BoxCollider>();
      GetEngine().Destroy(heartRef.Get(), 1.0f);
    });
  });
}

// --- Release and home ---------------------------------------------------------------------------

void ArmControllerNew::LaserTurnBack() {
  engine::TweenManager& tweens = GetEngine().Tweens();
  // The turn starts 0.3 s after the release and takes 0.5 s, so the hand is back at its starting
  // rotation after 0.8 s.
  tweens.DelayedCall(this, 0.3f, [this] {
    if (!variableTransform) return;
    engine::TweenManager& tw = GetEngine().Tweens();
    // Stops a turn still running under this id, so two tweens do not pull the same rotation.
    tw.Kill("LaserRotate");
    tw.LocalRotateQuaternion(variableTransform->GetTransform(), engine::Quat::Euler(variableStartRot), 0.5f).SetId("LaserRotate");
  });
  tweens.DelayedCall(this, 0.1f, [this] {
    if (managerJX && managerJX->_makeNoise) managerJX->_makeNoise->StopSound(28);
  });
}

// Runs at the release, while HomeExtras finishes the job once the hand is back. Effects that
// should last through the flight home, such as the drill, are not switched off here.
void ArmControllerNew::ReleaseExtras() {
  engine::TweenManager& tweens = GetEngine().Tweens();
  switch (Type()) {
    case HandType::Blit:
      SetActive(holdElectricalParticle, false);
      break;
    case HandType::Laser:
      LaserTurnBack();
      break;
    case HandType::Magnet:
      // Only shrinks the effect to 0.7 over 0.5 s; HomeExtras then hides it.
      if (magnetParticleHit) tweens.Scale(magnetParticleHit->GetTransform(), 0.7f, 0.5f);
      break;
    case HandType::Dragon:
      // The melting stops at once, but the holding flame stays on until HomeExtras swaps it for
      // the idle one.
      SetEmission(dragonMeltParticle, false);
      break;
    default:
      break;
  }
}

void ArmControllerNew::HomeExtras() {
  switch (Type()) {
    case HandType::Blit:
      // Repeats the release step, so the spark is off at home whichever way the hand came back.
      SetActive(holdElectricalParticle, false);
      break;
    case HandType::Magnet:
      if (engine::Transform* spinner = ModelChild(variableTransform, 0)) {
        if (auto* spin = spinner->GetObject().GetComponent<MoveAndRotate>()) spin->SetRotate();
      }
      if (auto* blend = variableTransform ? variableTransform->GetComponent<BlendController>() : nullptr) blend->StopBlendShapes();
      // The rotation is set at once, not tweened as the laser's is.
      if (variableTransform) variableTransform->GetTransform().SetLocalRotation(engine::Quat::Euler(variableStartRot));
      SetActive(magnetParticleHit, false);
      break;
    case HandType::Drill:
      SetActive(drillParticleHit, false);
      break;
    case HandType::Dragon:
      SetActive(dragonParticleHit, false);
      SetActive(dragonParticleIdle, true);
      break;
    default:
      break;
  }
}

}  // namespace game
