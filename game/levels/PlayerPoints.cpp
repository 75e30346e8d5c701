/*
 * Runs the course of a level: it moves the player from point to point, acts on what each point is,
 * counts kills against the wave targets and steers where the player looks. Setup gathers robots,
 * points and arms, and Update and FixedUpdate do nothing until it has set work. FixedUpdate
 * carries the body to the point at playerPosIndex, Update notices the arrival and calls
 * CheckPointStatus. At a stop the player stays until CheckEnemyCount sees the wave's target
 * reached and the index moves on. killedEnemyCount ties these parts together, since it picks the
 * wave to wake and marks the end of a wave. Timed steps are chained by delayed calls, which look
 * their objects up again when they run.
 */
#include "game/levels/PlayerPoints.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/arms/RightArmControllerNew.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/Barrow.h"
#include "game/levels/CameraMovement.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerController.h"
#include "game/levels/TurretController.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/meta/MachineController.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/robots/RobotParentSingleton.h"

namespace game {

using engine::Quat;
using engine::Vec3;

namespace {

engine::Transform* TransformOf(const engine::Ref<engine::Object>& o) { return o ? &o->GetTransform() : nullptr; }

void SetActive(engine::Transform* t, bool on) {
  if (t) t->GetObject().SetActive(on);
}

/// Signed angle in degrees from `from` to `to` about world up: positive when cross(from, to)
/// points up; 0 for a degenerate direction, so a robot standing on the point gives no NaN.
float SignedAngleAboutUp(Vec3 from, Vec3 to) {
  const double lengths = std::sqrt(static_cast<double>(from.SqrMagnitude()) * to.SqrMagnitude());
  if (lengths < 1e-15) return 0;
  // Rounding can push the quotient slightly past 1, where acos would return NaN; the clamp
  // prevents that.
  const double c = std::clamp(static_cast<double>(Vec3::Dot(from, to)) / lengths, -1.0, 1.0);
  const float angle = static_cast<float>(std::acos(c)) * engine::kRad2Deg;
  return Vec3::Dot(Vec3::Cross(from, to), Vec3::Up()) < 0 ? -angle : angle;
}

/// The ragdoll twin of a robot: child 1 of the robot's root.
engine::RagdollPuppet* RagdollOf(EnemyMove& robot) {
  engine::Transform* root = robot.GetTransform().Parent();
  // The order of children below a robot's root is fixed by use: child 1 is read here and child 3
  // is switched on in WakeWave.
  engine::Transform* ragdoll = root ? root->GetChild(1) : nullptr;
  return ragdoll ? ragdoll->GetObject().GetComponentInChildren<engine::RagdollPuppet>(true) : nullptr;
}

template <class T>
T* FindIn(const engine::Ref<engine::Object>& where) {
  return where ? where->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void PlayerPoints::Fields(engine::FieldVisitor& v) {
  v.Field("targetCountForNextPos", targetCountForNextPos);
  v.Field("isBonusLevel", isBonusLevel);
  v.Field("bossJumpPointsParent", bossJumpPointsParent);
  v.Field("playerSpeed", playerSpeed);
}

// --- Start and set-up -----------------------------------------------------------------------

void PlayerPoints::Start() {
  auto& engine = GetEngine();
  gameManager = GameManager::Instance(engine);
  managerJX = ManagerJX::Instance(engine);
  if (gameManager) {
    // The listeners are added in Start, not in Setup, so the level's start is heard even if the
    // level builder sets the path up late.
    gameManager->GameStart.Add(this, [this] { GameStarted(); });
    gameManager->CallAfterWinScreen.Add(this, [this] { CalledAfterWinScreen(); });
  } else {
    Log().Warning("PlayerPoints: no hub in the scene; the level's start and machine step are not followed");
  }
  // The level builder normally sets the path up; if it never does, the level still plays.
  if (!isBonusLevel) StartRoutine(SetupFallback());
}

engine::Routine PlayerPoints::SetupFallback() {
  co_await engine::WaitSeconds(5.0f);
  if (!isSetup) Setup();
}

void PlayerPoints::Setup() {
  if (isSetup) {
    // A second gathering would count every robot twice.
    Log().Warning("PlayerPoints: Setup called again; ignored");
    return;
  }
  auto& engine = GetEngine();
  if (!gameManager) gameManager = GameManager::Instance(engine);
  if (!managerJX) managerJX = ManagerJX::Instance(engine);

  // 1. References.
  player = PlayerController::Instance(engine);
  // The collider the player has already chosen comes first; the search on the player's object
  // covers the case where its own Start has not run yet.
  if (player) playerCollider = player->playerCollider ? player->playerCollider.Get() : player->GetComponent<engine::BoxCollider>();
  if (!player) Log().Warning("PlayerPoints: no player body; the player does not walk");
  if (ObjectManagerNew* om = ObjectManagerNew::Instance(engine)) {
    rightHandCollider = FindIn<engine::CapsuleCollider>(om->rightHand);
    leftHandCollider = FindIn<engine::CapsuleCollider>(om->leftHand);
    rightArm = om->rightArm;
    leftArm = om->leftArm;
    rightArmController = FindIn<RightArmControllerNew>(om->rightArm);
    leftArmController = FindIn<LeftArmControllerNew>(om->leftArm);
    rightArmPivot = om->rightArmPivot;
    leftArmPivot = om->leftArmPivot;
    rightHandParent = om->rightHandParent;
    leftHandParent = om->leftHandParent;
    rotateHelper = om->rotateHelper;
    lookAtHelperJX = om->lookAtHelperJX;
    goldenDronePrefab = om->goldenDronePrefab;
    goldenDroneMachinePrefab = om->goldenDroneMachinePrefab;
  } else {
    Log().Warning("PlayerPoints: no ObjectManagerNew; arms, hands and look markers are missing");
  }
  // A scene-wide search stands in when the object manager is missing or its arm holds no
  // controller.
  if (!rightArmController) rightArmController = engine.FindObjectOfType<RightArmControllerNew>(true);
  if (!leftArmController) leftArmController = engine.FindObjectOfType<LeftArmControllerNew>(true);
  robotParent = RobotParentSingleton::Instance(engine);
  handMachine = engine.FindObjectOfType<MachineController>(true);
  mainCamera = engine::Camera::Main(engine);

  // 2. Robots, in hierarchy order; the hips list stays parallel even when a hips is missing.
  enemyList.clear();
  // Robot and hips share an index in the two lists. The look rules read both by that index and
  // CheckEnemyCount erases both together, so an entry must never be added to or dropped from just
  // one.
  enemyHipsList.clear();
  if (robotParent) {
    for (EnemyMove* robot : robotParent->GetObject().GetComponentsInChildren<EnemyMove>(true)) {
      enemyList.emplace_back(robot);
      EnemyInfoNew* info = InfoOf(robot);
      engine::Object* hips = info && info->hipsRigidBody ? &info->hipsRigidBody->GetObject() : nullptr;
      if (!hips) Log().Warning("PlayerPoints: robot '" + robot->GetObject().Name() + "' has no hips");
      enemyHipsList.emplace_back(hips);
      ++enemyCountInLive;
    }
  } else {
    Log().Warning("PlayerPoints: no robot parent in the level");
  }

  // 3. Points.
  playerPointList.clear();
  // Hierarchy order is walking order, because playerPosIndex runs through this list by position.
  // The last entry also serves as the place for the chest and for the machine.
  for (PointControl* point : GetObject().GetComponentsInChildren<PointControl>(true)) playerPointList.emplace_back(point);

  // 4. The boss: the last robot, with its jump points.
  if (bossJumpPointsParent) {
    bossJumpPointsList.clear();
    for (engine::Transform* c : bossJumpPointsParent->GetTransform().Children()) bossJumpPointsList.emplace_back(&c->GetObject());
    // The boss is found by position alone: it has to be the last robot in the hierarchy, and only
    // a level with a jump point parent looks for one.
    if (!enemyList.empty() && enemyList.back()) {
      EnemyMove* boss = enemyList.back().Get();
      engine::Transform* root = boss->GetTransform().Parent();
      bossTransform = root ? &root->GetObject() : &boss->GetObject();
      enemyInfoNewBoss = InfoOf(boss);
    } else {
      Log().Warning("PlayerPoints: a boss template without robots");
    }
  }

  // 5. First look.
  if (!enemyList.empty() && enemyList.front()) lookTransform = &enemyList.front()->GetObject();
  // Runs after lookTransform was given the first robot, so that robot remains the target if the
  // look rule finds nothing to place.
  FindLookAtPoint();
  if (!lookTransform) {
    if (rightArmController) rightArmController->hitTransform.Reset();
    if (leftArmController) leftArmController->hitTransform.Reset();
  }

  ZefkoPrefabGorvane* hub = Hub();
  const GameDatasGorvane* record = hub && hub->gameData ? hub->gameData.get() : nullptr;
  // Read before step 7, which uses it as the child index of the turret model. Without a record the
  // field keeps the value it had.
  if (record) turretIndex = record->turretIndex;

  // 6. The in-level golden drone flies in beside the player.
  PointControl* first = PointAt(0);
  engine::Transform* pt = PlayerTransform();
  if (first && first->isGoldenDrone && RemoteConfigValues::Of(engine).ShowGoldenDroneInGame && goldenDronePrefab && pt) {
    // The drone appears 4 units ahead of the player, 3 up and 4 to the right, then slides in to 1
    // unit to the right in 0.8 s. At 0.6 s, still on its way, it is turned to a spot 2 units above
    // the player's position.
    const Vec3 ahead = pt->Position() + pt->Forward() * 4.0f + Vec3::Up() * 3.0f;
    engine::Object* drone =
        engine.Service<engine::Resources>().Instantiate(goldenDronePrefab.Get(), ahead + pt->Right() * 4.0f, Quat::Identity());
    goldenDrone = drone;
    if (drone) {
      engine.Tweens().Move(drone->GetTransform(), ahead + pt->Right() * 1.0f, 0.8f).OnComplete([this] {
        if (!goldenDrone) return;
        goldenDrone->SetActive(true);
        if (auto* box = goldenDrone->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
      });
      engine.Tweens().DelayedCall(this, 0.6f, [this] {
        engine::Transform* body = PlayerTransform();
        if (goldenDrone && body) goldenDrone->GetTransform().LookAt(body->Position() + Vec3::Up() * 2.0f);
      });
    }
  }

  // 7. The turret the record chose waits at the first turret point.
  for (const auto& point : playerPointList) {
    if (!point || !point->isTurret) continue;
    // Child 0 of a turret point holds the turret models, and a turret's index is its position
    // among them; SetTurretStatus relies on the same layout.
    engine::Transform* models = point->GetTransform().GetChild(0);
    engine::Transform* model = models ? models->GetChild(turretIndex) : nullptr;
    if (model) {
      model->GetObject().SetActive(true);
      turretTransform = &model->GetObject();
      shownTurretIndex_ = turretIndex;
    } else {
      Log().Warning("PlayerPoints: turret point has no model " + std::to_string(turretIndex) + "; no turret shown");
    }
    // Only the first turret point gets its model here, whether or not the model was found.
    break;
  }

  // 8.
  activeLevel = record ? record->levelInd : 0;
  if (managerJX) managerJX->PointControlEvent(1);
  work = true;
  isSetup = true;
}

void PlayerPoints::GameStarted() {
  for (const auto& ref : enemyList) {
    EnemyMove* robot = ref.Get();
    // The robots of the first wave carry enemyId 0, because a wave's id is the number of kills at
    // which it starts.
    if (!robot || robot->enemyId != 0) continue;
    if (auto* animator = robot->GetObject().GetComponentInChildren<engine::Animator>(true)) {
      animator->SetInteger("EnemyStatus", 99);
    }
    if (auto* ragdoll = RagdollOf(*robot)) ragdoll->mode = engine::RagdollPuppet::Mode::Active;
  }
}

// --- Frame and physics step ------------------------------------------------------------------

void PlayerPoints::Update() {
  if (!work) return;
  // Asked before the running-game test, so taps on the machine still count when the level is no
  // longer in play.
  if (handMachine && MachineTapEndsFrame()) return;
  if (playerPointList.empty() || !gameManager || !gameManager->RunGame()) return;

  ZefkoPrefabGorvane* hub = Hub();
  // On levels such as 4, 9 and 14 the look follows the nearest hips on every frame instead of the
  // rule for the number of robots left.
  if (hub && hub->currentLevelInd % 5 == 4 && !enemyHipsList.empty()) {
    LookAtNearestHips();
  } else {
    FindLookAtPoint();
  }

  PointControl* point = CurrentPoint();
  engine::Transform* body = PlayerTransform();
  // isArrivePoint makes an arrival count once: the body stays within reach of the point while it
  // waits there, and CheckPointStatus would otherwise run again on the next frame. PlayerGoNextPos
  // clears it for the next leg.
  if (point && body && !isArrivePoint &&
      Vec3::Distance(body->Position(), point->GetTransform().Position()) < kArriveDistance) {
    isArrivePoint = true;
    CheckPointStatus();
  }
}

// Returns true when the rest of Update is to be skipped for this frame. That happens on a tap made
// before the drone is down or after the machine is unlocked; in between, the tap is cast into the
// scene and may reach the golden drone's prop.
bool PlayerPoints::MachineTapEndsFrame() {
  auto& engine = GetEngine();
  auto& input = engine.Service<engine::Input>();
  if (!input.GetMouseButtonDown(0)) return false;
  if (!handMachine->droneDowned || handMachine->IsUnlocked()) return true;
  if (!mainCamera) return false;
  const engine::Ray ray = mainCamera->ScreenPointToRay(input.MousePosition());
  auto hit = engine.Service<engine::PhysicsWorld>().Raycast(ray);
  if (!hit || !hit->object) return false;
  if (Barrow* prop = hit->object->GetComponentInParent<Barrow>(); prop && prop->barrowType == Barrow::GoldDroneMachine) {
    prop->GoldenDroneMachineClickOutSide();
  }
  return false;
}

void PlayerPoints::FixedUpdate() {
  if (!work || !gameManager || !gameManager->RunGame()) return;
  PointControl* point = CurrentPoint();
  engine::Transform* body = PlayerTransform();
  if (!point || !body) return;
  // playerSpeed is a distance per physics step, not per second: 0.1 at 50 steps a second makes 5
  // units a second. MoveTowards does not overshoot, so the body comes to rest exactly on the
  // point.
  body->SetPosition(Vec3::MoveTowards(body->Position(), point->GetTransform().Position(), playerSpeed));
  // At a turret the body and the camera are turned by tweens from CheckPointStatus, and Turn would
  // pull against them.
  if (!isTurret) Turn(Time().deltaTime);
}

void PlayerPoints::Turn(float dt) {
  PointControl* point = CurrentPoint();
  engine::Transform* body = PlayerTransform();
  engine::Transform* helper = TransformOf(rotateHelper);
  if (!point || !body) return;
  if (!helper) {
    if (!warnedNoMarker_) Log().Warning("PlayerPoints: no rotate helper; the player does not turn");
    warnedNoMarker_ = true;
    return;
  }
  const Quat pointYaw = Quat::Euler(0, point->GetTransform().LocalEulerAngles().y, 0);
  // With no robot to face, the road's heading is used and the look rule's flags are cleared, so
  // the next wave gets its marker placed afresh.
  if (!isLookEnemy || enemyList.empty()) {
    helper->SetLocalRotation(pointYaw);
    isKucuk5 = isBuyuk5 = false;
    isCameraTurnedLeft = isCameraTurnedRight = false;
    isRightRotateActive = isLeftRotateActive = false;
    if (enemyList.empty()) miniFix = false;
  } else if (lookTransform) {
    helper->LookAt(lookTransform->GetTransform().Position());
  } else {
    // Nothing to look at: keep facing along the road.
    helper->SetLocalRotation(pointYaw);
  }
  // Only the heading turns the body; pitch toward a robot's hips would tilt the whole rig.
  const float yaw = point->isDoor ? point->GetTransform().LocalEulerAngles().y : helper->LocalEulerAngles().y;
  helper->SetLocalRotation(Quat::Euler(0, yaw, 0));

  const Quat wanted = helper->LocalRotation();
  // Each step covers a share of the angle still left: at dt 0.02 that is 12 % when looking at
  // robots and 6 % on the road. The turn is fast at first and then eases out.
  body->SetLocalRotation(Quat::Slerp(body->LocalRotation(), wanted, dt * (isLookEnemy ? 6.0f : 3.0f)));
  if (mainCamera) {
    engine::Transform& cam = mainCamera->GetTransform();
    cam.SetLocalRotation(Quat::Slerp(cam.LocalRotation(), wanted, dt * (isLookEnemy ? 4.0f : 3.0f)));
  }
}

// --- Look rule ------------------------------------------------------------------------------

void PlayerPoints::PlaceMarker(Vec3 position) {
  if (!lookAtHelperJX) {
    if (!warnedNoMarker_) Log().Warning("PlayerPoints: no look marker; the look target is not moved");
    // Shared with Turn, so a missing helper or marker gives one warning in total and not one per
    // frame.
    warnedNoMarker_ = true;
    return;
  }
  // The marker gets a copy of the position and does not follow the robot. A rule that wants to
  // track something has to call this again.
  lookAtHelperJX->GetTransform().SetPosition(position);
  lookTransform = lookAtHelperJX;
}

void PlayerPoints::LookAtNearestHips() {
  engine::Transform* body = PlayerTransform();
  if (!body) return;
  engine::Object* nearest = nullptr;
  float best = 0;
  for (const auto& hips : enemyHipsList) {
    // Robots without hips hold a null entry to keep the lists parallel, so the gap is skipped
    // here.
    if (!hips) continue;
    const float d = Vec3::Distance(body->Position(), hips->GetTransform().Position());
    if (!nearest || d < best) {  // strict: the first of equals wins
      nearest = hips.Get();
      best = d;
    }
  }
  if (!nearest) return;
  nearestEnemy = nearest;
  PlaceMarker(nearest->GetTransform().Position());
}

void PlayerPoints::FindLookAtPoint() {
  const bool rightHolds = rightArmController && rightArmController->isHold;
  const bool leftHolds = leftArmController && leftArmController->isHold;
  // The moment of release: clearing the two range flags makes the rules below place the marker
  // again, since they act mainly when a flag changes.
  if (rightHolding && !rightHolds) {
    rightHolding = false;
    isKucuk5 = isBuyuk5 = false;
    isCameraTurnedRight = false;
  }
  if (leftHolding && !leftHolds) {
    leftHolding = false;
    isKucuk5 = isBuyuk5 = false;
    isCameraTurnedLeft = false;
  }
  if (!rightHolds) isCameraTurnedRight = false;
  if (!leftHolds) isCameraTurnedLeft = false;
  // While a hand holds a robot the look stays where it is.
  if (rightHolds) {
    rightHolding = true;
    return;
  }
  if (leftHolds) {
    leftHolding = true;
    return;
  }

  if (stepCount < 0 || stepCount >= static_cast<int>(targetCountForNextPos.size())) return;
  // The targets are running totals of kills, not sizes of waves. With targets {3, 8}, stepCount 1
  // and 4 kills, 4 robots are left and the rule for many applies.
  const int remaining = targetCountForNextPos[static_cast<size_t>(stepCount)] - killedEnemyCount;
  switch (remaining) {
    case 4:
    case 3:
      LookRuleMany(remaining);
      break;
    case 2:
      LookRuleTwo();
      break;
    case 1:
      enemyCountCamera = 1;
      isKucuk5 = isBuyuk5 = false;
      isCameraTurnedLeft = isCameraTurnedRight = false;
      isRightRotateActive = isLeftRotateActive = false;
      miniFix = false;
      // The last robot's hips are tracked on every frame. Index 0 is right because dead robots
      // leave the list and the hierarchy lists the robots wave by wave.
      if (!enemyHipsList.empty() && enemyHipsList[0]) PlaceMarker(enemyHipsList[0]->GetTransform().Position());
      break;
    default:
      // A wave of five or more is looked at through its first four. Left alone, the look would
      // stay on the marker of the last wave's last kill, which the walk has put behind the
      // player: they would stand with their back to the wave until it killed them.
      if (remaining > 4) LookRuleMany(4);
      break;
  }
}

void PlayerPoints::LookRuleMany(int count) {
  engine::Transform* body = PlayerTransform();
  // count is 3 or 4 here, which keeps it within the array of four distances. If the lists are
  // shorter, the look stays as it was.
  if (!body || static_cast<int>(enemyHipsList.size()) < count || static_cast<int>(enemyList.size()) < count) return;
  float d[4] = {};
  Vec3 hipsSum, robotSum;
  bool anyNear = false;
  for (int k = 0; k < count; ++k) {
    const auto& hips = enemyHipsList[static_cast<size_t>(k)];
    const auto& robot = enemyList[static_cast<size_t>(k)];
    if (!hips || !robot) return;
    const Vec3 h = hips->GetTransform().Position();
    d[k] = Vec3::Distance(body->Position(), h);
    anyNear = anyNear || d[k] < kNearDistance;
    hipsSum += h;
    robotSum += robot->GetTransform().Position();
  }
  enemyCountCamera = count;
  distance1 = d[0];
  distance2 = d[1];
  distance3 = d[2];
  if (count == 4) distance4 = d[3];
  const float n = static_cast<float>(count);
  // The two flags remember which range the marker was last placed for, so it moves only when the
  // group crosses kNearDistance. Near, it goes to the mean of the robots' own positions; far, to
  // the mean of their hips. Between crossings the view holds still.
  if (anyNear && !isKucuk5) {
    isKucuk5 = true;
    isBuyuk5 = false;
    PlaceMarker(robotSum / n);
  } else if (!anyNear && !isBuyuk5) {
    isBuyuk5 = true;
    isKucuk5 = false;
    PlaceMarker(hipsSum / n);
  }
}

void PlayerPoints::LookRuleTwo() {
  engine::Transform* body = PlayerTransform();
  PointControl* point = CurrentPoint();
  if (!body || !point || enemyHipsList.size() < 2 || !enemyHipsList[0] || !enemyHipsList[1]) return;
  const Vec3 h0 = enemyHipsList[0]->GetTransform().Position();
  const Vec3 h1 = enemyHipsList[1]->GetTransform().Position();
  distance1 = Vec3::Distance(body->Position(), h0);
  distance2 = Vec3::Distance(body->Position(), h1);
  const Vec3 at = point->GetTransform().Position();
  const Vec3 forward = point->GetTransform().Forward();
  targetDir1 = h0 - at;
  targetDir2 = h1 - at;
  // The sign tells the side of the point's forward line, so two angles of equal sign mean both
  // robots stand on the same side. Angles of 20 and -25 give an angleBetween of 45.
  angle1 = SignedAngleAboutUp(targetDir1, forward);
  angle2 = SignedAngleAboutUp(targetDir2, forward);
  angleBetween = std::fabs(angle1 - angle2);

  // Lets a near marker be placed once more when the two robots have spread more than 45 degrees
  // apart. miniFix limits this to one time; it is cleared when one robot is left or the robot list
  // is empty.
  if (isKucuk5 && angleBetween > 45 && !isBuyuk5 && !miniFix) {
    miniFix = true;
    isKucuk5 = false;
  }
  const bool anyNear = distance1 < kNearDistance || distance2 < kNearDistance;
  const bool firstNearer = distance1 < distance2;
  const Vec3 nearer = firstNearer ? h0 : h1;
  const Vec3 farther = firstNearer ? h1 : h0;
  // Also entered when the count has just changed to two. If neither robot is near, only the count
  // is noted here, and the branch for the far range follows on a later frame.
  if ((anyNear && !isKucuk5) || enemyCountCamera != 2) {
    enemyCountCamera = 2;
    if (anyNear) {
      isKucuk5 = true;
      isBuyuk5 = false;
      // Three parts nearer robot to two parts farther one: the marker lies 40 % of the way from
      // the nearer to the farther.
      PlaceMarker((nearer * 3.0f + farther * 2.0f) / 5.0f);
    }
  } else if (!anyNear && !isBuyuk5) {
    enemyCountCamera = 2;
    isBuyuk5 = true;
    isKucuk5 = false;
    if (angleBetween < 37) {
      PlaceMarker((h0 + h1) / 2.0f);
    } else {
      // Here the hips themselves become the target, not the marker, so the look follows the nearer
      // robot as it moves. Robots 37 degrees or more apart would leave an empty gap at their
      // midpoint.
      lookTransform = firstNearer ? enemyHipsList[0] : enemyHipsList[1];
    }
  } else if ((angle1 > 0 && angle2 > 0) || (angle1 < 0 && angle2 < 0)) {
    // Weighted toward the nearer robot; two robots on the player give the midpoint.
    const float sum = distance1 + distance2;
    // Each robot is weighted by the other one's distance: at 2 and 6 units the first gets 6/8 and
    // the second 2/8. This branch runs again on each frame, so the marker follows the pair.
    PlaceMarker(sum > 0 ? (h0 * distance2 + h1 * distance1) / sum : (h0 + h1) / 2.0f);
  }
}

// --- Arrival ---------------------------------------------------------------------------------

void PlayerPoints::CheckPointStatus() {
  // On a bonus run the points trigger nothing; the win comes from the kill count or from the
  // player's contact.
  if (isBonusLevel) return;
  PointControl* p = CurrentPoint();
  if (!p) return;
  auto& engine = GetEngine();
  auto& tweens = engine.Tweens();

  // The flags of a point are tested one after another and are not exclusive, so a point can be,
  // for example, a door and a stop. Only the walk-through branch returns early.
  if ((p->isStop || p->isBoss || p->isWinScreen) && player) player->StopMoveAnim();

  if (p->isDoor) {
    SetHandColliders(false);
    if (enemyList.empty()) isLookEnemy = false;
    ClearArmsHitDead();
    MoveFinished.Invoke();
    // The door prop calls OpenDoor when it is punched open.
  }

  if (p->isWinScreen) {
    if (gameManager) gameManager->GameWin.Invoke();
    if (managerJX) managerJX->PointControlEvent(99);
    if (IsMachineLevel()) {
      CameraToPlayer();
      if (gameManager) gameManager->CallVemmoWinBeforeMachine();
    } else {
      float wait = 0.5f;
      // The decision was made back at the walk-through point with index 1, where the chest was
      // also placed. A bolt chest gets 4.5 s for its opening before the camera moves; otherwise
      // 0.5 s is enough.
      if (lootBoxDecision == LootBoxDecision::Bolt) {
        Barrow* chest = lootBoxChest ? lootBoxChest->GetComponentInChildren<Barrow>(true) : nullptr;
        if (chest) {
          chest->BoltChestOpening();
        } else {
          Log().Warning("PlayerPoints: the bolt chest is missing at the win point");
        }
        wait = 4.5f;
      }
      tweens.DelayedCall(this, wait, [this] {
        CameraToPlayer();
        if (managerJX) managerJX->ShowInterstitialInGameCalledByRusko();
      });
    }
  }

  if (p->isBoss) {
    SetHandColliders(true);
    if (!enemyList.empty() && enemyList.front()) lookTransform = &enemyList.front()->GetObject();
    isLookEnemy = true;
    MoveFinished.Invoke();
    if (bossJumpPointsList.empty() || !bossJumpPointsList.back()) {
      Log().Warning("PlayerPoints: boss point without jump points; the boss does not jump");
    } else {
      // The height of the last jump point is where the boss will end up. It is taken now and
      // passed by value, so the delayed calls do not depend on the list.
      const float y = bossJumpPointsList.back()->GetTransform().Position().y;
      tweens
          .DelayedCall(this, 0.5f,
                       [this, y] {
                         if (enemyInfoNewBoss) enemyInfoNewBoss->BossJumpTime(y);
                         GetEngine()
                             .Tweens()
                             .DelayedCall(this, 0.5f,
                                          [this, y] {
                                            // One second after the arrival: the boss is told of
                                            // the jump at 0.5 s and starts for the arena 0.5 s
                                            // later. It gets its ground height before
                                            // CheckEnemyMove lets it go on.
                                            BossGoArena();
                                            EnemyMove* boss = enemyInfoNewBoss ? enemyInfoNewBoss->enemyMove.Get() : nullptr;
                                            if (boss) {
                                              boss->bossPosY = y - 0.05f;
                                              boss->CheckEnemyMove();
                                            }
                                          })
                             .SetUpdate(engine::UpdateType::Fixed);
                       })
          .SetUpdate(engine::UpdateType::Fixed);
    }
  }

  if (p->IsWalkThrough()) {
    // Makes the choice once per level, at the second point, early enough for the chest to stand at
    // the end of the road when the player gets there. Without a level builder the bolt chest is
    // taken.
    if (!IsMachineLevel() && playerPosIndex == 1) {
      int handType = 0;
      lootBoxDecision = managerJX ? managerJX->GetLootboxDecision(handType) : LootBoxDecision::Bolt;
      ObjectManagerNew* om = ObjectManagerNew::Instance(engine);
      engine::Object* chestTemplate = nullptr;
      if (om && lootBoxDecision == LootBoxDecision::Bolt) chestTemplate = om->chestForBolt.Get();
      if (om && lootBoxDecision == LootBoxDecision::Blueprint) chestTemplate = om->chestForBluePrint.Get();
      PointControl* last = playerPointList.empty() ? nullptr : playerPointList.back().Get();
      if (chestTemplate && last) {
        engine::Object* chest = engine.Service<engine::Resources>().Instantiate(chestTemplate, &last->GetTransform());
        if (chest) {
          // In the last point's local space, so the chest stands 5.5 units ahead of it whichever
          // way the road runs.
          chest->GetTransform().SetLocalPosition({0, 0, 5.5f});
          chest->GetTransform().SetLocalRotation(Quat::Euler(0, -90, 0));
          lootBoxChest = chest;
        }
      } else {
        Log().Warning("PlayerPoints: no chest to place at the end of the road");
      }
    }
    SetHandColliders(false);
    if (PointAt(playerPosIndex + 1)) {
      // FixedUpdate heads for the new point from now on, while isArrivePoint stays set for another
      // 0.2 s until PlayerGoNextPos clears it. The body therefore keeps moving through the point
      // without a halt.
      ++playerPosIndex;
      isLookEnemy = false;
      MoveStarted.Invoke();
      tweens.DelayedCall(this, 0.2f, [this] { PlayerGoNextPos(); });
    }
    return;
  }

  if (p->isStop) {
    if (managerJX) managerJX->PointControlEvent(playerPosIndex);
    const int finalStart = FinalWaveStart();
    // With targets {3, 8} the final wave starts at 3 kills, so the confetti is prepared on
    // arriving with exactly 3. The first test keeps out -1, the answer for a level without waves.
    if (finalStart >= 0 && finalStart == killedEnemyCount) {
      ObjectManagerNew* om = ObjectManagerNew::Instance(engine);
      engine::Transform* body = PlayerTransform();
      if (om && om->confettiFinish && body) {
        confetti = engine.Service<engine::Resources>().Instantiate(om->confettiFinish.Get(), body->Position(), body->Rotation());
        // Shown when the final wave is over.
        if (confetti) confetti->SetActive(false);
      }
    }
    SetHandColliders(true);
    // PlayerController turns this trigger off when the player runs on; switched on again here, it
    // lets a robot's touch fail the level while the player stands.
    if (playerCollider) playerCollider->SetEnabled(true);
    isLookEnemy = !enemyList.empty();
    ClearArmsHitDead();
    MoveFinished.Invoke();
    WakeWave();

    if (p->isTurret) {
      isTurret = true;
      // The arms are out of use while the turret is manned; WalkOnAfterWave enables them again and
      // raises them to 0.9.
      if (rightArmController) rightArmController->SetEnabled(false);
      if (leftArmController) leftArmController->SetEnabled(false);
      const Vec3 facing = p->GetTransform().EulerAngles();
      if (engine::Transform* body = PlayerTransform()) {
        tweens.Rotate(*body, facing, 0.5f).SetEase(engine::Ease::Linear).SetUpdate(engine::UpdateType::Fixed);
      }
      if (mainCamera) {
        tweens.Rotate(mainCamera->GetTransform(), facing, 0.5f)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(engine::UpdateType::Fixed);
      }
      if (rightArmPivot) tweens.LocalMoveY(rightArmPivot->GetTransform(), -0.3f, 0.8f);
      if (leftArmPivot) {
        // The choice waits for the left arm to sink, which takes 0.8 s. Without a left pivot there
        // is no tween to wait for, so it opens at once.
        tweens.LocalMoveY(leftArmPivot->GetTransform(), -0.3f, 0.8f).OnComplete([this] { OpenTurretChoice(); });
      } else {
        OpenTurretChoice();
      }
    }
  }
}

void PlayerPoints::OpenTurretChoice() {
  UIManagerGorvane* ui = managerJX ? managerJX->_gameUIManager.Get() : nullptr;
  if (!ui) ui = GetEngine().FindObjectOfType<UIManagerGorvane>();
  if (!ui) {
    // Without the interface nobody could choose: the shown turret starts at once.
    Log().Warning("PlayerPoints: no interface for the turret choice; the shown turret starts");
    TurretShootActive();
    return;
  }
  ui->ShowTurretUI();
}

void PlayerPoints::WakeWave() {
  for (const auto& ref : enemyList) {
    EnemyMove* robot = ref.Get();
    // Works because a stop is reached only after the wave before it is finished: with targets {3,
    // 8} the kill count is then 3, the id carried by the second wave's robots. An id that matches
    // no total would never be woken here.
    if (!robot || robot->enemyId != killedEnemyCount) continue;
    robot->CheckEnemyMove();
    if (engine::Transform* root = robot->GetTransform().Parent()) SetActive(root->GetChild(3), true);
    if (auto* ragdoll = RagdollOf(*robot)) ragdoll->mode = engine::RagdollPuppet::Mode::Active;
  }
}

void PlayerPoints::CameraToPlayer() {
  // The camera rides with the body through a parent constraint (on it or on its rig) while
  // the body walks; from the win on it is the body's child, so the win screens' camera moves
  // are relative to the player.
  engine::Transform* body = PlayerTransform();
  if (!mainCamera || !body) return;
  engine::Transform& cam = mainCamera->GetTransform();
  // The walk starts at the camera itself and goes up to the top, because the constraint may sit on
  // any level of the rig.
  for (engine::Transform* t = &cam; t; t = t->Parent()) {
    if (auto* constraint = t->GetObject().GetComponent<engine::ParentConstraint>()) constraint->constraintActive = false;
  }
  cam.SetParent(body, true);
}

// --- Kills and waves -------------------------------------------------------------------------

void PlayerPoints::CheckEnemyCount(EnemyMove* enemyMove) {
  auto& tweens = GetEngine().Tweens();
  // Counted before the comparisons below, and even when no robot is passed in; a null pointer only
  // skips the removal from the lists.
  ++killedEnemyCount;
  --enemyCountInLive;
  const int waves = static_cast<int>(targetCountForNextPos.size());

  if (isBonusLevel && waves > 0 && killedEnemyCount == targetCountForNextPos[0]) {
    tweens.DelayedCall(this, 1.2f, [this] {
      Log().Info("PlayerPoints: the bonus run is won");
      if (managerJX) managerJX->WinAfterBonusLevel();
    });
  }

  // Equality is enough, as the count rises by one per call and cannot jump over a target.
  if (stepCount >= 0 && stepCount < waves && killedEnemyCount == targetCountForNextPos[static_cast<size_t>(stepCount)]) {
    if (PointControl* next = PointAt(playerPosIndex + 1); next && next->isKey) {
      engine::Transform* keyHolder = next->GetTransform().GetChild(0);
      // The key belongs to the point ahead, but it is collected as soon as the wave falls, before
      // the player sets out.
      if (Barrow* key = keyHolder ? keyHolder->GetObject().GetComponent<Barrow>() : nullptr) key->CollectKey();
    }
    if (gameManager) gameManager->PlayerRun.Invoke();
    if (rightArmController) rightArmController->ExecuteMouseUp();
    if (leftArmController) leftArmController->ExecuteMouseUp();
    isLookEnemy = false;
    if (isTurret && turretTransform) {
      if (auto* turret = turretTransform->GetComponentInChildren<TurretController>(true)) turret->StopTurret();
    }
    tweens.DelayedCall(this, 0.6f, [this] { WalkOnAfterWave(); });
    // The next target applies at once, so the look rule already counts the coming wave while the
    // player walks. After the last wave stepCount stays on the last target and does not leave the
    // list.
    if (stepCount < waves - 1) {
      ++stepCount;
      tweens.DelayedCall(this, 2.0f, [this] { stepCountOld = stepCount; });
    }
  }

  if (enemyMove) {
    for (size_t i = 0; i < enemyList.size(); ++i) {
      if (enemyList[i].Get() != enemyMove) continue;
      enemyList.erase(enemyList.begin() + static_cast<std::ptrdiff_t>(i));
      // The same index goes from both lists, or the hips of a dead robot would be looked at in
      // place of a living one's.
      if (i < enemyHipsList.size()) enemyHipsList.erase(enemyHipsList.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
    // Dropped from the stopped ones too, so PlayAllEnemy does not try to start it.
    std::erase_if(stoppedRobots_, [enemyMove](const engine::Ref<EnemyMove>& r) { return r.Get() == enemyMove; });
  }
}

// Runs 0.6 s after the wave's last kill. At a turret it takes another 2 s: 0.5 s pause, 0.6 s for
// the turret to sink, 0.4 s to turn the camera back and 0.5 s for the arms to return. Then GoOn
// moves the player.
void PlayerPoints::WalkOnAfterWave() {
  auto& tweens = GetEngine().Tweens();
  PointControl* p = CurrentPoint();
  if (isTurret) {
    // Cleared first, which lets FixedUpdate turn the body again.
    isTurret = false;
    // Each step goes on by a delayed call, not by the tween's completion, so a turret or camera
    // that is gone cannot strand the player at the stop.
    tweens.DelayedCall(this, 0.5f, [this] {
      auto& tw = GetEngine().Tweens();
      if (engine::Transform* turret = TransformOf(turretTransform)) {
        tw.LocalMoveY(*turret, turret->LocalPosition().y - 5.0f, 0.6f);
      }
      tw.DelayedCall(this, 0.6f, [this] {
        auto& tw2 = GetEngine().Tweens();
        engine::Transform* body = PlayerTransform();
        if (mainCamera && body) {
          tw2.Rotate(mainCamera->GetTransform(), body->EulerAngles(), 0.4f).SetEase(engine::Ease::Linear);
        }
        tw2.DelayedCall(this, 0.4f, [this] {
          auto& tw3 = GetEngine().Tweens();
          if (rightArmController) rightArmController->SetEnabled(true);
          if (leftArmController) leftArmController->SetEnabled(true);
          if (rightArmPivot) tw3.LocalMoveY(rightArmPivot->GetTransform(), 0.9f, 0.3f);
          if (leftArmPivot) tw3.LocalMoveY(leftArmPivot->GetTransform(), 0.9f, 0.3f);
          if (turretTransform) {
            if (auto* turret = turretTransform->GetComponentInChildren<TurretController>(true)) turret->DestroyMe();
          }
          tw3.DelayedCall(this, 0.5f, [this] { GoOn(); });
        });
      });
    });
  } else if (p && p->isStop && killedEnemyCount == LastTarget()) {
    // In a boss level the confetti stays hidden here, since the end of the last wave is not
    // celebrated on the road.
    if (!HasBoss() && confetti) confetti->SetActive(true);
    tweens.DelayedCall(this, 0.2f, [this] { GoOn(); });
  } else {
    GoOn();
  }
}

void PlayerPoints::GoOn() {
  if (!PointAt(playerPosIndex + 1)) {
    Log().Warning("PlayerPoints: a wave ended at the last point; the player stays");
    return;
  }
  // The index has to rise before isArrivePoint is cleared; with the old index Update would find
  // the body still within reach and run the same arrival again.
  ++playerPosIndex;
  PlayerGoNextPos();
  if (player) player->PlayMoveAnim();
}

void PlayerPoints::PlayerGoNextPos() {
  SetHandColliders(false);
  MoveStarted.Invoke();
  isArrivePoint = false;
}

// Each call moves the player on by one point, so a door has to call it once. The run animation is
// not restarted, because a point that is only a door did not stop it.
void PlayerPoints::OpenDoor() {
  GetEngine().Tweens().DelayedCall(this, 1.0f, [this] {
    if (!PointAt(playerPosIndex + 1)) {
      Log().Warning("PlayerPoints: a door at the last point; the player stays");
      return;
    }
    ++playerPosIndex;
    PlayerGoNextPos();
  });
}

// Holds until a look rule sets its own target. A null target makes Turn fall back to the road's
// heading.
void PlayerPoints::HitEnemy(engine::Object* target) { lookTransform = target; }

// --- Robots on hold --------------------------------------------------------------------------

void PlayerPoints::StopAllEnemy() {
  // Only robots that may walk now are stopped and remembered: a later wave still asleep must
  // not be woken by PlayAllEnemy, and a kill in between must not leave the wave frozen.
  for (const auto& ref : enemyList) {
    EnemyMove* robot = ref.Get();
    if (!robot || !robot->isReadyForMove) continue;
    if (EnemyInfoNew* info = InfoOf(robot); info && info->isDead) continue;
    robot->StopWalking();
    robot->StopWalkingAnim();
    // A second stop before the robots are released must not enter a robot twice, or it would be
    // started twice.
    const bool known = std::any_of(stoppedRobots_.begin(), stoppedRobots_.end(),
                                   [robot](const engine::Ref<EnemyMove>& r) { return r.Get() == robot; });
    if (!known) stoppedRobots_.emplace_back(robot);
  }
}

void PlayerPoints::PlayAllEnemy() {
  std::vector<engine::Ref<EnemyMove>> stopped;
  // Emptied before the robots are started, so a stop requested during the loop is recorded in a
  // fresh list.
  stopped.swap(stoppedRobots_);
  for (const auto& ref : stopped) {
    EnemyMove* robot = ref.Get();
    if (!robot) continue;
    if (EnemyInfoNew* info = InfoOf(robot); info && info->isDead) continue;
    robot->CheckEnemyMove();
  }
}

// --- Boss ------------------------------------------------------------------------------------

void PlayerPoints::BossDead() {
  if (ObjectManagerNew* om = ObjectManagerNew::Instance(GetEngine()); om && om->bossParticle) {
    om->bossParticle->SetActive(true);
  }
  GetEngine().Tweens().DelayedCall(this, 2.0f, [this] {
    if (!managerJX) {
      Log().Warning("PlayerPoints: the boss is dead but there is no level builder for the win screen");
      return;
    }
    managerJX->WinAfterBoss();
    managerJX->ShowInterstitialInGameCalledByRusko();
  });
}

void PlayerPoints::BossGoArena() { BossMoveNext(); }

void PlayerPoints::BossMoveNext() {
  const int count = static_cast<int>(bossJumpPointsList.size());
  // Ends the chain: the move's completion raises bossPosIndex and calls this method again until
  // the jump points are used up. With 3 points the boss needs 3 moves of 0.18 s, 0.54 s in all.
  if (bossPosIndex >= count) return;
  // The boss itself makes the jump. The look target named it when the jump began, but the look
  // rule puts its marker in its place on the next frame, and the boss would stay where it stood.
  engine::Transform* mover = enemyInfoNewBoss ? &enemyInfoNewBoss->GetTransform() : nullptr;
  engine::Object* jumpPoint = bossJumpPointsList[static_cast<size_t>(bossPosIndex)].Get();
  if (!mover || !jumpPoint) {
    Log().Warning("PlayerPoints: the boss's arena move has nothing to move or nowhere to go");
    return;
  }
  GetEngine()
      .Tweens()
      .Move(*mover, jumpPoint->GetTransform().Position(), 0.18f)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(engine::UpdateType::Fixed)
      .OnComplete([this, count] {
        // The landing on the last point shakes the camera and switches on that point's first
        // child; the points before it are passed without effect.
        if (bossPosIndex == count - 1) {
          if (CameraMovement* cam = CameraMovement::Instance(GetEngine())) cam->CameraShake(0.6f);
          if (engine::Object* last = bossJumpPointsList.back().Get()) SetActive(last->GetTransform().GetChild(0), true);
        }
        ++bossPosIndex;
        BossMoveNext();
      });
}

// --- Turrets ---------------------------------------------------------------------------------

void PlayerPoints::TurretChoosedAfter(int getTurretIndex) { SetTurretStatus(getTurretIndex); }

void PlayerPoints::SetTurretStatus(int i) {
  // Compared with the model on show, not with the record's index: after one swap the player
  // may choose the first turret again and must get it back.
  if (i == shownTurretIndex_) return;
  PointControl* p = CurrentPoint();
  engine::Transform* models = p ? p->GetTransform().GetChild(0) : nullptr;
  if (!models || !models->GetChild(i)) {
    Log().Warning("PlayerPoints: no turret model " + std::to_string(i) + " at the current point");
    return;
  }
  shownTurretIndex_ = i;
  auto& engine = GetEngine();
  for (engine::Transform* model : models->Children()) {
    // All models sink 3 units over 0.3 s, but the exchange comes after 0.15 s, so the old turret
    // vanishes halfway down and the new one rises from there.
    engine.Tweens().LocalMoveY(*model, model->LocalPosition().y - 3.0f, 0.3f);
  }
  engine::Ref<engine::Object> modelsRef = &models->GetObject();
  engine.Tweens().DelayedCall(this, 0.15f, [this, modelsRef, i] {
    if (!modelsRef) return;
    engine::Transform& parent = modelsRef->GetTransform();
    for (engine::Transform* model : parent.Children()) model->GetObject().SetActive(false);
    engine::Transform* chosen = parent.GetChild(i);
    if (!chosen) return;
    chosen->GetObject().SetActive(true);
    // Starting, stopping and removing the turret all go through turretTransform, so it must follow
    // the model on show.
    turretTransform = &chosen->GetObject();
    auto& tw = GetEngine().Tweens();
    // Its sink is still running; left alone it would fight the rise.
    tw.KillTarget(*chosen);
    tw.LocalMoveY(*chosen, 0.0f, 0.3f).SetEase(engine::Ease::Linear);
    ObjectManagerNew* om = ObjectManagerNew::Instance(GetEngine());
    if (om && om->turretChangeParticle) {
      if (engine::Object* puff = GetEngine().Service<engine::Resources>().Instantiate(om->turretChangeParticle.Get(), &parent)) {
        tw.LocalMove(puff->GetTransform(), {0, 0.8f, -0.5f}, 0.3f);
      }
    }
  });
}

void PlayerPoints::TurretShootActive() {
  TurretController* turret = turretTransform ? turretTransform->GetComponentInChildren<TurretController>(true) : nullptr;
  if (!turret) {
    Log().Warning("PlayerPoints: no turret controller on the shown turret");
    return;
  }
  turret->SetEnabled(true);
  turret->TurretShootActive();
}

// --- Machine and hands -----------------------------------------------------------------------

void PlayerPoints::AfterInterAds() {
  if (gameManager) gameManager->CallVemmoWinBeforeMachine();
}

void PlayerPoints::CalledAfterWinScreen() {
  auto& tweens = GetEngine().Tweens();
  // The machine takes the hands as they are now (the market or the unlock panel may have
  // changed them during the level), before its drone comes.
  if (handMachine) handMachine->Setup();
  if (gameManager) gameManager->WinBeforeMachineFunction();
  if (rightArmPivot) {
    tweens.LocalMoveX(rightArmPivot->GetTransform(), 0.63f, 0.3f);
    tweens.LocalMoveY(rightArmPivot->GetTransform(), 0.58f, 0.3f);
  }
  if (leftArmPivot) {
    tweens.LocalMoveX(leftArmPivot->GetTransform(), -0.63f, 0.3f);
    tweens.LocalMoveY(leftArmPivot->GetTransform(), 0.58f, 0.3f);
  }
  tweens.DelayedCall(this, 0.2f, [this] {
    auto& tw = GetEngine().Tweens();
    // One callback for both ways on: after the 0.3 s move, or at once when the body or the last
    // point is missing. The arrival is reported in either case.
    auto arrived = [this] {
      auto& t = GetEngine().Tweens();
      if (mainCamera) {
        // Local values, which are relative to the player because CameraToPlayer has made the
        // camera a child of the body.
        t.LocalMove(mainCamera->GetTransform(), {0, 3.16f, -3.5f}, 0.3f);
        t.LocalRotate(mainCamera->GetTransform(), {8.1f, 0, 0}, 0.5f);
      }
      if (gameManager) gameManager->CallVemmoArrivedMachine();
    };
    engine::Transform* body = PlayerTransform();
    PointControl* last = playerPointList.empty() ? nullptr : playerPointList.back().Get();
    if (body && last) {
      tw.Move(*body, last->GetTransform().Position(), 0.3f)
          .SetEase(engine::Ease::Linear)
          .SetUpdate(engine::UpdateType::Fixed)
          .OnComplete(arrived);
    } else {
      arrived();
    }
    if (handMachine) handMachine->ActivateDrone(goldenDroneMachinePrefab.Get());
  });
}

void PlayerPoints::SwapHandModel(bool isRight, int handIndex) {
  ArmControllerNew* arm = isRight ? static_cast<ArmControllerNew*>(rightArmController.Get()) : leftArmController.Get();
  engine::Transform* parent = TransformOf(isRight ? rightHandParent : leftHandParent);
  // Checked before anything changes, so an index without a model leaves the old hand in place.
  if (!arm || !parent || !parent->GetChild(handIndex)) {
    Log().Warning("PlayerPoints: no hand model " + std::to_string(handIndex) + " to swap in");
    return;
  }
  // Off first, then on: if both indices are the same, the hand ends up visible. handType is the
  // child index of the model on show and has to be updated with it.
  SetActive(parent->GetChild(arm->handType), false);
  SetActive(parent->GetChild(handIndex), true);
  arm->handType = handIndex;
}

void PlayerPoints::HandGoMachine(bool isRight, int handIndex) {
  engine::Transform* armTransform = TransformOf(isRight ? rightArm : leftArm);
  if (!armTransform) {
    Log().Warning("PlayerPoints: no arm for the hand swap");
    return;
  }
  auto& tweens = GetEngine().Tweens();
  // The arm moves out to z 2 in 0.3 s and the models are exchanged there. It is set up at 1.0 s
  // and is back at z 0 by 1.3 s.
  tweens.LocalMoveZ(*armTransform, 2.0f, 0.3f).OnComplete([this, isRight, handIndex] { SwapHandModel(isRight, handIndex); });
  tweens.DelayedCall(this, 1.0f, [this, isRight, handIndex] {
    ArmControllerNew* arm = isRight ? static_cast<ArmControllerNew*>(rightArmController.Get()) : leftArmController.Get();
    engine::Transform* parent = TransformOf(isRight ? rightHandParent : leftHandParent);
    ZefkoPrefabGorvane* hub = Hub();
    // The machine has written the arm's new hand by now (0.8 s after its equip): the arm's
    // set-up runs again so the arm plays the new hand, not the old one's animator values.
    const bool recorded = hub && hub->gameData && (isRight ? hub->gameData->rightHandId : hub->gameData->leftHandId) == handIndex;
    if (arm && recorded) {
      if (isRight) {
        rightArmController->SetUpRightArm();
      } else {
        leftArmController->SetUpLeftArm();
      }
    } else if (arm && parent && hub && hub->gameData && handIndex >= 0 &&
               handIndex < static_cast<int>(hub->gameData->machineHandData.size()) &&
               hub->gameData->machineHandData[static_cast<size_t>(handIndex)].isUpgraded) {
      if (engine::Transform* model = parent->GetChild(handIndex)) arm->MakeHandUpgrade(&model->GetObject());
    }
    if (engine::Transform* back = TransformOf(isRight ? rightArm : leftArm)) GetEngine().Tweens().LocalMoveZ(*back, 0.0f, 0.3f);
  });
}

void PlayerPoints::RightHandGoMachine(int getHandIndex) { HandGoMachine(true, getHandIndex); }
void PlayerPoints::LeftHandGoMachine(int getHandIndex) { HandGoMachine(false, getHandIndex); }

void PlayerPoints::ChangeHand() {
  ZefkoPrefabGorvane* hub = Hub();
  if (!hub || !hub->gameData) {
    Log().Warning("PlayerPoints: no record to take the hands from");
    return;
  }
  const GameDatasGorvane& record = *hub->gameData;
  // Puts on the recorded hand with its upgraded look, if it has one. It runs before the arm's
  // set-up on each side, so that handType already names the new hand.
  auto equip = [&](bool isRight, int handId) {
    SwapHandModel(isRight, handId);
    ArmControllerNew* arm = isRight ? static_cast<ArmControllerNew*>(rightArmController.Get()) : leftArmController.Get();
    engine::Transform* parent = TransformOf(isRight ? rightHandParent : leftHandParent);
    if (arm && parent && handId >= 0 && handId < static_cast<int>(record.machineHandData.size()) &&
        record.machineHandData[static_cast<size_t>(handId)].isUpgraded) {
      if (engine::Transform* model = parent->GetChild(handId)) arm->MakeHandUpgrade(&model->GetObject());
    }
  };
  equip(true, record.rightHandId);
  if (rightArmController) rightArmController->SetUpRightArm();
  equip(false, record.leftHandId);
  if (leftArmController) leftArmController->SetUpLeftArm();
}

// --- Small helpers ---------------------------------------------------------------------------

PointControl* PlayerPoints::PointAt(int index) const {
  // Null stands for no such point, so callers can ask for playerPosIndex + 1 at the end of the
  // road and stay where they are.
  if (index < 0 || index >= static_cast<int>(playerPointList.size())) return nullptr;
  return playerPointList[static_cast<size_t>(index)].Get();
}

engine::Transform* PlayerPoints::PlayerTransform() const { return player ? &player->GetTransform() : nullptr; }

ZefkoPrefabGorvane* PlayerPoints::Hub() const { return GetEngine().FindObjectOfType<ZefkoPrefabGorvane>(); }

void PlayerPoints::BarrelBomb(Vec3 barrelPosition) {
  // A copy: a blast's kill reports reach CheckEnemyCount, which edits the list.
  const std::vector<engine::Ref<EnemyMove>> robots = enemyList;
  // The current wave's robots are those whose wave started at the previous kill target.
  const int waveStart = stepCount > 0 && stepCount <= static_cast<int>(targetCountForNextPos.size())
                            ? targetCountForNextPos[static_cast<size_t>(stepCount - 1)]
                            : 0;
  for (const auto& ref : robots) {
    EnemyMove* robot = ref.Get();
    // The kill count cannot serve here as it does in WakeWave, since it rises during the wave.
    // With targets {3, 8} and 5 kills, stepCount is 1 and waveStart is 3, which still matches the
    // wave's robots.
    if (!robot || robot->enemyId != waveStart) continue;
    EnemyInfoNew* info = InfoOf(robot);
    // The vector points from the barrel to the robot, away from the blast. It is not normalised,
    // so its length is their distance.
    if (info && !info->isDead) info->BarrelBombActive(robot->GetTransform().Position() - barrelPosition);
  }
}

void PlayerPoints::ElectricalStun() {
  // Picks its robots by the same rule as BarrelBomb, so a change to how waves are numbered has to
  // be made in both.
  const std::vector<engine::Ref<EnemyMove>> robots = enemyList;
  // The current wave's robots are those whose wave started at the previous kill target.
  const int waveStart = stepCount > 0 && stepCount <= static_cast<int>(targetCountForNextPos.size())
                            ? targetCountForNextPos[static_cast<size_t>(stepCount - 1)]
                            : 0;
  for (const auto& ref : robots) {
    EnemyMove* robot = ref.Get();
    if (!robot || robot->enemyId != waveStart) continue;
    EnemyInfoNew* info = InfoOf(robot);
    if (info && !info->isDead) info->ElectricalStun();
  }
}

EnemyInfoNew* PlayerPoints::InfoOf(EnemyMove* robot) const { return robot ? robot->GetComponent<EnemyInfoNew>() : nullptr; }

// The -1 for a level without waves matches no number of kills, so the confetti branch is not taken
// there.
int PlayerPoints::LastTarget() const { return targetCountForNextPos.empty() ? -1 : targetCountForNextPos.back(); }

int PlayerPoints::FinalWaveStart() const {
  const size_t waves = targetCountForNextPos.size();
  if (waves == 0) return -1;
  // With a single wave the final wave is the first, and it starts with no kills.
  return waves >= 2 ? targetCountForNextPos[waves - 2] : 0;
}

// Either sign is enough, so a level with jump points still counts as a boss level when no boss
// robot was found.
bool PlayerPoints::HasBoss() const { return bossJumpPointsParent || enemyInfoNewBoss; }

// True for levels 0, 1, 5, 10 and so on. These go to the machine after the win and place no chest.
bool PlayerPoints::IsMachineLevel() const { return activeLevel == 1 || activeLevel % 5 == 0; }

void PlayerPoints::SetHandColliders(bool on) {
  if (rightHandCollider) rightHandCollider->SetEnabled(on);
  if (leftHandCollider) leftHandCollider->SetEnabled(on);
}

void PlayerPoints::ClearArmsHitDead() {
  // Called on arrival at doors and stops, so a hit recorded on the last leg does not carry over
  // into the next fight.
  if (rightArmController) rightArmController->isHitDead = false;
  if (leftArmController) leftArmController->isHitDead = false;
}

}  // namespace game
