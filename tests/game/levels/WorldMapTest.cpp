// The world map after a boss level, on a small map of ten points with three stops: the walk to
// the next stop, the punch and the lit piece, the progress in the record over two visits, the
// map's end (the girl freed, the next map revealed or, with one map, the start over), and
// saved progress that does not fit the maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/CameraControllerMap.h"
#include "game/levels/GirlMap.h"
#include "game/levels/MapParent.h"
#include "game/levels/PlayerMap.h"
#include "game/robots/EnemyControllerMap.h"
#include "game/screens/UIManagerGorvane.h"
#include "tests/game/GameTestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::Object;
using engine::Vec3;
using game::PlayerMap;
// Every wait in these tests is counted in frames of this length, so the timings don't depend on
// the speed of the machine.
constexpr float kFrame = 1.0f / 60.0f;
// Points are indexed 0 to 9. The clamping tests expect the last index, kPoints - 1, when a saved
// point or a stop lies past the end.
constexpr int kPoints = 10;

// Boot builds the whole scene with the map switched off, a test may then alter the record or the
// map, and Show starts the visit. The engine owns every object, so the raw pointers kept here are
// valid only while `e` lives.
class WorldMapTest : public ::testing::Test {
 protected:
  WorldMapTest() { dir = gametest::FreshDataDir("worldmap"); }
  // The engine works on this folder, so it is torn down before the folder is removed.
  ~WorldMapTest() override {
    e.reset();
    fs::remove_all(dir);
  }

  Object* Child(Object* parent, const std::string& name) {
    Object* o = e->CreateObject(name);
    o->GetTransform().SetParent(&parent->GetTransform(), false);
    return o;
  }

  /// One map of ten points in a row with stops at points 3, 6 and 8, a robot and a piece per
  /// stop, one cylinder, one line and the girl's cage; a map after the first starts hidden.
  game::MapData MakeMap(Object* root, int index) {
    game::MapData m;
    Object* holder = Child(root, "Map" + std::to_string(index));
    // Maps lie 100 units apart so they never overlap. Map 0 sits at the origin, which lets the
    // tests read a point index straight from the figure's world x.
    holder->GetTransform().SetPosition({static_cast<float>(index) * 100, 0, 0});
    m.mapHolder = holder;
    Object* points = Child(holder, "Points");
    // Neighbouring points are one unit apart: point 3 of map 0 is at x = 3, point 3 of map 1 at x
    // = 103.
    for (int i = 0; i < kPoints; ++i) Child(points, "P" + std::to_string(i))->GetTransform().SetLocalPosition({i * 1.0f, 0, 0});
    m.pointParentTransform = points;
    Object* robots = Child(holder, "Robots");
    Object* pieces = Child(holder, "Pieces");
    // One index ties a robot, its piece and its stop together: s = 1 is the robot and the piece
    // for the stop at point 6.
    for (int s = 0; s < 3; ++s) {
      Object* robot = Child(robots, "Robot" + std::to_string(s));
      robot->AddComponent<game::EnemyControllerMap>();
      // The order of these three children matters: RobotPunched fetches the Animator from child 2,
      // so "Character" has to stay third.
      Child(robot, "Base");
      Child(robot, "Twin");
      Child(robot, "Character")->AddComponent<engine::Animator>();
      m.enemyList.emplace_back(robot);
      Object* piece = Child(pieces, "Piece" + std::to_string(s));
      // Each piece gets a material of its own. With a shared one, lighting piece 0 blue would also
      // colour piece 1, which is expected to be red at that moment.
      piece->AddComponent<engine::MeshRenderer>()->SetMaterial(std::make_shared<engine::Material>("grey"));
      piece->GetTransform().SetLocalScale({0.08f, 0.08f, 0.08f});
      // Pieces of a later map start 3 units down; the reveal test checks that they have risen to a
      // local y of 0.
      if (index > 0) piece->GetTransform().SetLocalPosition({0, -3, 0});
      m.mapPieceList.emplace_back(piece);
    }
    m.enemyParentTransform = robots;
    m.mapPieceParent = pieces;
    m.cylinderList.emplace_back(Child(holder, "Cylinder"));
    m.mapLineList.emplace_back(Child(holder, "Line"));
    Object* girlParent = Child(holder, "Cage");
    Object* girl = Child(girlParent, "Girl");
    auto* g = girl->AddComponent<game::GirlMap>();
    g->cageParent = girlParent;
    Object* bar = Child(girlParent, "Bar");
    auto* body = bar->AddComponent<engine::Rigidbody>();
    // The bar is held still until the girl is freed. The tests take this flag turning false as the
    // sign that the cage has opened.
    body->isKinematic = true;
    g->cageRigidBodies.emplace_back(body);
    m.girlParent = girlParent;
    m.girlController = girl;
    // A punch moves the figure one point past its stop, so the visits begin at points 0, 4 and 7
    // and walk to 3, 6 and 8. Point 9 lies beyond the last stop.
    m.stopList = {3, 6, 8};
    if (index > 0) {
      // Pieces are left out of this list: they stay active themselves and are hidden by the
      // inactive holder, so the reveal only has to move them.
      for (const auto* list : {&m.cylinderList, &m.mapLineList, &m.enemyList}) {
        for (const auto& o : *list) o->SetActive(false);
      }
      girlParent->SetActive(false);
      holder->SetActive(false);
    }
    return m;
  }

  /// The authored hub (for the record and the interface) and a map of `maps` maps, switched
  /// off until Show.
  void Boot(int maps, const std::function<void(game::GameDatasGorvane&)>& prepare = {}) {
    e = gametest::MakeGameEngine(dir);
    auto& resources = e->Service<engine::Resources>();
    Object* made = resources.Instantiate(resources.Load("ZefkoPrefabGorvane"));
    ASSERT_NE(made, nullptr);
    hub = made->GetComponent<game::ZefkoPrefabGorvane>();
    // The authored record is copied, so what a test or the game writes stays off the one that came
    // with the prefab.
    data = std::make_shared<game::GameDatasGorvane>();
    *data = *hub->gameData;
    data->levelInd = 5;
    // The default is a first visit: first map, first point, nothing punched yet.
    data->mapIndex = data->pointIndex = data->enemyIndex = data->stopIndex = data->mapPieceIndex = 0;
    // Runs after the defaults, so a test names only the values it wants different.
    if (prepare) prepare(*data);
    // The hub and the fixture share this one record, which is how the tests see what the game
    // writes during a visit.
    hub->gameData = data;
    hub->currentLevelInd = 5;
    hub->black = nullptr;
    hub->gameUI->SetActive(true);
    ui = hub->gameUI->GetComponent<game::UIManagerGorvane>();

    root = e->CreateObject("WorldMap");
    // Switched off before any component is added, because the maps, materials and camera target
    // are filled in one after another below and must all be there when the map starts.
    root->SetActive(false);
    map = root->AddComponent<game::MapParent>();
    for (int i = 0; i < maps; ++i) map->mapData.push_back(MakeMap(root, i));
    Object* cam = Child(root, "MapCamera");
    cam->AddComponent<engine::Camera>()->orthographic = true;
    map->mapCamera = cam->AddComponent<game::CameraControllerMap>();
    Object* figure = Child(root, "Figure");
    player = figure->AddComponent<PlayerMap>();
    player->blueMat = std::make_shared<engine::Material>("blue", engine::Color(0, 0, 1, 1));
    player->redMat = std::make_shared<engine::Material>("red", engine::Color(1, 0, 0, 1));
    map->mapCamera->target = figure;
    // The maps are built before the figure exists, so each girl gets her link to it here.
    for (game::MapData& m : map->mapData) m.girlController->GetComponent<game::GirlMap>()->playerMap = player;
    // One frame for the hub and its interface while the map is still off.
    e->Step(kFrame);
  }
  void Show() { root->SetActive(true); }
  // A duration that isn't a whole number of frames is rounded up: 0.04 s runs three frames, at t =
  // 0, 1/60 and 2/60.
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) e->Step(kFrame);
  }
  // The condition is tested before each frame, so one that already holds costs no time, and once
  // more after the last frame. A condition that never comes true returns false after `seconds`
  // instead of hanging the test.
  template <class F>
  bool StepUntil(F done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      e->Step(kFrame);
    }
    return done();
  }
  engine::Color PieceColour(int m, int i) {
    return map->mapData[static_cast<size_t>(m)].mapPieceList[static_cast<size_t>(i)]->GetComponent<engine::MeshRenderer>()->GetMaterial()->GetColor();
  }
  // A robot counts as punched once the Animator on its "Character" child is disabled.
  bool RobotPunched(int m, int i) {
    Object* robot = map->mapData[static_cast<size_t>(m)].enemyList[static_cast<size_t>(i)].Get();
    return !robot->GetTransform().GetChild(2)->GetObject().GetComponent<engine::Animator>()->Enabled();
  }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  game::ZefkoPrefabGorvane* hub = nullptr;
  game::UIManagerGorvane* ui = nullptr;
  std::shared_ptr<game::GameDatasGorvane> data;
  Object* root = nullptr;
  game::MapParent* map = nullptr;
  PlayerMap* player = nullptr;
};

TEST_F(WorldMapTest, AFirstVisitWalksToTheFirstStopPunchesLightsThePieceAndSavesTheProgress) {
  Boot(2);
  Show();
  // Stops 0.1 s short of the 2 s wait, so the figure must still be at point 0.
  Step(1.9f);
  EXPECT_EQ(player->pointIndex, 0) << "the walk waits 2 s";
  EXPECT_EQ(player->Status(), 0);
  ASSERT_TRUE(StepUntil([&] { return player->Status() == PlayerMap::kAtStop; }, 3));
  EXPECT_EQ(player->pointIndex, 3);
  EXPECT_NEAR(player->GetTransform().Position().x, 3, 1e-3);

  player->PunchTime();
  player->PunchTime();  // the event reported twice acts once
  Step(0.05f);
  EXPECT_TRUE(RobotPunched(0, 0));
  EXPECT_FALSE(RobotPunched(0, 1));
  Step(1.5f);
  EXPECT_EQ(player->pointIndex, 4) << "one step after the punch";
  EXPECT_EQ(player->Status(), PlayerMap::kArrived);
  Step(0.2f);
  EXPECT_EQ(player->Status(), PlayerMap::kPulse) << "the piece's second beat";
  // This is about 4.15 s after the punch: the punch is done but the fade hasn't begun. The next
  // 0.3 s must bring it, so a change to the punch's timing shifts both checks.
  Step(2.4f);
  EXPECT_EQ(player->Status(), PlayerMap::kPunchDone);
  EXPECT_FLOAT_EQ(PieceColour(0, 0).b, 1) << "lit blue";
  EXPECT_FLOAT_EQ(PieceColour(0, 1).r, 1) << "the next stop's piece waits in red";
  EXPECT_EQ(data->pointIndex, 4);
  EXPECT_EQ(data->enemyIndex, 1) << "advanced once, however often the event came";
  EXPECT_EQ(data->stopIndex, 1);
  EXPECT_EQ(data->mapPieceIndex, 1);
  EXPECT_EQ(data->mapIndex, 0);
  EXPECT_EQ(ui->fadeCount, 0);
  Step(0.3f);
  EXPECT_EQ(ui->fadeCount, 1) << "the visit ends 0.2 s later, into the next level";
  EXPECT_EQ(data->levelInd, 6);
}

TEST_F(WorldMapTest, ALaterVisitGoesOnFromTheRecord) {
  // The record as the first visit leaves it: stop 3 punched, the figure standing on point 4.
  Boot(2, [](game::GameDatasGorvane& d) {
    d.pointIndex = 4;
    d.enemyIndex = d.stopIndex = d.mapPieceIndex = 1;
  });
  Show();
  // Still inside the 2 s wait, so x = 4 shows that the figure was placed at the saved point and
  // didn't walk there.
  Step(0.3f);
  EXPECT_NEAR(player->GetTransform().Position().x, 4, 1e-3);
  EXPECT_FALSE(map->mapData[0].enemyList[0]->ActiveSelf()) << "the robot punched before is gone";
  EXPECT_TRUE(map->mapData[0].enemyList[1]->ActiveSelf());
  Step(1.5f);
  EXPECT_FLOAT_EQ(PieceColour(0, 0).b, 1);
  EXPECT_FLOAT_EQ(PieceColour(0, 1).r, 1);
  ASSERT_TRUE(StepUntil([&] { return player->Status() == PlayerMap::kAtStop; }, 3));
  EXPECT_EQ(player->pointIndex, 6) << "the second stop";
  player->PunchTime();
  // Long enough for the whole punch and the fade after it, which starts between 4.15 and 4.45 s in
  // the first test.
  Step(4.5f);
  EXPECT_EQ(data->pointIndex, 7);
  EXPECT_EQ(data->enemyIndex, 2);
  EXPECT_EQ(ui->fadeCount, 1);
}

TEST_F(WorldMapTest, TheLastStopFreesTheGirlAndRevealsTheNextMap) {
  // Point 7 with stop index 2 leaves a single step to point 8, the last entry of stopList.
  Boot(2, [](game::GameDatasGorvane& d) {
    d.pointIndex = 7;
    d.enemyIndex = d.stopIndex = d.mapPieceIndex = 2;
  });
  Show();
  ASSERT_TRUE(StepUntil([&] { return player->Status() == PlayerMap::kAtStop; }, 4));
  EXPECT_EQ(player->pointIndex, 8);
  player->PunchTime();
  Step(4.1f);
  EXPECT_EQ(data->pointIndex, 7) << "the punch does not write the map's end";
  // About 6.1 s after the punch the girl routine has written the move to the next map, with the
  // other four indices back at zero.
  Step(2.0f);
  EXPECT_EQ(data->mapIndex, 1) << "the girl routine moves on to the next map";
  EXPECT_EQ(data->pointIndex + data->enemyIndex + data->stopIndex + data->mapPieceIndex, 0);
  ASSERT_TRUE(StepUntil([&] { return !map->mapData[0].girlController->GetComponent<game::GirlMap>()->cageRigidBodies[0]->isKinematic; }, 2));
  // The cage is open, yet the visit must go on: the fade may come only after the next map is
  // revealed.
  EXPECT_EQ(ui->fadeCount, 0);
  const game::MapData& next = map->mapData[1];
  ASSERT_TRUE(StepUntil([&] { return ui->fadeCount == 1; }, 10)) << "the reveal ends the visit";
  EXPECT_TRUE(next.mapHolder->ActiveSelf());
  for (const auto& piece : next.mapPieceList) EXPECT_NEAR(piece->GetTransform().LocalPosition().y, 0, 1e-3);
  EXPECT_TRUE(next.cylinderList[0]->ActiveSelf());
  EXPECT_TRUE(next.mapLineList[0]->ActiveSelf());
  for (const auto& robot : next.enemyList) EXPECT_TRUE(robot->ActiveSelf());
  EXPECT_TRUE(next.girlParent->ActiveSelf());
  EXPECT_NEAR(map->mapCamera->GetObject().GetComponent<engine::Camera>()->orthographicSize, 1.3f, 1e-3);
}

TEST_F(WorldMapTest, WithOneMapTheMapsStartOverWithoutAReveal) {
  Boot(1, [](game::GameDatasGorvane& d) {
    d.pointIndex = 7;
    d.enemyIndex = d.stopIndex = d.mapPieceIndex = 2;
  });
  Show();
  ASSERT_TRUE(StepUntil([&] { return player->Status() == PlayerMap::kAtStop; }, 4));
  player->PunchTime();
  Step(6.5f);
  EXPECT_EQ(data->mapIndex, 0);
  // The girl is freed on arrival (0.8 s), cheers 1 s later and the visit ends 2 s after that.
  Step(0.5f);
  EXPECT_EQ(ui->fadeCount, 0);
  // Some 7 s have passed since the punch without a fade; it has to come within the next 3 s.
  ASSERT_TRUE(StepUntil([&] { return ui->fadeCount == 1; }, 3));
  EXPECT_EQ(data->levelInd, 6);
}

TEST_F(WorldMapTest, SavedProgressThatDoesNotFitTheMapsIsClampedWithOneLine) {
  // Four values are too large and one is negative, so both ends of the ranges are tried. The map
  // index wraps, 7 over 2 maps giving 1, while the others are clamped: 99 to 9, 40 to 2, -3 to 0
  // and 12 to 2.
  Boot(2, [](game::GameDatasGorvane& d) {
    d.mapIndex = 7;
    d.pointIndex = 99;
    d.enemyIndex = 40;
    d.stopIndex = -3;
    d.mapPieceIndex = 12;
  });
  // Drops what was logged during Boot, so the count below covers the map's own start.
  e->Log().ClearCaptured();
  Show();
  Step(0.1f);
  EXPECT_EQ(data->mapIndex, 1) << "the map index wraps over the maps";
  EXPECT_EQ(data->pointIndex, kPoints - 1);
  EXPECT_EQ(data->enemyIndex, 2);
  EXPECT_EQ(data->stopIndex, 0);
  EXPECT_EQ(data->mapPieceIndex, 2);
  int lines = 0;
  // Adds one for each line holding the phrase; five bad values together may produce only one such
  // line.
  for (const auto& line : e->Log().Captured()) lines += line.text.find("does not fit the maps") != std::string::npos;
  EXPECT_EQ(lines, 1);
  // At the last point already: reaching it is arriving at the stop.
  ASSERT_TRUE(StepUntil([&] { return player->Status() == PlayerMap::kAtStop; }, 3));
  EXPECT_EQ(player->pointIndex, kPoints - 1);
}

TEST_F(WorldMapTest, AStopBeyondTheLastPointEndsTheWalkAtTheLastPoint) {
  Boot(1);
  // Replaced before Show, so the visit starts with a stop that none of the ten points can match.
  map->mapData[0].stopList = {50};
  Show();
  ASSERT_TRUE(StepUntil([&] { return player->Status() == PlayerMap::kAtStop; }, 8));
  EXPECT_EQ(player->pointIndex, kPoints - 1);
  // Another second of frames shows that the index doesn't run on past 9.
  Step(1.0f);
  EXPECT_EQ(player->pointIndex, kPoints - 1) << "and stays there";
}

TEST_F(WorldMapTest, TheMapCameraFollowsTheFigureInPhysicsSteps) {
  Boot(1);
  map->mapCamera->offset = {0, 3, -1};
  Show();
  Step(2.0f);
  // The camera's goal is the figure's position plus the offset, compared as a distance so that all
  // three axes count.
  const Vec3 want = player->GetTransform().Position() + Vec3{0, 3, -1};
  EXPECT_NEAR((map->mapCamera->GetTransform().Position() - want).Magnitude(), 0, 0.01f);
  // No physics steps run at time scale 0 although frames go on. The camera is put far from its
  // goal, so a single follow step would pull x away from 50.
  e->SetTimeScale(0);
  map->mapCamera->GetTransform().SetPosition({50, 50, 50});
  Step(0.5f);
  EXPECT_NEAR(map->mapCamera->GetTransform().Position().x, 50, 1e-4) << "still at time scale 0";
  e->SetTimeScale(1);
}

}  // namespace
