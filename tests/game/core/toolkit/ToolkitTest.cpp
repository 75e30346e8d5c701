// The toolkit's stateful pieces: the persistent user id, the blast helper, the level loader
// and its preference, the device questions, the lists, the overlay and the pulse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <regex>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/core/toolkit/AutoScaleZefko.h"
#include "game/core/toolkit/BodyForceExtensions.h"
#include "game/core/toolkit/FPSDisplay.h"
#include "game/core/toolkit/LevelController.h"
#include "game/core/toolkit/LevelManager.h"
#include "game/core/toolkit/PrefsLevelManager.h"
#include "game/core/toolkit/SoundManager.h"
#include "game/core/toolkit/SystemControlManager.h"
#include "game/core/toolkit/ZefkoGamesUtility.h"
#include "game/core/toolkit/ZefkoStatics.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::Vec3;
using namespace game::toolkit;

/// A folder of its own under the temp directory, removed afterwards.
class TempFolder {
 public:
  // Two random numbers go into the name, so that folders made in the same test, or by test runs
  // side by side, do not meet.
  TempFolder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("boltyard-toolkit-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code form does not throw when a file cannot be removed. An exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would share the path, and the first of the two to be destroyed would delete the folder
  // under the other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string Str() const { return path_.string(); }
  // Creates the folders on the way to the file, so callers can name nested paths directly. Binary
  // mode keeps the text byte for byte, and the temporary stream is closed before the function
  // returns.
  void Write(const std::string& relative, const std::string& text) const {
    const fs::path p = path_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

 private:
  fs::path path_;
};

std::unique_ptr<Engine> MakeEngine(const std::string& dataDir, const std::string& contentDir = "") {
  engine::EngineOptions o;
  o.dataDir = dataDir;
  o.contentDir = contentDir;
  auto e = std::make_unique<Engine>(o);  // the same default seed every time, as in play
  e->Log().SetStderrLevel(engine::LogLevel::Off);
  e->Log().SetCapture(true);
  return e;
}

TEST(ToolkitUserId, StableAcrossCallsAndRunsAndDifferentBetweenInstalls) {
  TempFolder player1;
  TempFolder player2;
  std::string id;
  {
    auto e = MakeEngine(player1.Str());
    id = ZefkoGamesUtility::GetUserId(*e);
    EXPECT_TRUE(std::regex_match(id, std::regex("^[0-9a-f]{32}$"))) << id;
    EXPECT_EQ(ZefkoGamesUtility::GetUserId(*e), id);
    // With no unsaved changes left after the call, the id does not depend on a later save or an
    // orderly quit.
    EXPECT_FALSE(e->Service<engine::Preferences>().HasUnsavedChanges()) << "written at once";
  }
  {
    auto e = MakeEngine(player1.Str());  // a later run over the same data folder
    EXPECT_EQ(ZefkoGamesUtility::GetUserId(*e), id);
  }
  {
    // Same seed, other install: the id must not come from the seeded source.
    auto e = MakeEngine(player2.Str());
    // Both engines start from the same default seed, so an id drawn from the engine's own random
    // source would come out equal here.
    EXPECT_NE(ZefkoGamesUtility::GetUserId(*e), id);
  }
}

TEST(ToolkitUserId, AKeyWithoutTextGetsAFreshId) {
  TempFolder data;
  auto e = MakeEngine(data.Str());
  // The key exists but holds a number. Checking only for the key's presence would take it for a
  // stored id; instead a new id is made and replaces the number.
  e->Service<engine::Preferences>().SetInt(ZefkoGamesUtility::kUserIdKey, 5);
  const std::string id = ZefkoGamesUtility::GetUserId(*e);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(e->Service<engine::Preferences>().GetString(ZefkoGamesUtility::kUserIdKey), id);
}

class ToolkitExplosion : public ::testing::Test {
 protected:
  ToolkitExplosion() { e.Log().SetStderrLevel(engine::LogLevel::Off); }
  engine::Rigidbody* Body(Vec3 at, float mass = 1) {
    engine::Object* o = e.CreateObject("body");
    o->GetTransform().SetPosition(at);
    o->AddComponent<engine::SphereCollider>()->radius = 0.1f;
    auto* rb = o->AddComponent<engine::Rigidbody>();
    rb->mass = mass;
    // Gravity is off so that any velocity found later comes from the blast alone.
    rb->useGravity = false;
    return rb;
  }
  Engine e;
  engine::PhysicsWorld& world = e.Service<engine::PhysicsWorld>();
};

TEST_F(ToolkitExplosion, PushesAwayFromTheOriginPointOnlyWithinTheRadius) {
  // The expected change is the vector from centre + origin to the body, times 10 / 5. For the
  // first row that is (4 - 1, 0, 0) x 2 = (6, 0, 0). In the second the point drops to (1, -1, 0),
  // the vector is (3, 1, 0) and the result (6, 2, 0). The push thus grows with distance up to the
  // radius: exactly 5 away still gives 10, and 5.01 gives nothing.
  struct Case {
    const char* name;
    Vec3 body;
    Vec3 origin;
    Vec3 expected;  // velocity change of 10 / 5 per unit of distance from centre + origin
  };
  const Vec3 centre{1, 0, 0};
  const Case cases[] = {
      {"inside", {4, 0, 0}, {}, {6, 0, 0}},
      {"origin below the centre lifts it", {4, 0, 0}, {0, -1, 0}, {6, 2, 0}},
      {"on the edge", {1, 5, 0}, {}, {0, 10, 0}},
      {"just outside", {1, 5.01f, 0}, {}, {0, 0, 0}},
      {"far outside", {-20, 0, 0}, {}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Rigidbody* rb = Body(c.body);
    e.StepFrames(1, 0.02f);  // in the world
    // A velocity change takes effect at once and leaves mass out, so the velocity can be read on
    // the next line without a physics step.
    BodyForceExtensions::AddExplosionForce(*rb, 10, centre, 5, c.origin, engine::ForceMode::VelocityChange);
    const Vec3 v = rb->Velocity();
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
    // Removes the body and steps a frame, so the next row again has a single body in the world.
    e.Destroy(&rb->GetObject());
    e.StepFrames(1, 0.02f);
  }
}

TEST_F(ToolkitExplosion, DefaultsToAContinuousForce) {
  // A mass of 2 makes the mode visible: a velocity change would give 6 whatever the mass, while a
  // continuous force is divided by it.
  engine::Rigidbody* rb = Body({3, 0, 0}, 2);
  e.StepFrames(1, 0.02f);
  // The origin offset and the mode are left to their defaults. The force acts only during a step,
  // hence the second StepFrames before the velocity is read.
  BodyForceExtensions::AddExplosionForce(*rb, 10, {0, 0, 0}, 5);
  e.StepFrames(1, 0.02f);
  // (3, 0, 0) × 10 / 5 = 6 N on 2 kg for one 0.02 s step.
  EXPECT_NEAR(rb->Velocity().x, 6.0f / 2 * 0.02f, 1e-4f);
}

class ToolkitLevelManager : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three level assets cover the cases: two with a prefab and a third without one. There is no
    // fourth file, so any higher number stands for a level past the end.
    content.Write("Resources/Levels/Level1.json",
                  R"({"asset": "LevelScriptable", "fields": {"levelPrefab": {"resource": "Prefabs/First"}}})");
    content.Write("Resources/Levels/Level2.json",
                  R"({"asset": "LevelScriptable", "fields": {"levelPrefab": {"resource": "Prefabs/Second"}}})");
    content.Write("Resources/Levels/Level3.json", R"({"asset": "LevelScriptable", "fields": {}})");
    content.Write("Resources/Prefabs/First.json", R"({"name": "First", "components": [{"type": "LevelController"}]})");
    content.Write("Resources/Prefabs/Second.json", R"({"name": "Second", "components": [{"type": "LevelController"}]})");
    e = MakeEngine("", content.Str());
    // The content files name their types as text, such as LevelScriptable and LevelController, so
    // the types have to be registered before the first level is loaded.
    game::RegisterGameTypes(*e);
  }
  // Declared first and therefore destroyed last, so the content folder outlives the engine that
  // reads from it.
  TempFolder content;
  std::unique_ptr<Engine> e;
  LevelManager manager;
};

TEST_F(ToolkitLevelManager, LoadsTheLevelOfThePreferenceAndFallsBackToTheFirst) {
  EXPECT_EQ(ZefkoStatics::LEVELS_PATH, "Levels/Level");
  EXPECT_EQ(PrefsLevelManager::GetLevel(*e), 1) << "no preference yet";
  // Raises the level from the default 1 to 2, so the first load is told apart from the fallback to
  // level 1 further down.
  PrefsLevelManager::LevelNext(*e);
  manager.SetLevel(*e);
  ASSERT_TRUE(manager.activeLevel);
  EXPECT_EQ(manager.activeLevel->Name(), "Second");

  // Level 9 has no asset. The manager then writes 1 back to the preference and loads that level,
  // so the next start does not ask for the missing one again.
  PrefsLevelManager::SetLevel(*e, 9);  // past the last level
  manager.SetLevel(*e);
  EXPECT_EQ(PrefsLevelManager::GetLevel(*e), 1);
  ASSERT_TRUE(manager.activeLevel);
  EXPECT_EQ(manager.activeLevel->Name(), "First");
  // SetLevel adds the new level without removing the former one, so Second and First are both in
  // the scene at this point. Clearing is the work of Initialize, and it shows once a frame has
  // been stepped.
  EXPECT_EQ(e->FindObjectsOfType<LevelController>().size(), 2u);

  manager.Initialize(*e);
  e->StepFrames(1);
  EXPECT_TRUE(e->FindObjectsOfType<LevelController>().empty());
  EXPECT_FALSE(manager.activeLevel);
}

TEST_F(ToolkitLevelManager, ALevelWithoutAPrefabOrNoLevelAtAllResetsThePreference) {
  PrefsLevelManager::SetLevel(*e, 3);  // an asset without a prefab
  manager.SetLevel(*e);
  EXPECT_EQ(PrefsLevelManager::GetLevel(*e), 1);
  // An asset without a prefab resets the preference to 1 but does not load level 1 in the same
  // call, so no level is active until SetLevel is called again.
  EXPECT_FALSE(manager.activeLevel);
  EXPECT_TRUE(e->Log().Contains("the level asset has no prefab", engine::LogLevel::Error));

  // Damages the very level that serves as the fallback. A second engine is started on the changed
  // folder; asked for the missing level 4, it falls back to level 1, cannot read that either and
  // returns null.
  content.Write("Resources/Levels/Level1.json", "{ broken");
  auto bare = MakeEngine("", content.Str());
  game::RegisterGameTypes(*bare);
  PrefsLevelManager::SetLevel(*bare, 4);
  EXPECT_EQ(manager.GetLevel(*bare), nullptr);
  EXPECT_EQ(PrefsLevelManager::GetLevel(*bare), 1);
  EXPECT_TRUE(bare->Log().Contains("level 1 cannot be loaded", engine::LogLevel::Error));
  manager.level = nullptr;
  manager.InitializeLevel(*bare);  // nothing to make, nothing to crash on
  EXPECT_TRUE(bare->Log().Contains("no level asset", engine::LogLevel::Error));
}

TEST(ToolkitSystemControl, OnlyASixteenByNinePhoneIsNotAboveIphone8) {
  struct Case {
    int width, height;
    bool above;
  };
  // Height divided by width decides: strictly between 1.7 and 1.8 counts as the 16:9 shape. 960 /
  // 540 is about 1.778 and inside, 2436 / 1125 about 2.17 and 1024 / 768 about 1.33 are outside,
  // and both bounds are outside as well.
  const Case cases[] = {
      {540, 960, false},  // 16:9
      {750, 1334, false},
      {1125, 2436, true},  // taller
      {768, 1024, true},   // a tablet
      {10, 17, true},      // 1.7 exactly is not strictly inside
      {10, 18, true},      // nor is 1.8
  };
  for (const Case& c : cases) {
    Engine e;
    e.Service<engine::Screen>().SetSize(c.width, c.height);
    EXPECT_EQ(SystemControlManager::AboveIphone8(e), c.above) << c.width << "x" << c.height;
  }
  // The first two calls judge a model name handed to them, while the form without an argument asks
  // about the machine the test runs on.
  EXPECT_TRUE(SystemControlManager::IsIpad("iPad8,1"));
  EXPECT_FALSE(SystemControlManager::IsIpad("iPhone12,1"));
  EXPECT_FALSE(SystemControlManager().IsIpad()) << "a desktop build is no tablet";
}

TEST(ToolkitSoundManager, ByIndexAndByPartOfTheName) {
  SoundManager sounds;
  // The empty slot in the middle is deliberate: the search for Big has to step over it to reach
  // index 2. The text unch occurs in both names, so the order of the list decides which clip is
  // found.
  sounds.soundList = {engine::AudioClip::CreateSilent("Punch", 1), nullptr, engine::AudioClip::CreateSilent("BigPunch", 1)};
  EXPECT_EQ(sounds.Find("unch")->Name(), "Punch") << "the first that contains the text";
  EXPECT_EQ(sounds.Find("Big")->Name(), "BigPunch");
  EXPECT_EQ(sounds.Find("Kick"), nullptr);
  EXPECT_EQ(sounds.Get(2)->Name(), "BigPunch");
  EXPECT_EQ(sounds.Get(3), nullptr);
  EXPECT_EQ(sounds.Get(-1), nullptr);
}

TEST(ToolkitFPSDisplay, ShowsTheSmoothedFrameTimeInATopLeftLabel) {
  // 0.0123 s is 12.3 ms, and 1 / 0.0123 is about 81.3, shown as 81.
  EXPECT_EQ(FPSDisplay::LabelText(0.0123f), "12.3 ms (81 fps)");
  EXPECT_EQ(FPSDisplay::LabelHeight(960), 39);
  // Twice the screen height gives 58 and not 78, so part of the label's height is fixed and does
  // not scale with the screen.
  EXPECT_EQ(FPSDisplay::LabelHeight(1920), 58);

  Engine e;
  e.SetTimeScale(0);  // the overlay measures real frames
  auto* display = e.CreateObject("fps")->AddComponent<FPSDisplay>();
  // The frame time is smoothed, so many equal frames are needed before it settles at 0.02 s and
  // the label reads 20.0 ms and 50 fps.
  e.StepFrames(120, 0.02f);
  EXPECT_NEAR(display->deltaTime, 0.02f, 1e-5f);
  engine::ui::Text* label = display->Label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "20.0 ms (50 fps)");
  EXPECT_EQ(label->FontSize(), 39);
  EXPECT_EQ(label->GetColor(), engine::Color(0, 0, 0.5f, 1));
  auto* rect = label->GetObject().GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(rect->SizeDelta(), engine::Vec2(1540, 39));
  // The pivot at x 0 and y 1 is the rectangle's top-left corner, so a change in size leaves that
  // corner in place.
  EXPECT_EQ(rect->Pivot(), engine::Vec2(0, 1));

  display->SetEnabled(false);
  EXPECT_FALSE(label->GetObject().ActiveInHierarchy()) << "hidden with the component";
  display->SetEnabled(true);
  EXPECT_TRUE(label->GetObject().ActiveInHierarchy());
  // Taken before the destruction because the plain pointer would dangle afterwards, whereas the
  // reference turns empty and can still be tested.
  engine::Ref<engine::ui::Text> labelRef = label;
  e.Destroy(&display->GetObject());
  e.StepFrames(2);
  EXPECT_FALSE(labelRef) << "and gone with it";
}

TEST(ToolkitAutoScaleZefko, PulsesToTheTargetAndBackWithoutEnd) {
  Engine e;
  auto* pulse = e.CreateObject("pulse")->AddComponent<AutoScaleZefko>();
  // With a linear ease the scale follows time evenly, so a quarter of a second into a half-second
  // rise is exactly halfway.
  pulse->ease = engine::Ease::Linear;
  pulse->time = 0.5f;
  pulse->targetScale = {2, 2, 2};
  engine::Transform& t = pulse->GetTransform();
  e.StepSeconds(0.5f + 1.0f / 60);  // the frame it starts in, then half a second
  // At 60 frames a second one frame moves the scale by about 0.033, so the tolerance of 0.05
  // allows for being one frame off.
  EXPECT_NEAR(t.LocalScale().x, 2, 0.05f);
  e.StepSeconds(0.5f);
  EXPECT_NEAR(t.LocalScale().x, 1, 0.05f);
  // The three steps add up to 3.25 s after the start. A full pulse takes 1 s, so three are
  // complete and the fourth is 0.25 s into its rise, which gives 1.5.
  e.StepSeconds(2.25f);
  EXPECT_NEAR(t.LocalScale().x, 1.5f, 0.05f) << "still going, halfway up";
}

}  // namespace
