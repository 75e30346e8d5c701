// EnemyInfoNew, second half: what a robot does when it is struck on a part, held, knocked
// down, blasted or stunned, and the bosses' walk, punch and jump. The damage, death and bolt
// rules are in EnemyInfoNew.cpp.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "game/arms/ArmControllerNew.h"
#include "game/core/HandEnums.h"
#include "game/core/ObjectManagerNew.h"
#include "game/levels/PlayerController.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/robots/RobotFaces.h"

namespace game {

using engine::Object;
using engine::Quat;
using engine::Ref;
using engine::Vec3;

namespace {

constexpr int kHandBlit = static_cast<int>(HandEnums::Blit);
constexpr int kHandMagnet = static_cast<int>(HandEnums::Magnet);
constexpr int kHandHook = static_cast<int>(HandEnums::Hook);

// LoosePiece gives a freed piece a Rigidbody, so a mesh with a body counts as cut already.
// CutEnemy and HoldCutEnemy rely on this to leave such a piece alone.
bool HasBody(const Object& o) { return o.GetComponent<engine::Rigidbody>() != nullptr; }

void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}

/// The push a cut piece gets: sideways by 0 or −25, up and away.
Vec3 CutPush(engine::Random& rng) { return {25.0f * static_cast<float>(rng.Range(-1, 1)), 50, 75}; }

}  // namespace

// --- Cuts ----------------------------------------------------------------------------------

void EnemyInfoNew::CutEnemy(int piece, bool isLeft) {
  // The reaction comes first and is played even when no piece goes: the hips, a boss's first
  // strike and an already cut part all return only after it. Leg tallies therefore rise on those
  // strikes too.
  auto& tweens = GetEngine().Tweens();
  // 1. The reaction.
  ArmControllerNew* striker = Arm(isLeft);
  if (striker && striker->handType == kHandBlit) {
    if (enemyMove) enemyMove->StopWalking();
    SetStatus(999);
    if (enemyAnimator) enemyAnimator->SetLayerWeight(1, 1);
    // Status 999 on animator layer 1 shows first, and the part's own reaction follows at 0.6 s.
    // The leg tally also waits until then, because ChangeEnemyAnim adds to it. The layer is faded
    // out at 1.0 s.
    tweens.DelayedCall(this, 0.6f, [this, piece] { ChangeEnemyAnim(piece); });
    tweens.DelayedCall(this, 1.0f, [this] {
      if (enemyAnimator) enemyAnimator->SetLayerWeight(1, 0);
    });
  } else {
    ChangeEnemyAnim(piece);
  }
  // 2.
  if (piece == static_cast<int>(PieceProperty::Hips) || piece < 0 || piece >= static_cast<int>(enemyMeshList.size())) return;
  // 3. A boss part goes on its second strike.
  if (isBoos) {
    // Strikes are counted per piece, not in a row: for strikes on 4, 7, 4 the third one finds two
    // entries of 4 and goes on to the cut. Hips strikes returned above and are not in the list.
    cutList.push_back(piece);
    if (std::count(cutList.begin(), cutList.end(), piece) >= 2) {
      Log().Info("CutTime");
      cutPermission = true;
    } else {
      Log().Info("Don't Cut");
      cutPermission = false;
      return;
    }
  }
  // 4.
  Object* mesh = Piece(enemyMeshList, piece);
  if (!mesh || HasBody(*mesh)) return;
  // 5.
  if (piece == static_cast<int>(PieceProperty::LeftArmUp) && brokenParticle) {
    // The spark hangs on the mesh's parent, not on the mesh, so it stays with the robot when the
    // arm leaves. It must be made before CloseMesh, which detaches the mesh from that parent.
    if (engine::Transform* up = mesh->GetTransform().Parent()) {
      if (Object* spark = GetEngine().Service<engine::Resources>().Instantiate(brokenParticle.Get(), up)) {
        // At the cut: three units to the robot's right would stand beside it, or by another robot.
        spark->GetTransform().SetPosition(mesh->GetTransform().Position());
        spark->SetActive(true);
      }
    }
  }
  // 6.
  if (piece == static_cast<int>(PieceProperty::Head)) {
    // The first strike that gets here spends itself on the helmet, or on nothing when there is
    // none, and the head goes on the next. On a boss the strike count above comes first, so its
    // head needs three strikes: one counted, one for the helmet, one for the cut.
    if (headHitCount == 0) {
      headHitCount = 1;
      if (hasHelmet) {
        // The helmet is a sibling of the head mesh, picked by helmetId as child index, so the
        // order of the children under that parent matters. It has to be looked up while the head
        // still has its parent.
        engine::Transform* up = mesh->GetTransform().Parent();
        engine::Transform* helmet = up ? up->GetChild(helmetId) : nullptr;
        if (helmet) {
          helmet->SetParent(nullptr, true);
          if (auto* c = helmet->GetObject().GetComponent<engine::Collider>()) c->SetEnabled(true);
          if (auto* body = helmet->GetObject().GetComponent<engine::Rigidbody>()) {
            body->isKinematic = false;
            body->useGravity = true;
            body->AddForce(GetTransform().Forward() * -100.0f);
          }
        }
      }
      return;
    }
  } else if ((piece == static_cast<int>(PieceProperty::LeftArm) || piece == static_cast<int>(PieceProperty::LeftArmUp)) && isKatana && katana) {
    // Losing either piece of the left arm drops the katana: it is detached, then handed to
    // physics. The code goes on from here to cut the arm itself.
    katana->GetTransform().SetParent(nullptr, true);
    if (auto* body = katana->GetComponent<engine::Rigidbody>()) {
      body->isKinematic = false;
      body->useGravity = true;
    }
    if (auto* box = katana->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  }
  // 7.
  CloseMesh(piece, isLeft);
  // 8. An upper piece takes the one below with it.
  const bool upper = piece == static_cast<int>(PieceProperty::LeftLegUp) || piece == static_cast<int>(PieceProperty::RightLegUp) ||
                     piece == static_cast<int>(PieceProperty::LeftArmUp) || piece == static_cast<int>(PieceProperty::RightArmUp);
  if (upper) {
    // An upper piece's number is one above the piece that hangs on it, so a cut of 1 (LeftLegUp)
    // also frees 0 (LeftLeg). A lower piece that already has a body was cut earlier and is not
    // touched again.
    Object* below = Piece(enemyMeshList, piece - 1);
    if (below && !HasBody(*below)) CloseMesh(piece - 1, isLeft);
  }
}

// Swaps one part from skinned to rigid: the rigid mesh is shown and detached, then it either hangs
// on the arm's hook for a moment or falls, and the skinned part is hidden. It does not check for
// an earlier cut, so callers test HasBody first.
void EnemyInfoNew::CloseMesh(int piece, bool isLeft) {
  // 1. A living boss keeps its legs.
  if (isBoos && !isDead && piece >= 0 && piece <= 3) return;
  Object* mesh = Piece(enemyMeshList, piece);
  if (!mesh) return;
  // 2.
  mesh->SetActive(true);
  mesh->GetTransform().SetParent(nullptr, true);
  ArmControllerNew* left = Arm(true);
  ArmControllerNew* right = Arm(false);
  if (left && left->handType == kHandHook) isLeftHook = true;
  if (right && right->handType == kHandHook) isRightHook = true;
  // 3.
  ArmControllerNew* arm = isLeft ? left : right;
  const bool hook = isLeft ? isLeftHook : isRightHook;
  Object* hookPoint = nullptr;
  // The piece hangs on child 3 of the arm's variableTransform. An arm without that child leaves
  // hookPoint null and the piece simply falls.
  if (hook && arm && arm->variableTransform) {
    if (engine::Transform* p = arm->variableTransform->GetTransform().GetChild(3)) hookPoint = &p->GetObject();
  }
  if (hookPoint) {
    mesh->GetTransform().SetParent(&hookPoint->GetTransform(), true);
    CutHelper(mesh);
  } else {
    LoosePiece(*mesh, isLeft);
  }
  // 4.
  if (piece == static_cast<int>(PieceProperty::Head) && !hookPoint) {
    // LoosePiece ran just above on this path, so the head has a body to push. The spin starts from
    // the head's present angles: (10, 90, 0) turns to (-50, 60, 0) in half a second. A head on the
    // hook gets neither.
    if (auto* body = mesh->GetComponent<engine::Rigidbody>()) body->AddForce(CutPush(Rng()));
    const Vec3 e = mesh->GetTransform().EulerAngles();
    GetEngine().Tweens().Rotate(mesh->GetTransform(), {e.x - 60, e.y - 30, 0}, 0.5f);
  }
  // 5.
  if (isBoos) {
    // The boss's hands are objects of their own, so hiding the skinned arm part would leave them
    // floating. Either piece of an arm takes its hand along: 7 and 8 the right, 4 and 5 the left.
    if (piece == 7 || piece == 8) Show(bossRightHand, false);
    if (piece == 4 || piece == 5) Show(bossLeftHand, false);
  }
  // 6.
  if (Object* skin = Piece(enemySkinnedList, piece)) skin->SetActive(false);
}

// Hands a piece to physics. A body or collider that is already there is reused, so a second call
// adds no duplicates.
void EnemyInfoNew::LoosePiece(Object& piece, bool push) {
  auto* body = piece.GetComponent<engine::Rigidbody>();
  if (!body) body = piece.AddComponent<engine::Rigidbody>();
  body->isKinematic = false;
  body->useGravity = true;
  if (!piece.GetComponent<engine::Collider>()) {
    auto* hull = piece.AddComponent<engine::MeshCollider>();
    // The cast takes the renderer's mesh value straight as the collider's primitive, so both must
    // keep the same numbering. A piece without a renderer keeps the collider's default shape.
    if (auto* r = piece.GetComponent<engine::Renderer>()) hull->primitive = static_cast<engine::MeshCollider::Primitive>(r->mesh);
  }
  if (push) body->AddForce(CutPush(Rng()));
}

void EnemyInfoNew::CutHelper(Object* piece) {
  if (!piece) return;
  // Snaps the piece onto the hook point, its new parent. It hangs there for 0.2 s and gets its
  // body only on release, so a newly added body cannot pull it off the hook meanwhile.
  piece->GetTransform().SetLocalPosition({0, 0, 0});
  // The delayed call holds a Ref and tests it, because the piece may be gone before the 0.2 s are
  // over.
  Ref<Object> keep = piece;
  GetEngine().Tweens().DelayedCall(this, 0.2f, [this, keep] {
    if (!keep) return;
    keep->GetTransform().SetParent(nullptr, true);
    LoosePiece(*keep, false);
  });
}

// The plain cut: no reaction, no strike count, no hook and no lower piece taken along. The one
// piece is freed with the push, and a piece that has a body already is skipped.
void EnemyInfoNew::HoldCutEnemy(int piece) {
  Object* mesh = Piece(enemyMeshList, piece);
  if (!mesh || HasBody(*mesh)) return;
  mesh->SetActive(true);
  mesh->GetTransform().SetParent(nullptr, true);
  LoosePiece(*mesh, true);
  if (Object* skin = Piece(enemySkinnedList, piece)) skin->SetActive(false);
}

void EnemyInfoNew::ChangeEnemyAnim(int piece) {
  // Pieces from 4 up show status piece + 20, so piece 4 gives 24. Both pieces of a leg share one
  // value, 20 for the left and 22 for the right, which selects a trigger below instead of a
  // status.
  int a = piece + 20;
  switch (piece) {
    // The left leg adds units and the right leg tens, so one number tells the sides apart: LeftLeg
    // and then RightLegUp give 2 + 30 = 32.
    case 0: brokenLegsCount += 2; a = 20; break;
    case 1: brokenLegsCount += 3; a = 20; break;
    case 2: brokenLegsCount += 20; a = 22; break;
    case 3: brokenLegsCount += 30; a = 22; break;
    default: break;
  }
  // The boxer boss, wheelers and drones show no reaction from here, but their tally has risen and
  // they stop walking like the rest.
  if (!IsBoxerBoss() && !isWheeler) {
    if (BothLegsBroken(brokenLegsCount)) {
      if (!isDrone) SetStatus(70);
    } else if (!isDrone) {
      if (a == 22) SetTrigger("RightInjured");
      else if (a == 20) SetTrigger("LeftInjured");
      else SetStatus(a);
    }
  }
  if (enemyMove) enemyMove->StopWalking();
  // The walk is checked again after 0.7 s, which leaves the reaction time to play. The robot may
  // die in between, hence the test inside the call.
  GetEngine().Tweens().DelayedCall(this, 0.7f, [this] {
    if (enemyMove && !isDead) enemyMove->CheckEnemyMove();
  });
}

// --- Holds ---------------------------------------------------------------------------------

void EnemyInfoNew::HoldEnemyDown() {
  // The puppet is looked up on demand, so this works even when it has not been taken yet. Without
  // one the robot's state is left unchanged.
  if (!robotRagdollController) TakeRagdoll();
  if (!robotRagdollController) return;
  robotRagdollController->state = engine::RagdollPuppet::State::Dead;
  isEnemyDown = false;
}

// Starts a limp hold: face, drain rate, holding arm and hand are recorded, then walker and
// animator stop and the ragdoll goes dead. The arm flags matter later, since HoldDamageDisable
// cancels only the arms flagged here.
void EnemyInfoNew::HoldDamageActive(Object* hand, bool isLeft, float dps) {
  if (isDead) {
    HoldDamageDisable();
    return;
  }
  SetFace(static_cast<int>(RobotFace::Held));
  handDamageValue = dps;
  (isLeft ? isLeftArmActive : isRightArmActive) = true;
  handTransfrom = hand;
  holdDamageActive = true;
  if (enemyMove) enemyMove->StopWalking();
  // The animator stays off until StandUpEnemyTime switches it on again.
  if (enemyAnimator) enemyAnimator->SetEnabled(false);
  SetRagdollDead();
}

void EnemyInfoNew::HoldDamageDragonActive(Object* hand, bool isLeft, float dps) {
  // A dead robot ignores the hold starts, the dragon's as the others'.
  if (isDead) {
    HoldDamageDisable();
    return;
  }
  // Unlike HoldDamageActive, this hold keeps the animator running and the ragdoll as it is,
  // because the robot plays status 45 while held. The face does not change either.
  handDamageValue = dps;
  (isLeft ? isLeftArmActive : isRightArmActive) = true;
  handTransfrom = hand;
  holdDamageActive = true;
  if (!isWheeler && !isDrone) SetStatus(45);
  if (enemyMove) enemyMove->StopWalking();
}

void EnemyInfoNew::DragonAnim() {
  if (!isWheeler && !isDrone) SetStatus(45);
}

// Ends the hold from the robot's side: the drain stops, and each arm flagged as holding is told to
// cancel. HoldDamageDisableControl differs in that it clears a flag without calling CancelHold.
void EnemyInfoNew::HoldDamageDisable() {
  holdDamageActive = false;
  HoldDisableNextShoot();
  if (isLeftArmActive) {
    if (ArmControllerNew* arm = Arm(true)) arm->CancelHold();
    isLeftArmActive = false;
  }
  if (isRightArmActive) {
    if (ArmControllerNew* arm = Arm(false)) arm->CancelHold();
    isRightArmActive = false;
  }
  // A robot that was never held has no hand to straighten.
  if (handTransfrom) handTransfrom->GetTransform().SetLocalRotation(Quat::Identity());
}

void EnemyInfoNew::HoldDamageDragonDisable() {
  HoldDamageDisable();
  if (!isWheeler && !isDrone) {
    // Status 46 follows the held pose (45) after 0.2 s, while the walk is checked at once.
    GetEngine().Tweens().DelayedCall(this, 0.2f, [this] { SetStatus(46); });
  }
  if (enemyMove) enemyMove->CheckEnemyMove();
}

void EnemyInfoNew::HoldDamageDisableControl(bool isLeft) {
  holdDamageActive = false;
  HoldDisableNextShoot();
  if (isLeft && isLeftArmActive) {
    isLeftArmActive = false;
  } else if (isRightArmActive) {
    isRightArmActive = false;
  }
  if (handTransfrom) handTransfrom->GetTransform().SetLocalRotation(Quat::Identity());
}

void EnemyInfoNew::HoldDisableNextShoot() {
  if (ArmControllerNew* arm = Arm(false)) arm->isNewShootPermission = false;
  if (ArmControllerNew* arm = Arm(true)) arm->isNewShootPermission = false;
}

void EnemyInfoNew::MagnetSecondHold() {
  // Only an arm busy with the magnet takes the robot; no such arm, nothing happens.
  ArmControllerNew* left = Arm(true);
  ArmControllerNew* right = Arm(false);
  ArmControllerNew* arm = nullptr;
  bool armIsLeft = false;
  // The left arm is asked first, so it takes the robot when both arms are busy with magnets.
  if (left && left->isBusy && left->handType == kHandMagnet) {
    arm = left;
    armIsLeft = true;
  } else if (right && right->isBusy && right->handType == kHandMagnet) {
    arm = right;
  }
  if (!arm) return;
  // The hips stop turning and the body goes limp before the arm's magnet list receives the hips.
  if (hipsRigidBody) hipsRigidBody->constraints = engine::RigidbodyConstraints::FreezeRotation;
  HoldEnemyDown();
  if (hipsRigidBody) arm->magnetEnemyHipsList.emplace_back(hipsRigidBody.Get());
  Object* hand = arm->handCollider ? &arm->handCollider->GetObject() : nullptr;
  // The robot passes its own current handDamageValue back in, so joining a magnet does not change
  // its drain rate.
  HoldDamageActive(hand, armIsLeft, handDamageValue);
  arm->ChangeMagnetParticleScale();
  // WaitForStandUp tests this flag, so a robot that was knocked down shortly before does not stand
  // up while the magnet has it.
  isGrab = true;
  Ref<ArmControllerNew> armRef = arm;
  // The drag drops to 5 first and then climbs to 75 within a second. InQuart keeps it weak for
  // long: at half time it is 5 + 70 × 0.0625, about 9.4. The callbacks test armRef in case the arm
  // goes away during the tween.
  arm->dragMagnetVelocityValue = 5;
  GetEngine()
      .Tweens()
      .To<float>(arm, [armRef] { return armRef ? armRef->dragMagnetVelocityValue : 75.0f; },
                 [armRef](float v) {
                   if (armRef) armRef->dragMagnetVelocityValue = v;
                 },
                 75.0f, 1.0f)
      .SetEase(engine::Ease::InQuart);
}

// --- Knock-down and stand-up ---------------------------------------------------------------

engine::Routine EnemyInfoNew::WaitForStandUp() {
  co_await engine::WaitSeconds(2.0f);
  // An arm may have caught the robot during the two seconds; it then stays limp.
  if (!isGrab) StandUpEnemyTime();
}

void EnemyInfoNew::StandUpEnemyTime() {
  // Needs the hips body: the ground test starts there, and the character is moved to where the
  // body lies.
  if (isDead || !hipsRigidBody) return;
  const Vec3 hips = hipsRigidBody->GetTransform().Position();
  auto* world = GetEngine().FindService<engine::PhysicsWorld>();
  // Nothing below the hips but the robot itself means a gap: it dies there.
  downHit.reset();
  if (world) {
    // The ray also meets the robot's own body parts, which are skipped as children of the twin.
    // The nearest of the other hits is kept by distance, so the order of the results does not
    // matter. Without a physics world there is no hit, and the robot dies as over a gap.
    for (const engine::RaycastHit& h : world->RaycastAll(engine::Ray{hips, Vec3::Down()})) {
      if (h.collider && robotPuppet && h.collider->GetTransform().IsChildOf(robotPuppet->GetTransform())) continue;
      if (!downHit || h.distance < downHit->distance) downHit = h;
    }
  }
  if (!downHit) {
    if (!deadFunctionExecuted) {
      deadFunctionExecuted = true;
      EnemyDead();
    }
    return;
  }
  if (isDead) return;
  // The character moves under the hips and takes its armature and skinned parts along at
  // their own pose: the ragdoll is pinned to the armature, so an armature left where the
  // robot was grabbed would pull the body back there and walk it beside its walker.
  standUpHelperPos = {hips.x, isBoos ? GetTransform().Position().y : startPosValueY, hips.z};
  // The move must come before the puppet is set to Alive below. Only x and z follow the hips: with
  // hips at (3, 0.4, 7) and a start height of 0, a plain robot stands at (3, 0, 7), while a boss
  // keeps its present height.
  GetTransform().SetPosition(standUpHelperPos);
  if (!isGrab) {
    if (robotRagdollController) robotRagdollController->state = engine::RagdollPuppet::State::Alive;
    // A hold switched the animator off; a robot that stands up walks animated again.
    if (enemyAnimator) enemyAnimator->SetEnabled(true);
    if (enemyMove) enemyMove->CheckEnemyMove();
    // Exactly 50 health still gives the calm face.
    SetFace(static_cast<int>(healtValue < 50 ? RobotFace::Hurt : RobotFace::Calm));
  }
}

// --- Blasts and stun -----------------------------------------------------------------------

void EnemyInfoNew::BarrelBombActive(Vec3 direction) {
  if (isDead) return;
  // The steps are spaced out: limp now, thrown at 0.1 s, killed at 0.3 s, so the throw acts on a
  // loose body before the death runs.
  SetRagdollDead();
  auto& tweens = GetEngine().Tweens();
  tweens.DelayedCall(this, 0.1f, [this, direction] {
    // Only the direction counts, not the distance: (3, 0, 4) becomes (0.6, 0, 0.8) and gives a
    // force of (7800, 8000, 10400). Hips and spine each get the full force.
    const Vec3 force = direction.Normalized() * 13000.0f + Vec3::Up() * 8000.0f;
    if (hipsRigidBody) hipsRigidBody->AddForce(force);
    if (spineRigidBody) spineRigidBody->AddForce(force);
  });
  tweens.DelayedCall(this, 0.3f, [this] { DamageClick(500, nullptr); });
}

void EnemyInfoNew::HammerDamage() {
  if (isDead) return;
  SetRagdollDead();
  auto& tweens = GetEngine().Tweens();
  // Same pattern as the barrel blast with shorter waits. The force is up in the world but left and
  // back along each body's own axes, so it depends on how that body is turned.
  tweens.DelayedCall(this, 0.05f, [this] {
    for (engine::Rigidbody* body : {hipsRigidBody.Get(), spineRigidBody.Get()}) {
      if (!body) continue;
      const engine::Transform& t = body->GetTransform();
      body->AddForce(Vec3::Up() * 2000.0f - t.Right() * 4000.0f - t.Forward() * 6000.0f);
    }
  });
  tweens.DelayedCall(this, 0.1f, [this] { DamageClick(500, nullptr); });
}

void EnemyInfoNew::ElectricalStun() {
  // A robot whose ragdoll is already limp is not stunned.
  if (robotRagdollController && robotRagdollController->IsDead()) return;
  auto& tweens = GetEngine().Tweens();
  if (enemyMove) enemyMove->StopWalking();
  SetStatus(999);
  if (enemyAnimator) enemyAnimator->SetLayerWeight(1, 1);
  tweens.DelayedCall(this, 0.6f, [this] { SetStatus(99); });
  // At 1.0 s the stun layer is faded out, and a robot that still lives is marked ready to move.
  // The stun itself deals no damage.
  tweens.DelayedCall(this, 1.0f, [this] {
    if (enemyAnimator) enemyAnimator->SetLayerWeight(1, 0);
    if (enemyMove && !isDead) enemyMove->isReadyForMove = true;
  });
}

// --- Bosses --------------------------------------------------------------------------------

void EnemyInfoNew::WalkTime() {
  if (!robotRagdollController) TakeRagdoll();
  // The puppet's Active mode, set below, marks the walk as started. Later events stop here, so a
  // boxer boss does not get a second punch routine.
  if (robotRagdollController && robotRagdollController->mode == engine::RagdollPuppet::Mode::Active) return;
  if (!isWheeler && !isDrone) {
    if (IsBoxerBoss()) {
      SetStatus(176);
      if (enemyMove) enemyMove->StopWalking();
    } else {
      SetTrigger("BossWalkTrigger");
    }
  }
  if (robotRagdollController) robotRagdollController->mode = engine::RagdollPuppet::Mode::Active;
  if (IsBoxerBoss()) {
    GetEngine().Tweens().DelayedCall(this, 0.2f, [this] {
      ObjectManagerNew* om = objectManagerNew.Get();
      if (om && om->bossBoxHand) {
        // The glove is made once and kept hidden before the punches begin; PunchAttackRight hides
        // it and BossPunchFrame throws it. Without the bossBoxHand prefab the punches still play,
        // but nothing flies.
        boxHandRight = GetEngine().Service<engine::Resources>().Instantiate(om->bossBoxHand.Get(), GetTransform().Position(), Quat::Identity());
        if (boxHandRight) boxHandRight->SetActive(false);
      }
      StartRoutine(PunchRoutine());
    });
  }
}

engine::Routine EnemyInfoNew::PunchRoutine() {
  // One punch at once, then one after each wait: at 0, 2, 5, 9 and 14 seconds, five in all.
  PunchAttackRight();
  for (float wait : {2.0f, 3.0f, 4.0f, 5.0f}) {
    co_await engine::WaitSeconds(wait);
    PunchAttackRight();
  }
}

void EnemyInfoNew::PunchAttackRight() {
  if (isDead) return;
  // Takes away the glove of the previous punch before the new one winds up. Status 177 then gives
  // way to 178 after a second if the boss still lives.
  Show(boxHandRight, false);
  if (enemyMove) enemyMove->StopWalking();
  SetStatus(177);
  GetEngine().Tweens().DelayedCall(this, 1.0f, [this] {
    if (!isDead) SetStatus(178);
  });
}

void EnemyInfoNew::BossPunchFrame() {
  // The glove exists only on the boxer, from 0.2 s after its walk starts.
  if (isDead || !boxHandRight) return;
  // The arm is hidden while the glove flies and returns after 1.5 s.
  if (rightArmSkinned) {
    rightArmSkinned->SetActive(false);
    Ref<Object> arm = rightArmSkinned;
    GetEngine().Tweens().DelayedCall(this, 1.5f, [arm] {
      if (arm) arm->SetActive(true);
    });
  }
  Object& glove = *boxHandRight;
  glove.SetActive(true);
  auto* body = glove.GetComponent<engine::Rigidbody>();
  if (body) {
    // The same glove serves for each punch, so speed and spin left from the last flight are
    // cleared first.
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  // The position is set before LookAt, so that the aim runs from the fist to a point 0.5 above the
  // player's position. With no player it aims just above the world's origin.
  if (bossRightHand) glove.GetTransform().SetPosition(bossRightHand->GetTransform().Position());
  const Vec3 player = playerController ? playerController->GetTransform().Position() : Vec3{};
  glove.GetTransform().LookAt(player + Vec3::Up() * 0.5f);
  if (body) body->AddForce(glove.GetTransform().Forward() * 150.0f);
}

void EnemyInfoNew::BossJumpTime(float /*y*/) {
  // Plain robots and wheeler bosses ignore the jump.
  if (isBoos && !isWheeler) SetStatus(76);
}

}  // namespace game
