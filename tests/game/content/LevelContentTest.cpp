// The shipped level templates, checked by kind: every level loads and spawns cleanly, a normal
// level's road can be won, a boss level brings its boss, the two bonus runs can end, and the
// designer lists the level index reaches are long enough for every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "tests/game/GameTestEngine.h"
#include "game/bonus_car/BonusCarMovementController.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/Barrow.h"
#include "game/levels/HostageLevel.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/MapParent.h"
#include "game/levels/PlayerPoints.h"
#include "game/levels/PointControl.h"
#include "game/levels/TurretController.h"
#include "game/meta/MachineController.h"
#include "game/arms/ArmControllerNew.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/robots/RobotSpawnerNew.h"
#include "game/robots/RobotTypes.h"
#include "game/robots/TutorialRobotControl.h"
#include "game/screens/UIManagerGorvane.h"

namespace fs = std::filesystem;

namespace {

using game::PlayerPoints;
using game::PointControl;
using game::RobotSpawnerNew;
using game::RobotType;

constexpr int kLevels = 30;

bool IsBossLevel(int n) { return n % 5 == 0; }
/// The levels whose normal win opens the reward cards (the win screens' rule).
bool IsCardLevel(int n) { return n >= 7 && (n % 5 == 2 || n % 5 == 4) && n != 9; }

/// The error lines logged since the last clear, one a line.
std::string Errors(engine::Engine& e) {
  std::string out;
  for (const auto& line : e.Log().Captured()) {
    if (line.level == engine::LogLevel::Error) out += line.text + "\n";
  }
  return out;
}

std::string LevelName(int n) { return "Levels/Level" + std::to_string(n); }

/// The levels whose roads climb or fall between their stops (the designer table's heights).
constexpr int kSlopedLevels[] = {9, 12, 14, 17, 19, 20, 22, 24, 25, 26, 27, 29, 30};
/// The steepest ramp the table allows: height per unit of road.
constexpr float kMaxGrade = 0.25f;

/// One template, read from its loaded original (templates are never woken).
struct Template {
  engine::Object* root = nullptr;
  PlayerPoints* path = nullptr;
  std::vector<PointControl*> points;
  std::vector<RobotSpawnerNew*> spawns;

  explicit Template(engine::Engine& e, const std::string& name) {
    root = e.Service<engine::Resources>().Load(name);
    if (!root) return;
    path = root->GetComponentInChildren<PlayerPoints>(true);
    if (path) {
      for (engine::Transform* c : path->GetTransform().Children()) {
        if (auto* p = c->GetObject().GetComponent<PointControl>()) points.push_back(p);
      }
    }
    spawns = root->GetComponentsInChildren<RobotSpawnerNew>(true);
  }
  int CountWave(int enemyId, bool countBoss = false) const {
    int n = 0;
    for (auto* s : spawns) n += s->enemyId == enemyId && (countBoss || s->robotType != RobotType::Boss);
    return n;
  }
  int NonBossRobots() const {
    int n = 0;
    for (auto* s : spawns) n += s->robotType != RobotType::Boss;
    return n;
  }
};

/// Walks a template's road as a player who kills every robot of each wave: the stops in order
/// each take the next kill target; returns the index of the point the walk ends at (-1 when a
/// wave cannot reach its target) and the kills at that point.
struct Walk {
  int endPoint = -1;
  int killed = 0;
  std::string fault;
};
Walk WalkRoad(const Template& t, bool stopAtBoss) {
  Walk w;
  const auto& targets = t.path->targetCountForNextPos;
  size_t wave = 0;
  for (size_t i = 0; i < t.points.size(); ++i) {
    const PointControl* p = t.points[i];
    if (p->isWinScreen || (stopAtBoss && p->isBoss)) {
      w.endPoint = static_cast<int>(i);
      return w;
    }
    if (!p->isStop) continue;
    if (wave >= targets.size()) {
      w.fault = "a stop after the last kill target: its robots never come";
      return w;
    }
    // The robots that wake here are those whose wave starts at the kills so far.
    const int awake = t.CountWave(w.killed);
    if (awake < targets[wave] - w.killed) {
      w.fault = "stop " + std::to_string(i) + " wakes " + std::to_string(awake) + " robots for " +
                std::to_string(targets[wave] - w.killed) + " kills";
      return w;
    }
    w.killed = targets[wave++];
    if (i + 1 >= t.points.size()) {
      w.fault = "no point after the stop at which wave " + std::to_string(wave - 1) + " ends";
      return w;
    }
  }
  w.fault = "the road ends without a win or boss point";
  return w;
}

/// A level set up in the level scene (not yet tapped to play), with the height of its floor's top
/// under any point, as a ray cast straight down finds it.
struct LiveRoad {
  engine::Engine& e;
  PlayerPoints* path = nullptr;
  engine::Transform* floor = nullptr;

  LiveRoad(engine::Engine& engine, int n) : e(engine) {
    auto data = e.Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    if (!data) return;
    data->levelInd = n;
    data->openNormalLevel = true;
    if (!gametest::StartLevelScene(e)) return;
    for (int i = 0; i < 50; ++i) e.Step(1.0f / 60.0f);  // the path reads its points at 0.7 s
    path = PlayerPoints::Instance(e);
    if (path && path->GetTransform().Parent()) floor = path->GetTransform().Parent()->Find("Floor");
  }
  std::optional<float> FloorAt(float x, float z) const {
    std::optional<float> top;
    for (const engine::RaycastHit& h : e.Service<engine::PhysicsWorld>().RaycastAll(engine::Ray{{x, 40, z}, engine::Vec3::Down()})) {
      if (h.collider && floor && h.collider->GetTransform().IsChildOf(*floor) && (!top || h.point.y > *top)) top = h.point.y;
    }
    return top;
  }
  /// The most the floor departs from `height` on the way from `from` to `to` (0.25 apart); a gap
  /// counts as a fall of 100.
  float Departure(engine::Vec3 from, engine::Vec3 to, float height) const {
    const float length = engine::Vec3::Distance({from.x, 0, from.z}, {to.x, 0, to.z});
    const int steps = std::max(1, static_cast<int>(length / 0.25f));
    float worst = 0;
    for (int k = 0; k <= steps; ++k) {
      const engine::Vec3 p = engine::Vec3::Lerp(from, to, static_cast<float>(k) / steps);
      const std::optional<float> f = FloorAt(p.x, p.z);
      worst = std::max(worst, f ? std::fabs(*f - height) : 100.0f);
    }
    return worst;
  }
};

class LevelContentTest : public ::testing::Test {
 protected:
  LevelContentTest() : dir(gametest::FreshDataDir("levels")), e(gametest::MakeGameEngine(dir)) {}
  ~LevelContentTest() override {
    e.reset();
    fs::remove_all(dir);
  }
  fs::path dir;
  std::unique_ptr<engine::Engine> e;
};

TEST_F(LevelContentTest, EveryLevelTemplateLoadsWithoutErrorsAndEverySpawnPointNamesATemplate) {
  auto& res = e->Service<engine::Resources>();
  std::vector<std::string> names;
  for (int n = 1; n <= kLevels; ++n) names.push_back(LevelName(n));
  names.push_back("Levels/BonusLevelType1");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    e->Log().ClearCaptured();
    Template t(*e, name);
    ASSERT_NE(t.root, nullptr);
    EXPECT_EQ(Errors(*e), "");
    ASSERT_NE(t.path, nullptr);
    ASSERT_FALSE(t.path->targetCountForNextPos.empty());
    ASSERT_FALSE(t.points.empty());
    EXPECT_TRUE(t.root->GetComponentInChildren<engine::BoxCollider>(true)) << "a floor for the limp robots";
    for (size_t k = 1; k < t.path->targetCountForNextPos.size(); ++k) {
      EXPECT_LT(t.path->targetCountForNextPos[k - 1], t.path->targetCountForNextPos[k]) << "targets rise";
    }
    for (RobotSpawnerNew* s : t.spawns) {
      // A random colour draws again each time: ten draws reach every colour it may take.
      for (int draw = 0; draw < 10; ++draw) {
        const std::string robot = s->ResourcePath();
        if (!res.Load(robot)) {
          ADD_FAILURE() << s->GetObject().Name() << " names \"" << robot << "\", which does not exist";
          break;
        }
      }
    }
  }
}

TEST_F(LevelContentTest, EachLevelSceneSpawnsEveryRobotOfItsTemplateWithoutAnError) {
  auto data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
  ASSERT_NE(data, nullptr);
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelName(n));
    data->levelInd = n;
    data->openNormalLevel = true;  // a bonus index's normal level
    e->Log().ClearCaptured();
    ASSERT_NE(gametest::StartLevelScene(*e), nullptr);
    for (int i = 0; i < 50; ++i) e->Step(1.0f / 60.0f);  // the path reads its robots at 0.7 s
    EXPECT_EQ(Errors(*e), "");
    EXPECT_FALSE(e->Log().Contains("is played instead", engine::LogLevel::Error));
    PlayerPoints* path = PlayerPoints::Instance(*e);
    ASSERT_NE(path, nullptr);
    Template t(*e, LevelName(n));
    EXPECT_EQ(path->enemyList.size(), t.spawns.size()) << "one robot per spawn point";
    EXPECT_EQ(path->playerPointList.size(), t.points.size());
  }
}

TEST_F(LevelContentTest, ANormalLevelsRobotsCoverItsTargetsAndItsRoadReachesAWinPointThenTheMachine) {
  for (int n = 1; n <= kLevels; ++n) {
    if (IsBossLevel(n)) continue;
    SCOPED_TRACE(LevelName(n));
    Template t(*e, LevelName(n));
    ASSERT_NE(t.path, nullptr);
    const auto& targets = t.path->targetCountForNextPos;
    EXPECT_FALSE(t.path->isBonusLevel);
    EXPECT_FALSE(t.path->bossJumpPointsParent);
    EXPECT_GE(static_cast<int>(t.spawns.size()), targets.back());
    for (auto* s : t.spawns) EXPECT_NE(s->robotType, RobotType::Boss) << "a boss ends only a boss level";
    const Walk w = WalkRoad(t, false);
    ASSERT_GE(w.endPoint, 0) << w.fault;
    EXPECT_EQ(w.killed, targets.back()) << "the win point comes after the final wave";
    ASSERT_FALSE(t.points.empty());
    EXPECT_TRUE(t.points.back()->isMachine) << "the machine's place ends the road";
    EXPECT_GT(static_cast<int>(t.points.size()), 2) << "point 1, where the bolt chest comes, is walked through";
    // Every robot belongs to a wave that starts (its enemyId is 0 or a kill target).
    for (auto* s : t.spawns) {
      const bool starts = s->enemyId == 0 || std::find(targets.begin(), targets.end() - 1, s->enemyId) != targets.end() - 1;
      EXPECT_TRUE(starts) << s->GetObject().Name() << " waits for a wave that never starts";
    }
  }
}

// Plays levels through in the level scene: each wave killed where it stands, each door struck;
// the levels chosen carry a key at the win point, a door, the hostage and a key, the scaffold's
// robot and the golden boss.
TEST_F(LevelContentTest, LevelsWithDoorsKeysHostageAndGoldenBossPlayThroughToTheirWin) {
  for (int n : {6, 11, 12, 18}) {
    SCOPED_TRACE(LevelName(n));
    e = gametest::MakeGameEngine(dir);  // a fresh run: the last level's win flow stays behind
    auto data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    ASSERT_NE(data, nullptr);
    data->levelInd = n;
    data->openNormalLevel = true;
    game::RemoteConfigValues::Of(*e).ShowGoldenDroneInGame = false;  // no offer to pause the run
    game::ManagerJX* builder = gametest::StartLevelScene(*e);
    ASSERT_NE(builder, nullptr);
    game::GameManager* hub = game::GameManager::Instance(*e);
    ASSERT_NE(hub, nullptr);
    int wins = 0, fails = 0;
    hub->GameWin.Add(nullptr, [&] { ++wins; });
    hub->GameFail.Add(nullptr, [&] { ++fails; });
    e->StepSeconds(2.2f, 1.0f / 60.0f);
    builder = game::ManagerJX::Instance(*e);
    ASSERT_NE(builder, nullptr);
    ASSERT_TRUE(builder->_gameUIManager);
    builder->_gameUIManager->TapToPlayClicked();
    ASSERT_TRUE(hub->RunGame());
    PlayerPoints* path = PlayerPoints::Instance(*e);
    ASSERT_NE(path, nullptr);
    for (int tick = 0; tick < 240 && wins == 0 && fails == 0; ++tick) {
      const PointControl* at = path->playerPointList[static_cast<size_t>(path->playerPosIndex)].Get();
      if (path->isArrivePoint && at->isDoor) {
        for (auto* b : e->FindObjectsOfType<game::Barrow>()) {
          if (b->Type() == game::BarrowType::Door && !b->isDoorOpen) {
            b->HitObject(false);
            break;
          }
        }
      } else if (path->isArrivePoint && at->isStop && !path->enemyList.empty() &&
                 path->enemyList.front()->isReadyForMove) {  // the wave woken here, not the next one
        if (auto* robot = path->enemyList.front()->GetObject().GetComponent<game::EnemyInfoNew>(); robot && !robot->isDead) {
          robot->EnemyMakeDead();
        }
      }
      e->StepSeconds(0.25f, 1.0f / 60.0f);
    }
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(wins, 1) << "stopped at point " << path->playerPosIndex << " with " << path->killedEnemyCount << " kills";
    EXPECT_EQ(path->killedEnemyCount, path->targetCountForNextPos.back());
  }
}

TEST_F(LevelContentTest, ABossLevelHasItsArenaItsJumpPointsAndTheBossLastOutsideTheTargets) {
  for (int n = 5; n <= kLevels; n += 5) {
    SCOPED_TRACE(LevelName(n));
    Template t(*e, LevelName(n));
    ASSERT_NE(t.path, nullptr);
    const auto& targets = t.path->targetCountForNextPos;
    ASSERT_GE(targets.size(), 2u);
    ASSERT_TRUE(t.path->bossJumpPointsParent);
    engine::Transform& jumps = t.path->bossJumpPointsParent->GetTransform();
    ASSERT_GE(jumps.ChildCount(), 1);
    EXPECT_NE(jumps.GetChild(jumps.ChildCount() - 1)->GetChild(0), nullptr) << "the landing shown";
    ASSERT_FALSE(t.spawns.empty());
    RobotSpawnerNew* boss = t.spawns.back();
    EXPECT_EQ(boss->robotType, RobotType::Boss) << "the boss is the last robot";
    int bosses = 0;
    for (auto* s : t.spawns) {
      bosses += s->robotType == RobotType::Boss;
      EXPECT_NE(s->robotType, RobotType::GoldenBoss) << "the golden boss's kill would not end the level";
    }
    EXPECT_EQ(bosses, 1);
    // The waves before the arena are the other robots; the boss's own entry is never reached.
    const int beforeBoss = targets[targets.size() - 2];
    EXPECT_EQ(t.NonBossRobots(), beforeBoss);
    EXPECT_EQ(boss->enemyId, beforeBoss) << "the boss wakes after the last wave";
    const Walk w = WalkRoad(t, true);
    ASSERT_GE(w.endPoint, 0) << w.fault;
    EXPECT_TRUE(t.points[static_cast<size_t>(w.endPoint)]->isBoss);
    EXPECT_EQ(w.killed, beforeBoss);
    for (auto* p : t.points) EXPECT_FALSE(p->isWinScreen) << "the boss's death ends the level";
    // The boxer never walks: he must stand within the arms' reach of the arena, or the level
    // can neither be won nor lost.
    if (boss->bossType == game::BossType::Type3) {
      const float gap = boss->GetTransform().Position().z - t.points[static_cast<size_t>(w.endPoint)]->GetTransform().Position().z;
      EXPECT_LE(gap, game::ArmControllerNew::kReachRobot) << "the boxer stands " << gap << " ahead of the arena";
    }
  }
}

/// How near a part's footprint seen from above comes to the flat segment a-b: the projected
/// edges of the part's box (its mesh's unit box, y to +-1 for the long primitives) sampled finely
/// enough that a segment crossing the footprint passes within a sample.
float FootprintDistance(const engine::Transform& part, engine::Vec3 a, engine::Vec3 b) {
  const auto toSegment = [&](engine::Vec3 p) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float len2 = dx * dx + dz * dz;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(p.x - (a.x + t * dx), p.z - (a.z + t * dz));
  };
  float nearest = 1e9f;
  constexpr int kSteps = 64;
  for (float y : {-1.0f, 1.0f}) {
    for (int edge = 0; edge < 4; ++edge) {
      for (int k = 0; k <= kSteps; ++k) {
        const float u = -0.5f + static_cast<float>(k) / kSteps;
        const float sx = edge < 2 ? u : (edge == 2 ? -0.5f : 0.5f);
        const float sz = edge < 2 ? (edge == 0 ? -0.5f : 0.5f) : u;
        nearest = std::min(nearest, toSegment(part.TransformPoint({sx, y, sz})));
      }
    }
  }
  return nearest;
}

TEST_F(LevelContentTest, EachBossArenaHasItsOwnShapeAndKeepsClearOfTheLineToTheBoss) {
  // Six boss levels that end in the same arena look alike; an arena piece with a collider, or
  // one standing between the player and the boss, would change the fight.
  constexpr float kClear = 2.0f;  // the boss's body and the arms' reach pass through this
  std::set<std::vector<std::pair<int, int>>> shapes;
  for (int n = 5; n <= kLevels; n += 5) {
    SCOPED_TRACE(LevelName(n));
    Template t(*e, LevelName(n));
    ASSERT_NE(t.path, nullptr);
    engine::Transform* arena = t.root->GetTransform().Find("Arena");
    ASSERT_NE(arena, nullptr) << "no arena scenery";
    EXPECT_TRUE(arena->GetObject().GetComponentsInChildren<engine::Collider>(true).empty()) << "a collider in the arena";
    const PointControl* point = nullptr;
    for (const PointControl* p : t.points) {
      if (p->isBoss) point = p;
    }
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(t.path->bossJumpPointsParent);
    engine::Transform& jumps = t.path->bossJumpPointsParent->GetTransform();
    ASSERT_GE(jumps.ChildCount(), 1);
    const engine::Vec3 from = point->GetTransform().Position();
    const engine::Vec3 landing = jumps.GetChild(jumps.ChildCount() - 1)->Position();
    const engine::Vec3 spawn = t.spawns.back()->GetTransform().Position();
    const auto meshes = arena->GetObject().GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_GE(meshes.size(), 4u) << "an arena of a few pieces is no shape";
    std::vector<std::pair<int, int>> shape;
    for (engine::MeshRenderer* m : meshes) {
      const engine::Transform& part = m->GetTransform();
      EXPECT_EQ(m->GetObject().Layer(), engine::kLayerIgnoreRaycast) << part.GetObject().Name();
      EXPECT_GE(FootprintDistance(part, from, landing), kClear) << part.Parent()->GetObject().Name() << " stands on the line to the landing";
      EXPECT_GE(FootprintDistance(part, from, spawn), kClear) << part.Parent()->GetObject().Name() << " stands on the line to the boss";
      const engine::Vec3 at = part.Position() - from;
      shape.push_back({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.z))});
    }
    std::sort(shape.begin(), shape.end());
    EXPECT_TRUE(shapes.insert(shape).second) << "the same arena as an earlier boss level";
  }
}

TEST_F(LevelContentTest, TheBossesTakeTurnsAndThePlainRobotsToughenAlongTheLevels) {
  // Each boss kind comes back at least once and never twice in a row; a robot's set health
  // (0 is the game's random 70-99) never falls from one level to the next.
  std::vector<game::BossType> bosses;
  float lastHealth = 0;
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelName(n));
    Template t(*e, LevelName(n));
    ASSERT_NE(t.path, nullptr);
    std::set<float> health;
    for (auto* s : t.spawns) {
      if (s->robotType == RobotType::Boss) bosses.push_back(s->bossType);
      const bool plain = s->robotType == RobotType::Type1_Normal || s->robotType == RobotType::Type2_Cube ||
                         s->robotType == RobotType::Type3_Cylinder;
      if (plain && !s->hasHelmet && !s->isTurretEnemy && !s->hasBarrow) health.insert(s->healtValue);
    }
    ASSERT_LE(health.size(), 1u) << "one health for a level's plain robots";
    if (health.empty() || *health.begin() == 0) continue;
    EXPECT_GE(*health.begin(), lastHealth) << "a later level's robots are weaker";
    lastHealth = *health.begin();
  }
  ASSERT_EQ(bosses.size(), static_cast<size_t>(kLevels / 5));
  for (game::BossType b : {game::BossType::Type1, game::BossType::Type2, game::BossType::Type3}) {
    EXPECT_GE(std::count(bosses.begin(), bosses.end(), b), 2) << "boss type " << static_cast<int>(b);
  }
  for (size_t i = 1; i < bosses.size(); ++i) {
    EXPECT_NE(bosses[i], bosses[i - 1]) << "the bosses of levels " << 5 * i << " and " << 5 * (i + 1);
  }
  EXPECT_GT(lastHealth, 100.0f) << "the last levels' robots take more strikes than the first";
}

TEST_F(LevelContentTest, EveryRobotStartsClearOfThePropsAndTheWavesStandInDifferentFormations) {
  // A robot spawned inside a prop is pushed out by the physics or pins it; waves that stand the
  // same way at every stop play alike. A wave's shape: its robots' spots relative to the first.
  // Scenery never gets in their way.
  std::set<std::vector<std::pair<int, int>>> shapes;
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelName(n));
    Template t(*e, LevelName(n));
    ASSERT_NE(t.path, nullptr);
    std::vector<engine::Transform*> props;
    for (auto* b : t.root->GetComponentsInChildren<game::Barrow>(true)) {
      engine::Transform* p = &b->GetTransform();
      while (p->Parent() && p->Parent()->GetObject().Name() != "Props") p = p->Parent();
      if (p->Parent() && b->Type() != game::BarrowType::Key) props.push_back(p);
    }
    // The roadside scenery is looks only: a collider there would stop limp robots and shots.
    if (engine::Transform* scenery = t.root->GetTransform().Find("Scenery")) {
      EXPECT_TRUE(scenery->GetObject().GetComponentsInChildren<engine::Collider>(true).empty()) << "a collider in the scenery";
    }
    // Each wave stands ahead of the stop where it wakes, along that stop's heading (a road that
    // turns at a stop turns its waves with it).
    std::vector<const PointControl*> stops;
    for (const PointControl* p : t.points) {
      if (p->isStop) stops.push_back(p);
    }
    const auto& targets = t.path->targetCountForNextPos;
    for (auto* s : t.spawns) {
      if (s->robotType == RobotType::Boss) continue;
      size_t wave = 0;
      while (wave < stops.size() && (wave == 0 ? 0 : targets[wave - 1]) != s->enemyId) ++wave;
      ASSERT_LT(wave, stops.size()) << s->GetObject().Name() << " wakes at no stop";
      const engine::Transform& stop = stops[wave]->GetTransform();
      const float ahead = engine::Vec3::Dot(s->GetTransform().Position() - stop.Position(), stop.Forward());
      EXPECT_GE(ahead, 4.0f) << s->GetObject().Name() << " stands beside or behind its stop";
    }
    std::map<int, std::vector<std::pair<int, int>>> waves;
    for (auto* s : t.spawns) {
      const engine::Vec3 at = s->GetTransform().Position();
      if (!s->hasBarrow && !s->isHostageEnemy && s->robotType != RobotType::Boss) {
        for (engine::Transform* p : props) {
          const engine::Vec3 d = p->Position() - at;
          EXPECT_GE(std::hypot(d.x, d.z), 1.0f) << s->GetObject().Name() << " stands in " << p->GetObject().Name();
        }
      }
      if (!s->isTurretEnemy) waves[s->enemyId].push_back({static_cast<int>(std::lround(at.x * 2)), static_cast<int>(std::lround(at.z * 2))});
    }
    for (auto& [id, spots] : waves) {
      std::vector<std::pair<int, int>> shape;
      for (auto [x, z] : spots) shape.push_back({x - spots.front().first, z - spots.front().second});
      shapes.insert(shape);
    }
  }
  EXPECT_GE(shapes.size(), 20u) << "the waves of thirty levels stand in too few shapes";
}

// A robot walks at its own height and stands up only on the ground it started on: on a road that
// climbs or falls, every robot and prop stands on the floor at its stop's height, and the ground
// between it and its stop (where it walks) is flat.
TEST_F(LevelContentTest, TheSlopedRoadsClimbOrFallAndEveryRobotAndPropStandsOnItsStopsFlatGround) {
  constexpr float kNear = 0.02f;
  for (int n : kSlopedLevels) {
    SCOPED_TRACE(LevelName(n));
    e = gametest::MakeGameEngine(dir);
    LiveRoad road(*e, n);
    ASSERT_NE(road.floor, nullptr);
    Template t(*e, LevelName(n));
    ASSERT_NE(t.path, nullptr);
    std::vector<const PointControl*> stops;
    float low = 1e9f, high = -1e9f;
    for (const PointControl* p : t.points) {
      const engine::Vec3 at = p->GetTransform().Position();
      const std::optional<float> f = road.FloorAt(at.x, at.z);
      ASSERT_TRUE(f) << p->GetObject().Name() << " stands over a gap";
      EXPECT_NEAR(*f, at.y, kNear) << p->GetObject().Name() << " is off the floor";
      if (!p->isStop) continue;
      stops.push_back(p);
      low = std::min(low, at.y);
      high = std::max(high, at.y);
    }
    EXPECT_GE(high - low, 0.5f) << "the stops stand at one height";
    const auto& targets = t.path->targetCountForNextPos;
    auto standsOnItsGround = [&](const engine::Transform& thing, const PointControl& stop, float above) {
      const engine::Vec3 at = thing.Position();
      const float height = stop.GetTransform().Position().y;
      const std::optional<float> f = road.FloorAt(at.x, at.z);
      ASSERT_TRUE(f) << thing.GetObject().Name() << " stands over a gap";
      EXPECT_NEAR(*f + above, at.y, kNear) << thing.GetObject().Name() << " floats or sinks";
      EXPECT_NEAR(at.y - above, height, kNear) << thing.GetObject().Name() << " stands at another height than its stop";
      EXPECT_LE(road.Departure(at, stop.GetTransform().Position(), height), kNear)
          << thing.GetObject().Name() << ": the ground between it and its stop climbs or falls";
    };
    for (RobotSpawnerNew* s : t.spawns) {
      size_t wave = 0;
      if (s->robotType == RobotType::Boss) {
        wave = stops.size() - 1;
      } else {
        while (wave < stops.size() && (wave == 0 ? 0 : targets[wave - 1]) != s->enemyId) ++wave;
      }
      ASSERT_LT(wave, stops.size()) << s->GetObject().Name() << " wakes at no stop";
      // A platform's robot stands on its platform's deck, the platform on the floor.
      standsOnItsGround(s->GetTransform(), *stops[wave], s->hasBarrow ? s->GetTransform().Position().y - stops[wave]->GetTransform().Position().y : 0.0f);
    }
    if (engine::Transform* props = t.root->GetTransform().Find("Props")) {
      for (engine::Transform* prop : props->Children()) {
        // A prop stands by the stop nearest to it among those it stands ahead of (or just before).
        const PointControl* by = nullptr;
        float nearest = 1e9f;
        for (const PointControl* stop : stops) {
          const engine::Vec3 d = prop->Position() - stop->GetTransform().Position();
          if (engine::Vec3::Dot(d, stop->GetTransform().Forward()) < -3.0f) continue;
          if (std::hypot(d.x, d.z) < nearest) {
            nearest = std::hypot(d.x, d.z);
            by = stop;
          }
        }
        ASSERT_NE(by, nullptr) << prop->GetObject().Name();
        standsOnItsGround(*prop, *by, 0.0f);
      }
    }
  }
}

// The floor of a road that climbs or falls is one surface: along the whole road, from behind the
// start to past its end and across its width, a ray down always meets it and its height never
// jumps (a step a limp robot would catch on, a gap it would fall through); bolts and limp bodies
// dropped along it come to rest on it.
TEST_F(LevelContentTest, TheFloorOfASlopedRoadIsOneSurfaceThatBodiesDroppedAlongItRestOn) {
  constexpr float kStep = 0.25f;
  for (int n : kSlopedLevels) {
    SCOPED_TRACE(LevelName(n));
    e = gametest::MakeGameEngine(dir);
    LiveRoad road(*e, n);
    ASSERT_NE(road.floor, nullptr);
    ASSERT_NE(road.path, nullptr);
    ASSERT_GE(road.path->playerPointList.size(), 2u);
    // The road's middle line: through its points, from 15 behind the first to 10 past the last.
    std::vector<engine::Vec3> line;
    for (const auto& p : road.path->playerPointList) line.push_back(p->GetTransform().Position());
    const engine::Vec3 back = (line[0] - line[1]).Normalized(), on = (line.back() - line[line.size() - 2]).Normalized();
    line.insert(line.begin(), line.front() + back * 15.0f);
    line.push_back(line.back() + on * 10.0f);
    float low = 1e9f, high = -1e9f;
    std::vector<engine::Vec3> drops;
    for (float across : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
      std::optional<float> last;
      float walked = 0;
      for (size_t k = 0; k + 1 < line.size(); ++k) {
        const engine::Vec3 a = line[k], b = line[k + 1];
        const engine::Vec3 flat{b.x - a.x, 0, b.z - a.z};
        const float length = flat.Magnitude();
        if (length < 1e-3f) continue;
        const engine::Vec3 side = engine::Vec3::Cross(engine::Vec3::Up(), flat / length);
        for (float d = 0; d < length; d += kStep, walked += kStep) {
          const engine::Vec3 p = a + flat * (d / length) + side * across;
          const std::optional<float> f = road.FloorAt(p.x, p.z);
          ASSERT_TRUE(f) << "a gap " << across << " across at " << p.x << ", " << p.z;
          if (last) {
            EXPECT_LE(std::fabs(*f - *last), kMaxGrade * kStep * 1.5f + 0.005f)
                << "a step of " << *f - *last << " " << across << " across at " << p.x << ", " << p.z;
          }
          last = f;
          low = std::min(low, *f);
          high = std::max(high, *f);
          if (std::fabs(across) == 4.0f && std::fmod(walked, 2.0f) < kStep) drops.push_back({p.x, *f + 1.0f, p.z});
        }
      }
    }
    EXPECT_GE(high - low, 0.5f) << "the road neither climbs nor falls";
    // Beside the robots and props (which stand within 3.2 of the middle): a bolt and a limp body
    // every two units on both verges.
    std::vector<engine::Rigidbody*> bodies;
    for (const engine::Vec3& at : drops) {
      for (bool ball : {true, false}) {
        engine::Object* o = e->CreateObject(ball ? "DroppedBolt" : "DroppedBody");
        o->GetTransform().SetPosition(at + engine::Vec3{0, ball ? 0.0f : 0.5f, 0});
        if (ball) {
          o->AddComponent<engine::SphereCollider>()->radius = 0.12f;
        } else {
          o->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.3f, 0.9f};
        }
        bodies.push_back(o->AddComponent<engine::Rigidbody>());
      }
    }
    e->StepSeconds(4.0f, 1.0f / 60.0f);
    for (engine::Rigidbody* body : bodies) {
      const engine::Vec3 at = body->GetTransform().Position();
      const std::optional<float> f = road.FloorAt(at.x, at.z);
      ASSERT_TRUE(f) << body->GetObject().Name() << " left the road at " << at.x << ", " << at.z;
      EXPECT_GE(at.y, *f) << body->GetObject().Name() << " fell through the floor at " << at.x << ", " << at.z;
      EXPECT_LE(at.y, *f + 0.6f) << body->GetObject().Name() << " hangs above the floor at " << at.x << ", " << at.z;
    }
  }
}

TEST_F(LevelContentTest, TheOnFootBonusRunCanReachItsFirstTarget) {
  Template t(*e, "Levels/BonusLevelType1");
  ASSERT_NE(t.path, nullptr);
  EXPECT_TRUE(t.path->isBonusLevel);
  ASSERT_FALSE(t.path->targetCountForNextPos.empty());
  EXPECT_GE(t.CountWave(0), t.path->targetCountForNextPos.front()) << "the robots awake at the start";
}

TEST_F(LevelContentTest, TheCarRunsRoadOutlastsItsBar) {
  engine::Object* car = e->Service<engine::Resources>().Load("Levels/BonusLevelType2");
  ASSERT_NE(car, nullptr);
  auto* road = car->GetComponentInChildren<game::BonusCarMovementController>(true);
  ASSERT_NE(road, nullptr);
  // The bar is full after this much travel; the car (at the origin) must still be on the road.
  const float travel = 1.0f / game::BonusCarMovementController::kFillPerUnit;
  engine::Transform* floor = road->GetTransform().Find("Floor");
  ASSERT_NE(floor, nullptr);
  auto* box = floor->GetObject().GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  const float nearEnd = floor->LocalPosition().z - box->size.z / 2;
  const float farEnd = floor->LocalPosition().z + box->size.z / 2;
  EXPECT_LE(nearEnd, 0.0f);
  EXPECT_GE(farEnd, travel + 10.0f);
  // Robots come within running distance (25) before the bar is full.
  engine::Transform* robots = road->GetTransform().Find("Robots");
  ASSERT_NE(robots, nullptr);
  ASSERT_GT(robots->ChildCount(), 0);
  for (engine::Transform* r : robots->Children()) {
    EXPECT_LE(r->LocalPosition().z, travel + 25.0f) << r->GetObject().Name();
    EXPECT_GE(r->LocalPosition().z, 25.0f) << r->GetObject().Name();
  }
}

TEST_F(LevelContentTest, TheCarRunsRobotsCrossAtDifferentPlacesAndItsBarrelsStandOnTheirLines) {
  // A robot runs along -x from where it stands once the road brings it near, so where it stands
  // across the road sets where it crosses the gun's view: robots standing alike are all shot
  // with one held aim. A barrel pays only if robots run through its blast area.
  engine::Object* car = e->Service<engine::Resources>().Load("Levels/BonusLevelType2");
  ASSERT_NE(car, nullptr);
  auto* road = car->GetComponentInChildren<game::BonusCarMovementController>(true);
  ASSERT_NE(road, nullptr);
  engine::Transform* robots = road->GetTransform().Find("Robots");
  engine::Transform* barrels = road->GetTransform().Find("Barrels");
  ASSERT_NE(robots, nullptr);
  ASSERT_NE(barrels, nullptr);
  float nearest = 1e9f, farthest = -1e9f;
  for (engine::Transform* r : robots->Children()) {
    nearest = std::min(nearest, r->LocalPosition().x);
    farthest = std::max(farthest, r->LocalPosition().x);
  }
  EXPECT_GE(farthest - nearest, 5.0f) << "the robots stand across the road between x " << nearest << " and " << farthest;
  ASSERT_GT(barrels->ChildCount(), 0);
  for (engine::Transform* b : barrels->Children()) {
    SCOPED_TRACE(b->GetObject().Name());
    float area = 0;
    for (auto* c : b->GetObject().GetComponents<engine::SphereCollider>()) {
      if (c->isTrigger) area = c->radius;
    }
    ASSERT_GT(area, 0.0f) << "the blast area";
    int through = 0;
    for (engine::Transform* r : robots->Children()) {
      const engine::Vec3 d = r->LocalPosition() - b->LocalPosition();
      through += d.x > 0 && std::abs(d.z) < area * 0.5f;
    }
    EXPECT_GE(through, 2) << "robots whose run passes through the barrel's blast area";
  }
}

TEST_F(LevelContentTest, TheTutorialsAndTheRewardScreensLandWhereTheirLevelsExpectThem) {
  // Level 1: the demonstration robot and the tap hint on its first robot.
  {
    Template t(*e, LevelName(1));
    EXPECT_NE(t.root->GetComponentInChildren<game::TutorialRobotControl>(true), nullptr);
    ASSERT_FALSE(t.spawns.empty());
    EXPECT_TRUE(t.spawns.front()->showTapTutorial);
  }
  // Level 2 ends at the hand machine, whose tutorial runs there.
  {
    Template t(*e, LevelName(2));
    EXPECT_NE(t.root->GetComponentInChildren<game::MachineController>(true), nullptr);
    EXPECT_TRUE(t.points.back()->isMachine);
    for (auto* p : t.points) EXPECT_FALSE(p->isTurret) << "no turret choice before the turret tutorial";
  }
  // Level 3: a turret point with the four models (the tutorial shows only its overlay there).
  {
    Template t(*e, LevelName(3));
    int turrets = 0;
    for (auto* p : t.points) {
      if (!p->isTurret) continue;
      ++turrets;
      EXPECT_TRUE(p->isStop);
      engine::Transform* models = p->GetTransform().GetChild(0);
      ASSERT_NE(models, nullptr);
      EXPECT_EQ(models->GetObject().GetComponentsInChildren<game::TurretController>(true).size(), 4u);
    }
    EXPECT_EQ(turrets, 1);
  }
  // Keys: a player who wins every level in order banks a key at each key level; the chest room
  // opens at the normal win that brings three, never on a card level (the cards would be lost).
  int keys = 0;
  int chestRooms = 0;
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelName(n));
    Template t(*e, LevelName(n));
    int levelKeys = 0;
    for (size_t i = 0; i < t.points.size(); ++i) {
      if (!t.points[i]->isKey) continue;
      ++levelKeys;
      engine::Transform* holder = t.points[i]->GetTransform().GetChild(0);
      ASSERT_NE(holder, nullptr);
      auto* key = holder->GetObject().GetComponent<game::Barrow>();
      ASSERT_NE(key, nullptr);
      EXPECT_EQ(key->Type(), game::BarrowType::Key);
      ASSERT_GT(i, 0u);
      EXPECT_TRUE(t.points[i - 1]->isStop) << "a wave's end sends the key at the next point";
    }
    EXPECT_LE(levelKeys, 1);
    if (IsBossLevel(n)) {
      EXPECT_EQ(levelKeys, 0) << "the boss win banks no key";
      continue;
    }
    keys += levelKeys;
    if (keys >= 3) {
      EXPECT_FALSE(IsCardLevel(n)) << "the chest room would take the cards' place";
      ++chestRooms;
      keys = 0;
    }
  }
  EXPECT_GE(chestRooms, 1);
  // The card levels are normal levels with a win point.
  for (int n = 1; n <= kLevels; ++n) {
    if (!IsCardLevel(n)) continue;
    SCOPED_TRACE(LevelName(n));
    Template t(*e, LevelName(n));
    EXPECT_GE(WalkRoad(t, false).endPoint, 0);
  }
}

TEST_F(LevelContentTest, EveryPropRobotKindAndStopComesInAlongTheLevelsAndEachWorksWhereItStands) {
  std::set<game::BarrowType> props;
  std::set<RobotType> kinds;
  int turretLevels = 0, droneLevels = 0, machineLevels = 0, helmets = 0, katanas = 0, shields = 0, dynamite = 0;
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelName(n));
    Template t(*e, LevelName(n));
    ASSERT_NE(t.path, nullptr);
    std::set<game::BarrowType> here;
    for (auto* b : t.root->GetComponentsInChildren<game::Barrow>(true)) here.insert(b->Type());
    props.insert(here.begin(), here.end());
    bool turret = false, hostageGuard = false;
    for (auto* s : t.spawns) {
      kinds.insert(s->robotType);
      helmets += s->hasHelmet;
      katanas += s->isKatana;
      shields += s->hasShield;
      dynamite += s->hasDynamite;
      hostageGuard |= s->isHostageEnemy;
      if (s->hasBarrow) {
        EXPECT_TRUE(s->barrow) << s->GetObject().Name() << ": the platform it stands on";
      }
    }
    for (size_t i = 0; i < t.points.size(); ++i) {
      const PointControl* p = t.points[i];
      if (p->isDoor) {
        EXPECT_TRUE(here.count(game::BarrowType::Door)) << "a door point waits for a door to punch";
      }
      if (p->isHostage) {
        EXPECT_NE(t.root->GetComponentInChildren<game::HostageLevel>(true), nullptr) << "the cage";
        EXPECT_TRUE(hostageGuard) << "the cage's guard";
      }
      if (p->isGoldenDrone) {
        EXPECT_EQ(i, 0u) << "the golden drone is offered at the first point only";
      }
      if (p->isTurret) {
        turret = true;
        EXPECT_TRUE(p->isStop);
        engine::Transform* models = p->GetTransform().GetChild(0);
        ASSERT_NE(models, nullptr);
        EXPECT_EQ(models->GetObject().GetComponentsInChildren<game::TurretController>(true).size(), 4u) << "one per turret";
      }
    }
    turretLevels += turret;
    droneLevels += !t.points.empty() && t.points.front()->isGoldenDrone;
    machineLevels += t.root->GetComponentInChildren<game::MachineController>(true) != nullptr;
  }
  using B = game::BarrowType;
  for (B b : {B::Barrel, B::Box, B::Door, B::ScaffoldPlatform, B::DrumTower, B::DockPlatform, B::CaskPlatform, B::Temp, B::Key,
              B::ChestForBluePrint, B::Hostage, B::Hammer, B::Trap}) {
    EXPECT_TRUE(props.count(b)) << "prop " << static_cast<int>(b) << " is in no level";
  }
  for (RobotType k : {RobotType::Type1_Normal, RobotType::Type2_Cube, RobotType::Type3_Cylinder, RobotType::Wheeler,
                      RobotType::Drone, RobotType::Boss, RobotType::GoldenBoss}) {
    EXPECT_TRUE(kinds.count(k)) << "robot kind " << static_cast<int>(k) << " is in no level";
  }
  EXPECT_GT(helmets, 0);
  EXPECT_GT(katanas, 0);
  EXPECT_GT(shields, 0);
  EXPECT_GT(dynamite, 0);
  EXPECT_GE(turretLevels, 2) << "turret points beyond the tutorial";
  EXPECT_GE(droneLevels, 1);
  EXPECT_GE(machineLevels, 3) << "machine visits beyond its tutorial";
}

TEST_F(LevelContentTest, TheListsTheLevelIndexReachesAreLongEnoughForEveryLevel) {
  auto data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
  ASSERT_NE(data, nullptr);
  data->levelInd = 1;
  game::ManagerJX* builder = gametest::StartLevelScene(*e);
  ASSERT_NE(builder, nullptr);
  ASSERT_TRUE(builder->_zefkoPrefab);
  const game::GameConfigGorvane* config = builder->_zefkoPrefab->gameConfig.get();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->totalLevelCount, kLevels);
  // The levels after the wrap, and the random range, all have templates.
  EXPECT_GE(config->minRandomLevelStart, 1);
  EXPECT_LE(config->maxRandomLevelStart, kLevels + 1);
  for (int n = config->minRandomLevelStart; n < config->maxRandomLevelStart; ++n) {
    EXPECT_NE(e->Service<engine::Resources>().Load(LevelName(n)), nullptr) << n;
  }
  EXPECT_GT(data->levelPlayCounts.size(), static_cast<size_t>(kLevels));

  game::UIManagerGorvane* ui = builder->_gameUIManager.Get();
  ASSERT_NE(ui, nullptr);
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(n);
    for (bool normalAfterBonus : {false, true}) {
      data->openNormalLevel = normalAfterBonus;
      data->lastBonusLevelId = 0;
      const auto sky = builder->ChooseSky(n);
      EXPECT_GE(sky.index, 0);
      EXPECT_LT(sky.index, static_cast<int>(builder->skyboxMaterials.size()));
    }
    // The world strip shows this world and the next one.
    EXPECT_LT(n / 5 + 1, static_cast<int>(ui->worldSprites.size()));
  }
  data->openNormalLevel = false;

  // The world map: one stop per boss level of the designed levels before the maps start over.
  auto* map = e->FindObjectOfType<game::MapParent>(true);
  ASSERT_NE(map, nullptr);
  size_t stops = 0;
  for (const auto& m : map->mapData) {
    stops += m.stopList.size();
    ASSERT_TRUE(m.pointParentTransform);
    for (int s : m.stopList) EXPECT_LT(s, m.pointParentTransform->GetTransform().ChildCount());
  }
  EXPECT_EQ(stops, static_cast<size_t>(kLevels / 5));
}

}  // namespace
