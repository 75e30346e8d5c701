/*
 * SetUp walks the manager's children and calls Setup on each spawn point, which picks a template,
 * copies it and writes the spawn point's settings into the copy. For the three standard kinds
 * those writes are split by the copy's activation: wave, idle flag, duties, dynamite and shield go
 * in before it, while helmet, health, katana and tutorial follow it in the same call. Health is
 * stored only after the prop and helmet rules have had their turn to replace it.
 */
#include "game/robots/RobotSpawnerNew.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/Resources.h"
#include "game/levels/Barrow.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/robots/EnemyPieceNew.h"
#include "game/robots/RobotSpawnerManager.h"

namespace game {

void RobotSpawnerManager::SetUp() {
  isSetUp = true;
  engine::Transform& me = GetTransform();
  const int count = me.ChildCount();
  for (int i = 0; i < count; ++i) {
    engine::Transform* child = me.GetChild(i);
    if (!child) continue;
    if (auto* point = child->GetObject().GetComponent<RobotSpawnerNew>()) {
      point->Setup();
    } else {
      Log().Error("RobotSpawnerManager: child '" + child->GetObject().Name() + "' has no RobotSpawnerNew; skipped");
    }
  }
}

void RobotSpawnerNew::Fields(engine::FieldVisitor& v) {
  v.Enum("robotType", robotType);
  v.Enum("robotColor", robotColor);
  v.Field("enemyId", enemyId);
  v.Field("isIdleEnemy", isIdleEnemy);
  v.Field("hasBarrow", hasBarrow);
  v.Field("hasDynamite", hasDynamite);
  v.Field("hasShield", hasShield);
  v.Field("barrow", barrow);
  v.Field("hasHelmet", hasHelmet);
  v.Field("isKatana", isKatana);
  v.Field("healtValue", healtValue);
  v.Field("isTurretEnemy", isTurretEnemy);
  v.Field("isHostageEnemy", isHostageEnemy);
  v.Enum("helmet", helmet);
  v.Enum("bossType", bossType);
  v.Field("showTapTutorial", showTapTutorial);
}

std::string RobotSpawnerNew::ResourcePath() { return RobotResourcePath(robotType, robotColor, bossType, Rng()); }

engine::Object* RobotSpawnerNew::Setup() {
  auto& engine = GetEngine();
  auto& resources = engine.Service<engine::Resources>();
  // Taken once and kept, because a Random colour is drawn anew on each ResourcePath call: a second
  // call could name another template than the one loaded or logged.
  const std::string path = ResourcePath();
  engine::Object* original = path.empty() ? nullptr : resources.Load(path);
  if (!original) {
    Log().Error("RobotSpawnerNew: spawn point '" + GetObject().Name() + "' names no robot template (\"" + path + "\"); skipped");
    return nullptr;
  }
  engine::Transform& me = GetTransform();
  engine::Object* root = resources.Instantiate(original, me.Position(), me.Rotation(), me.Parent());
  if (!root) return nullptr;
  const bool bossTemplate = robotType == RobotType::Boss;
  // Only RobotType::Boss keeps its template's scale; GoldenBoss is a separate kind and takes the
  // spawn point's scale like the rest.
  if (!bossTemplate) root->GetTransform().SetLocalScale(me.LocalScale());
  EnemyInfoNew* robot = root->GetComponentInChildren<EnemyInfoNew>(true);
  EnemyMove* move = root->GetComponentInChildren<EnemyMove>(true);
  // The writes below need both components, so a copy lacking either is destroyed rather than left
  // in the level unconfigured.
  if (!robot || !move) {
    Log().Error("RobotSpawnerNew: template \"" + path + "\" has no robot character; its copy is removed");
    engine.Destroy(root);
    return nullptr;
  }
  move->enemyId = enemyId;
  robot->isIdleEnemy = isIdleEnemy;
  // This only warns: the robot is still made, and the health rule below needs both the flag and
  // the prop.
  if (hasBarrow && !barrow) Log().Warning("RobotSpawnerNew: spawn point '" + GetObject().Name() + "' has a prop flag but no prop");
  // The spawn point's prop (a platform it stands on) belongs to the robot made here.
  if (hasBarrow && barrow && !barrow->enemyInfoNew) barrow->enemyInfoNew = robot;
  switch (robotType) {
    case RobotType::Type1_Normal:
    case RobotType::Type2_Cube:
    case RobotType::Type3_Cylinder: {
      move->isTurretEnemy = isTurretEnemy;
      move->isHostageEnemy = isHostageEnemy;
      // With healtValue 50, a linked prop and a helmet, a normal robot gets 50 here, then 110 to
      // 129 for the prop, then a fresh draw from that range for the helmet, so the 50 is lost.
      float health = healtValue == 0 ? static_cast<float>(Rng().Range(70, 100)) : healtValue;
      if (robotType == RobotType::Type1_Normal && hasBarrow && barrow) health = static_cast<float>(Rng().Range(110, 130));
      if (robotType == RobotType::Type2_Cube) {
        if (hasDynamite && robot->dynamiteTransform) robot->dynamiteTransform->SetActive(true);
        // The flag is set even when the template has no shield object to show, whereas dynamite
        // sets no flag and only switches its object on.
        if (hasShield) {
          robot->hasShield = true;
          if (robot->shieldTransform) robot->shieldTransform->SetActive(true);
        }
      }
      root->SetActive(true);
      if (hasHelmet) {
        robot->hasHelmet = true;
        robot->helmetId = static_cast<int>(helmet);
        ActiveHelmet(*robot, *root);
        health = static_cast<float>(Rng().Range(110, 130));
      }
      robot->healtValue = health;
      if (robotType == RobotType::Type1_Normal && isKatana) robot->isKatana = true;
      if (showTapTutorial) robot->ShowTapTutorial();
      else robot->HideTapTutorial();
      break;
    }
    case RobotType::Wheeler:
    case RobotType::Drone:
    case RobotType::Boss: root->SetActive(true); break;
    case RobotType::GoldenBoss:
      robot->isGoldenBoss = true;
      root->SetActive(true);
      break;
  }
  return root;
}

void RobotSpawnerNew::ActiveHelmet(EnemyInfoNew& robot, engine::Object& root) const {
  for (EnemyPieceNew* piece : root.GetComponentsInChildren<EnemyPieceNew>(true)) {
    if (piece->pieceProperty != static_cast<int>(PieceProperty::Head)) continue;
    // HelmetType::Viking is 5, so it shows child 5. The loop does not stop at the first match, so
    // every head piece found gets its helmet.
    if (engine::Transform* h = piece->GetTransform().GetChild(robot.helmetId)) h->GetObject().SetActive(true);
  }
}

}  // namespace game
