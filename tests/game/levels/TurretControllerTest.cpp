// The turret at a turret point: its fire table and cadence, the drag that aims it, the bullet
// pool's slots and returns, the laser's beam cycle, the end of the point, and that every
// pending call dies with the turret.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/MoveAndRotate.h"
#include "game/levels/PlayerPoints.h"
#include "game/levels/PointControl.h"
#include "game/levels/TurretController.h"
#include "game/robots/RobotMarkers.h"
#include "tests/game/GameTestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using game::TurretController;

// Gives each test a running level and a fixed camera, and builds turrets by hand in place of a
// level template. The engine owns everything created here; the raw pointers only borrow.
class TurretTest : public ::testing::Test {
 protected:
  TurretTest() {
    dir = gametest::FreshDataDir("turret");
    e = gametest::MakeGameEngine(dir);
    Object* hub = e->CreateObject("GameManager");
    gm = hub->AddComponent<game::GameManager>();
    gm->IsGameStarted = true;
    Object* cam = e->CreateObject("OrthoCamera");
    cam->GetTransform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    // Without perspective, a drag of one world unit covers the same number of pixels anywhere on
    // the screen, so the aiming tests can state their drags in world units.
    camera->orthographic = true;
    camera->orthographicSize = 5;
  }
  ~TurretTest() override {
    // The engine is torn down while its data directory still exists.
    e.reset();
    fs::remove_all(dir);
  }

  /// A template kept switched off, as a level template's prefab would be.
  Object* Template(const char* name, bool bullet) {
    Object* o = e->CreateObject(name);
    if (bullet) {
      auto* body = o->AddComponent<engine::Rigidbody>();
      // With gravity off, only the shot's push moves the bullet.
      body->useGravity = false;
      o->AddComponent<engine::SphereCollider>();
      o->AddComponent<game::BulletCollider>();
    }
    o->SetActive(false);
    return o;
  }

  /// A turret model of `type` at the origin with its muzzles, spinner and pools' templates.
  TurretController* MakeTurret(game::TurretType type, Object* parent = nullptr) {
    Object* root = e->CreateObject("Turret");
    if (parent) root->GetTransform().SetParent(&parent->GetTransform(), false);
    Object* vertical = e->CreateObject("Vertical");
    vertical->GetTransform().SetParent(&root->GetTransform(), false);
    vertical->AddComponent<engine::SkinnedMeshRenderer>();
    Object* muzzle = e->CreateObject("Muzzle");
    muzzle->GetTransform().SetParent(&vertical->GetTransform(), false);
    muzzle->GetTransform().SetLocalPosition({0, 0, 1});
    Object* muzzle2 = e->CreateObject("Muzzle2");
    muzzle2->GetTransform().SetParent(&vertical->GetTransform(), false);
    muzzle2->GetTransform().SetLocalPosition({0.5f, 0, 1});
    Object* spinner = e->CreateObject("Spinner");
    spinner->GetTransform().SetParent(&vertical->GetTransform(), false);
    spinner->AddComponent<engine::SkinnedMeshRenderer>();
    auto* spin = spinner->AddComponent<game::MoveAndRotate>();
    // Off at first, so that finding it enabled later shows that aiming switched it on.
    spin->SetEnabled(false);

    // The fields are filled in before the first Step, because Start builds the pools from the
    // templates. The vertical part and the two skinned meshes are not assigned here; the
    // controller finds them among the children made above.
    auto* t = root->AddComponent<TurretController>();
    t->turretType = static_cast<int>(type);
    t->bulletPoint = muzzle;
    t->bulletPoint2 = muzzle2;
    t->bulletPrefab = Template("Bullet", true);
    t->fireImpact = Template("Impact", false);
    t->hitExplosion = Template("Explosion", false);
    t->turretMoveAndRotate = spin;
    t->ortho = camera;
    if (type == game::TurretType::LaserTurret) {
      Object* charge = e->CreateObject("Charge");
      charge->GetTransform().SetParent(&vertical->GetTransform(), false);
      t->laserStart = charge->AddComponent<engine::ParticleSystem>();
      // Must not play by itself, or IsPlaying would say nothing about what the turret started.
      t->laserStart->playOnAwake = false;
      for (int i = 0; i < 3; ++i) {
        Object* beam = e->CreateObject("Beam");
        beam->GetTransform().SetParent(&vertical->GetTransform(), false);
        auto* ps = beam->AddComponent<engine::ParticleSystem>();
        ps->playOnAwake = false;
        // Starts as already having hurt, so the laser test can see a beam cycle clear the flag.
        beam->AddComponent<game::BulletCollider>()->isDamaged = true;
        t->laserFire.emplace_back(ps);
      }
    }
    return t;
  }

  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) e->Step(dt);
  }
  // Rounds to the nearest frame count. 0.32 s at 1/60 s gives 19 frames, about 0.317 s, which is
  // still past the turret's 0.3 s wait.
  void Seconds(float s, float dt = 1.0f / 60.0f) { Frames(static_cast<int>(s / dt + 0.5f), dt); }
  /// Started and ready (the 0.3 s wait is over).
  void Ready(TurretController* t) {
    e->Step(1.0f / 60.0f);  // Start builds the pools
    t->TurretShootActive();
    Seconds(0.32f);
    ASSERT_TRUE(t->isTurretReady);
  }
  Vec3 Screen(float x, float y) const { return camera->WorldToScreenPoint({x, y, 0}); }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  game::GameManager* gm = nullptr;
  engine::Camera* camera = nullptr;
};

TEST(TurretTable, ForceAndIntervalByType) {
  struct Row {
    int type;
    float speed, interval;
  };
  // The last two rows, 7 and −1, are outside the known types and must fall back to the default of
  // 60000 and 0.18 s instead of reading past a table.
  for (const Row& r : {Row{0, 60000, 0.15f}, Row{1, 70000, 0.01f}, Row{2, 40000, 0.4f}, Row{3, 70000, 0.17f},
                       Row{7, 60000, 0.18f}, Row{-1, 60000, 0.18f}}) {
    SCOPED_TRACE(r.type);
    const auto fire = TurretController::FireTableFor(r.type);
    EXPECT_FLOAT_EQ(fire.bulletSpeed, r.speed);
    EXPECT_FLOAT_EQ(fire.shootTime, r.interval);
  }
}

TEST_F(TurretTest, EachTypeFiresAtItsIntervalThroughItsTenSlots) {
  struct Row {
    game::TurretType type;
    float dt;
    int framesPerShot;  // the first frame whose summed time passes the interval
    size_t pool, pool2, explosions;
  };
  // The gun at 0.02 s a frame has 0.14 s after 7 frames and 0.16 s after 8, the first sum past
  // 0.15 s. In the same way 9 × 0.02 = 0.18 passes 0.17, and 14 × 0.03 = 0.42 passes 0.4.
  const Row rows[] = {{game::TurretType::GunTurret, 0.02f, 8, 10, 0, 10},
                      {game::TurretType::DoubleTurret, 0.02f, 9, 10, 10, 20},
                      {game::TurretType::BombTurret, 0.03f, 14, 10, 0, 10}};
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.type));
    TurretController* t = MakeTurret(r.type);
    Ready(t);
    EXPECT_EQ(t->bulletRigidbodyList.size(), r.pool);
    EXPECT_EQ(t->bulletRigidbodyList2.size(), r.pool2);
    EXPECT_EQ(t->hitExplosionList.size(), r.explosions);
    // Ready has already let the timer run and perhaps a shot go, so both are put back to make
    // frame 1 the start of an interval.
    t->shootTimer = 0;
    t->bulletIndex = 0;
    std::vector<int> shotFrames;
    for (int f = 1; f <= r.framesPerShot * 12; ++f) {
      // A shot shows as a change of slot index, which moves on by one with each shot.
      const int before = t->bulletIndex;
      e->Step(r.dt);
      if (t->bulletIndex != before) shotFrames.push_back(f);
    }
    ASSERT_EQ(shotFrames.size(), 12u) << "one shot per interval, whether or not a finger is down";
    // Even spacing means the timer starts again from zero after a shot and drops the excess. If
    // the gun carried over its 0.01 s, the third shot would come at frame 23 (0.46 s, past 0.45)
    // and not at 24.
    for (size_t i = 0; i < shotFrames.size(); ++i) EXPECT_EQ(shotFrames[i], r.framesPerShot * static_cast<int>(i + 1));
    // Twelve shots over ten slots end at 12 − 10 = 2. The fastest row comes back to a slot after
    // 1.6 s, later than the one second a bullet stays out.
    EXPECT_EQ(t->bulletIndex, 2) << "slots 0 … 9 in turn, then round again";
    e->Destroy(&t->GetObject());
    e->Step(r.dt);
  }
}

TEST_F(TurretTest, ABulletFliesFromTheMuzzleAndComesBackAfterOneScaledSecond) {
  TurretController* t = MakeTurret(game::TurretType::GunTurret);
  Ready(t);
  t->shootTimer = 1;  // the next frame shoots slot bulletIndex
  // Read before the step, since the shot itself moves the index on.
  const int slot = t->bulletIndex;
  engine::Rigidbody* bullet = t->bulletRigidbodyList[static_cast<size_t>(slot)].Get();
  e->Step(0.02f);
  ASSERT_TRUE(bullet->GetObject().ActiveSelf());
  Seconds(0.3f, 0.02f);
  EXPECT_GT(bullet->GetTransform().Position().z, 1.5f) << "pushed along the muzzle's forward";

  // The return waits in scaled time: a paused game keeps the bullet out.
  e->SetTimeScale(0);
  // Two seconds of frames go by but no scaled time, so the bullet's one second does not get any
  // nearer.
  Seconds(2.0f);
  EXPECT_TRUE(bullet->GetObject().ActiveSelf());
  e->SetTimeScale(1);
  // 0.02 + 0.3 + 0.8 = 1.12 s of scaled time since the shot: the return is over, and the slot is
  // not fired again until 1.6 s.
  Seconds(0.8f, 0.02f);
  EXPECT_FALSE(bullet->GetObject().ActiveSelf());
  // A returned bullet waits at the muzzle, ready for its slot's next turn.
  EXPECT_NEAR((bullet->GetTransform().Position() - t->bulletPoint->GetTransform().Position()).Magnitude(), 0, 1e-3);

  // Once done, a shot bullet stays where it went.
  t->shootTimer = 1;
  engine::Rigidbody* last = t->bulletRigidbodyList[static_cast<size_t>(t->bulletIndex)].Get();
  e->Step(0.02f);
  ASSERT_TRUE(last->GetObject().ActiveSelf());
  // isDone is set about half a second after this call, before the bullet's one second is up. The
  // return therefore falls due on a finished turret and must leave the bullet alone.
  t->StopTurret();
  Seconds(1.6f, 0.02f);
  EXPECT_TRUE(t->isDone);
  EXPECT_TRUE(last->GetObject().ActiveSelf()) << "no returns after the end";
}

TEST_F(TurretTest, RecoilPullsBothMeshesForATenthOfASecond) {
  TurretController* t = MakeTurret(game::TurretType::GunTurret);
  Ready(t);
  t->shootTimer = 1;
  e->Step(0.02f);
  EXPECT_FLOAT_EQ(t->turretVerticalSkinned->GetBlendShapeWeight(0), 100);
  EXPECT_FLOAT_EQ(t->turretlineSkinned->GetBlendShapeWeight(0), 100);
  // Seven frames are 0.14 s: past the 0.1 s recoil, yet short of the next shot at 0.16 s, which
  // would pull the meshes again.
  Frames(7, 0.02f);
  EXPECT_FLOAT_EQ(t->turretVerticalSkinned->GetBlendShapeWeight(0), 0);
}

TEST_F(TurretTest, TheDragAimsByFifteenDegreesAUnitAndClampsThePitchAsAuthored) {
  struct Row {
    float dx, dy, yaw, pitch;
  };
  // v = dy × 10: −25 → 19, −20 → 20, 0 → 0, 30 → −30, 31 → −29.
  const Row rows[] = {{1, -2.5f, 15, 19}, {-2, -2, -30, 20}, {0, 0, 0, 0}, {0.5f, 3, 7.5f, -30}, {0, 3.1f, 0, -29}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dy);
    TurretController* t = MakeTurret(game::TurretType::GunTurret);
    e->Step(0.02f);
    // The barrel starts at pitch −10 and a drag adds to the current aim, so it is cleared to make
    // the expected angles those of the drag alone.
    t->diff = {0, 0, 0};
    t->AimStart(Screen(0, 0));
    // Yaw is dx × 15, so −2 gives −30. Pitch is −v while v lies within −20 … 30; just past either
    // limit it lands one degree inside, at 19 or −29.
    t->AimDrag(Screen(r.dx, r.dy));
    EXPECT_NEAR(t->diff.x, r.yaw, 1e-3);
    EXPECT_NEAR(t->diff.y, r.pitch, 1e-3);
    EXPECT_TRUE(t->turretMoveAndRotate->Enabled()) << "the spinner turns while aiming";
    t->AimEnd();
    EXPECT_FALSE(t->turretMoveAndRotate->Enabled());
    e->Destroy(&t->GetObject());
  }
}

TEST_F(TurretTest, AFingerDownAtReadyAimsFromZeroAndANewPressFromTheCurrentAim) {
  TurretController* t = MakeTurret(game::TurretType::GunTurret);
  auto& input = e->Service<engine::Input>();
  e->Step(0.02f);
  EXPECT_FLOAT_EQ(t->diff.y, -10) << "the barrel starts tilted";
  const Vec3 a = Screen(0, 0);
  // The finger goes down before the turret is ready and stays down through the wait. That is the
  // case in which the aim jumps to zero instead of going on from the tilt of −10.
  input.Feed(engine::InputEvent::Press({a.x, a.y}));
  e->Step(0.02f);
  t->TurretShootActive();
  Seconds(0.4f, 0.02f);
  ASSERT_TRUE(t->isTurretReady);
  EXPECT_NEAR(t->diff.y, 0, 1e-4) << "held finger: aims from yaw 0, pitch 0 at once";
  EXPECT_NEAR(t->diff.x, 0, 1e-4);

  const Vec3 b = Screen(2, 1);
  // Two units right and one up from the press point: yaw 2 × 15 = 30, pitch −1 × 10 = −10.
  input.Feed(engine::InputEvent::Move({b.x, b.y}));
  e->Step(0.02f);
  EXPECT_NEAR(t->diff.x, 30, 1e-2);
  EXPECT_NEAR(t->diff.y, -10, 1e-2);
  input.Feed(engine::InputEvent::Release());
  e->Step(0.02f);

  const Vec3 c = Screen(-3, -3);
  input.Feed(engine::InputEvent::Press({c.x, c.y}));
  // The press gets a frame of its own, so the drag is measured from point c and not from where the
  // last finger left off.
  e->Step(0.02f);
  const Vec3 d = Screen(-2, -3);
  // One unit right and none up adds 15 to the yaw of 30 and leaves the pitch at −10.
  input.Feed(engine::InputEvent::Move({d.x, d.y}));
  e->Step(0.02f);
  EXPECT_NEAR(t->diff.x, 45, 1e-2) << "a new press goes on from the current yaw";
  EXPECT_NEAR(t->diff.y, -10, 1e-2) << "and the current pitch";

  // The barrel follows in physics steps.
  Seconds(1.0f, 0.02f);
  EXPECT_NEAR(t->GetTransform().LocalEulerAngles().y, 45, 0.5f);
  // Euler angles read back as 0 … 360, so a pitch of −10 appears as 350. Yaw turns the root, pitch
  // only the vertical part.
  EXPECT_NEAR(t->turretVertical->GetTransform().LocalEulerAngles().x, 350, 0.5f);
}

TEST_F(TurretTest, NoAimNorFireWhileTheLevelDoesNotRun) {
  TurretController* t = MakeTurret(game::TurretType::GunTurret);
  Ready(t);
  gm->IsGameFinish = true;
  const int index = t->bulletIndex;
  // A running gun would fire about six times in this second. That is fewer than the ten slots, so
  // the index could not have come round to its old value unnoticed.
  Seconds(1.0f, 0.02f);
  EXPECT_EQ(t->bulletIndex, index);
}

TEST_F(TurretTest, TheLaserChargesThenCyclesItsBeamsEveryThreeTenths) {
  TurretController* t = MakeTurret(game::TurretType::LaserTurret);
  e->Step(0.02f);
  EXPECT_EQ(t->laserColliderSc.size(), 3u);
  EXPECT_EQ(t->hitExplosionList.size(), 10u);
  // Each beam's collider is linked back to its turret at start; MakeTurret does not set the link.
  EXPECT_EQ(t->laserColliderSc[0]->turretController.Get(), t);
  t->TurretShootActive();
  Seconds(0.32f, 0.02f);
  ASSERT_TRUE(t->isTurretReady);
  // Either answer is right here. The laser's interval is only 0.01 s, so the first beam cycle may
  // already have begun in the frame that made the turret ready.
  EXPECT_TRUE(t->laserStart->IsPlaying() || t->stopShot) << "charging";
  Frames(2, 0.02f);
  ASSERT_TRUE(t->stopShot) << "the first cycle after 0.01 s";
  EXPECT_TRUE(t->laserFire[0]->IsPlaying());
  EXPECT_FALSE(t->laserColliderSc[0]->isDamaged) << "the beam may hurt again";
  EXPECT_FALSE(t->laserStart->IsPlaying());
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    // A finer step than in the other tests: 30 frames of 0.01 s make one beam interval. Six
    // samples take the three beams round twice.
    Seconds(0.3f, 0.01f);
    seen.push_back(t->laserFireIndex);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2, 0})) << "one beam per 0.3 s, round the array";
  EXPECT_NEAR(t->turretMoveAndRotate->rotateDegreesPerSecond.value.z, 600, 1) << "the spinner winds down";
}

TEST_F(TurretTest, TheEndAndTheTeardownRunOnRealTime) {
  // The double turret is used because it alone fills both bullet pools, and the teardown has to
  // clear both.
  TurretController* t = MakeTurret(game::TurretType::DoubleTurret);
  Ready(t);
  e->SetTimeScale(0);  // delayed calls go on at time scale 0
  t->StopTurret();
  Seconds(0.45f);
  // The checks at 0.45 s and 0.55 s bracket the half second between the stop and isDone.
  EXPECT_FALSE(t->isDone);
  Seconds(0.1f);
  EXPECT_TRUE(t->isDone);
  // A Ref turns false once its object is destroyed, while a raw pointer would just dangle. They
  // are taken before DestroyMe, as the lists go with the turret.
  const engine::Ref<engine::Rigidbody> bullet = t->bulletRigidbodyList[0];
  const engine::Ref<engine::Rigidbody> bullet2 = t->bulletRigidbodyList2[0];
  const engine::Ref<TurretController> ref = t;
  t->DestroyMe();
  Seconds(1.9f);
  EXPECT_TRUE(bullet && ref);
  Seconds(0.2f);
  EXPECT_FALSE(bullet) << "the bullets go 2 s after";
  EXPECT_FALSE(bullet2);
  EXPECT_TRUE(ref);
  // 3.1 s after DestroyMe, past the 2 s for the bullets and the further 1 s for the turret.
  Seconds(1.0f);
  EXPECT_FALSE(ref) << "and the turret 1 s after them";
  e->SetTimeScale(1);
}

TEST_F(TurretTest, EveryPendingCallDiesWithTheTurret) {
  for (game::TurretType type : {game::TurretType::GunTurret, game::TurretType::LaserTurret, game::TurretType::DoubleTurret}) {
    SCOPED_TRACE(static_cast<int>(type));
    TurretController* t = MakeTurret(type);
    Ready(t);
    Seconds(0.5f, 0.02f);  // shots and returns, recoils, beam cycles in flight
    t->StopTurret();
    t->DestroyMe();
    // Destroyed at once, while the stop, the delayed teardown and the bullet returns are all still
    // waiting.
    e->Destroy(&t->GetObject());
    e->Step(0.02f);
    // Four seconds outlast the longest of these delays, the 3 s teardown, so a call that outlived
    // the turret would come due in this run.
    Seconds(4.0f, 0.02f);  // under the sanitizer a late call would be a use after free
  }
  // There is no value to check: the test passes by getting this far.
  SUCCEED();
}

TEST_F(TurretTest, ExplosionsCycleThroughTheWholePoolAndAnEmptyPoolIsHarmless) {
  TurretController* t = MakeTurret(game::TurretType::DoubleTurret);
  e->Step(0.02f);
  ASSERT_EQ(t->hitExplosionList.size(), 20u);
  // Each call lights the slot at the index and then moves on. After the twentieth the index is
  // back at 0, so the second half of the double turret's pool gets used as well.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(t->explosionIndex, i);
    t->PlayExplosionFx({static_cast<float>(i), 0, 0});
    EXPECT_TRUE(t->hitExplosionList[static_cast<size_t>(i)]->ActiveSelf());
  }
  EXPECT_EQ(t->explosionIndex, 0);

  // Has a type and a camera but no templates, muzzles or beams, so its pools and lists are empty
  // and each step must cope with finding nothing.
  TurretController* bare = e->CreateObject("Bare")->AddComponent<TurretController>();
  bare->turretType = static_cast<int>(game::TurretType::LaserTurret);
  bare->ortho = camera;
  e->Step(0.02f);
  bare->PlayExplosionFx({});
  bare->TurretShootActive();
  Seconds(1.0f, 0.02f);  // a beam cycle over no beams, no spinner, no charge
  // With no beams there is nothing to advance through, so the index must stay where it was.
  EXPECT_EQ(bare->laserFireIndex, 0);
}

TEST_F(TurretTest, ThePathStartsTheShownModelAndTheOtherModelsKeepTheirControllers) {
  Object* pointObject = e->CreateObject("TurretPoint");
  auto* point = pointObject->AddComponent<game::PointControl>();
  point->isTurret = point->isStop = true;
  Object* models = e->CreateObject("Models");
  models->GetTransform().SetParent(&pointObject->GetTransform(), false);
  std::vector<engine::Ref<TurretController>> turrets;
  for (int i = 0; i < 4; ++i) {
    // All four models hang under one parent, each with its own controller. They are held as Refs
    // so that the last loop can tell if one was destroyed.
    turrets.emplace_back(MakeTurret(static_cast<game::TurretType>(i), models));
    // Only the first model is shown, matching the one given to the path as its current turret
    // below.
    turrets.back()->GetObject().SetActive(i == 0);
  }
  auto* path = e->CreateObject("Path")->AddComponent<game::PlayerPoints>();
  path->playerPointList.emplace_back(point);
  path->turretTransform = &turrets[0]->GetObject();
  e->Step(0.02f);

  path->TurretChoosedAfter(2);
  // The switch to the chosen model is delayed, so it is given half a second before looking.
  Seconds(0.5f);
  EXPECT_TRUE(turrets[2]->GetObject().ActiveSelf());
  EXPECT_FALSE(turrets[0]->GetObject().ActiveSelf());
  // The path has to pass this to model 2, the one now shown. Model 0 was current before and must
  // not become ready.
  path->TurretShootActive();
  Seconds(0.4f);
  EXPECT_TRUE(turrets[2]->isTurretReady) << "the shown model's own controller";
  EXPECT_FALSE(turrets[0]->isTurretReady);
  for (const auto& t : turrets) EXPECT_TRUE(t) << "no lookup destroyed a sibling";
}

}  // namespace
