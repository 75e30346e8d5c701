// Scene loads: at the end of the frame, keep-alive objects survive, background loads wait for
// their release, reloads give fresh objects, and a scene that cannot load changes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "ContentTestTypes.h"
#include "engine/content/SceneManager.h"

namespace {

using namespace content_test;
using engine::Engine;
using engine::Object;
using engine::Ref;
using engine::SceneManager;

/// Runs a hook in Update, notes LateUpdate, and awaits operations in a routine.
class Driver : public engine::Component {
  ENGINE_COMPONENT(Driver)
 public:
  // Either hook may stay empty. The checks below matter because calling an empty std::function
  // throws.
  std::function<void()> onUpdate, onLateUpdate;
  bool awaited = false;
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
  // The operation is taken by value so that the coroutine frame owns its handle while the routine
  // is suspended. The flag is set only once the wait has finished.
  engine::Routine Await(engine::AsyncOp op) {
    engine::WaitFor wait(std::move(op));
    co_await wait;
    awaited = true;
  }
};

/// A per-engine service that hooks itself into the frame when first used.
class FrameCounter : public engine::System {
 public:
  // Joins the engine's systems on construction and leaves them on destruction, so the engine must
  // outlive this object.
  explicit FrameCounter(Engine& e, int order = -5) : e_(e) { e_.AddSystem(this, order); }
  ~FrameCounter() override { e_.RemoveSystem(this); }
  void EndOfFrame() override { ++frames; }
  int frames = 0;

 private:
  Engine& e_;
};

/// Starts the FrameCounter service (and more systems after it) when it wakes.
class ServiceStarter : public engine::Component {
  ENGINE_COMPONENT(ServiceStarter)
 public:
  void Awake() override { GetEngine().Service<FrameCounter>(); }
};

// Starts with no scene loaded. The engine is declared before the reference because members
// initialise in declaration order and the reference comes from the engine.
class Scenes : public ::testing::Test {
 protected:
  Scenes() : e(OptionsFor(FixtureDir("good"))), scenes(e.Service<SceneManager>()) {
    e.Log().SetCapture(true);
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    RegisterTestTypes(e);
  }
  // Requests a scene and runs the one frame that applies it. A failed ASSERT here leaves only this
  // helper, and the calling test carries on.
  void Load(const char* name) {
    ASSERT_TRUE(scenes.LoadScene(name));
    e.Step(0.02f);
    ASSERT_EQ(scenes.ActiveSceneName(), name);
  }
  std::vector<std::string>& Lines() { return e.Service<Journal>().lines; }
  Engine e;
  SceneManager& scenes;
};

TEST_F(Scenes, TheListComesFromTheIndexFile) {
  EXPECT_EQ(scenes.SceneNames(), (std::vector<std::string>{"Start", "Level", "Fields"}));
  // A scene's index is its place in the list, so Start is 0, Level 1 and Fields 2. The value -1
  // stands both for an unlisted name and for no active scene.
  EXPECT_EQ(scenes.SceneIndex("Level"), 1);
  EXPECT_EQ(scenes.SceneIndex("Chest"), -1);
  EXPECT_EQ(scenes.ActiveSceneIndex(), -1);
  EXPECT_FALSE(scenes.LoadScene("Chest"));
  // One past the last valid index, 2. Unlisted scenes are refused at the request, before any frame
  // runs.
  EXPECT_FALSE(scenes.LoadScene(3));
  EXPECT_TRUE(e.Log().Contains("Chest", engine::LogLevel::Error));
}

TEST_F(Scenes, ALoadTakesEffectAtTheEndOfTheFrame) {
  Load("Start");
  EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
  Ref<Object> boot = e.FindObject("Boot");
  ASSERT_TRUE(boot);
  Object* caller = e.CreateObject("Caller");  // made from code: joins the active scene
  auto* driver = caller->AddComponent<Driver>();
  bool requested = false, lateAfterRequest = false;
  // Copies the request flag in LateUpdate, so it turns true only if LateUpdate still runs after
  // the Update that asked for the load.
  driver->onLateUpdate = [&] { lateAfterRequest = requested; };
  driver->onUpdate = [&] {
    if (requested) return;
    requested = true;
    scenes.LoadScene(1);
    EXPECT_TRUE(boot) << "nothing changes inside the frame";
  };
  // Taken while the driver is alive. After the load the handle reads empty, where the raw pointer
  // would dangle.
  Ref<Driver> handle = driver;
  e.Step(0.02f);  // Start
  e.Step(0.02f);  // Update requests, LateUpdate still runs, then the load
  EXPECT_TRUE(lateAfterRequest) << "the frame ran to its end first";
  EXPECT_FALSE(handle) << "the caller belonged to the old scene";
  EXPECT_FALSE(boot);
  EXPECT_EQ(scenes.ActiveSceneName(), "Level");
  EXPECT_NE(e.FindObject("Level"), nullptr);
  EXPECT_EQ(e.FindObject("Level")->Scene(), 1);
}

TEST_F(Scenes, TheOldSceneIsDestroyedBeforeTheNewOneWakes) {
  Load("Start");
  // Drops the lines written while Start loaded, so that only the change of scene is compared.
  Lines().clear();
  Load("Level");
  // Both OnDestroy lines come before the first Awake, so no object of the new scene wakes beside
  // one of the old. Within the new scene a parent precedes its child, and each Awake is followed
  // directly by the same object's OnEnable.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Boot:OnDestroy:1", "Keeper:OnDestroy:2", "Level:Awake:10", "Level:OnEnable:10",
                                               "Crate1:Awake:5", "Crate1:OnEnable:5", "Lid:Awake:6", "Lid:OnEnable:6"}));
}

TEST_F(Scenes, KeepAliveObjectsSurviveAndCodeMadeObjectsDoNot) {
  Load("Start");
  Object* keeper = e.FindObject("Keeper");
  Ref<Object> keptChild = e.CreateObject("KeptChild", &keeper->GetTransform());
  keptChild->SetKeepAlive(true);  // marks the root
  Ref<Object> made = e.CreateObject("Made");
  e.Step(0.02f);
  // An object made from code took the index of the active scene, Start, which is why it goes away
  // with that scene below.
  EXPECT_EQ(made->Scene(), 0);
  Ref<Object> boot = e.FindObject("Boot");
  Load("Level");
  EXPECT_TRUE(keptChild);
  // The same pointer as before, so Keeper was carried over and not built again.
  EXPECT_EQ(e.FindObject("Keeper"), keeper);
  EXPECT_FALSE(boot);
  EXPECT_FALSE(made);
}

TEST_F(Scenes, AReloadGivesFreshObjectsAndOldHandlesReadEmpty) {
  Load("Level");
  Ref<Object> old = e.FindObject("Level");
  Ref<TestLink> oldLink = old->GetComponent<TestLink>();
  ASSERT_TRUE(scenes.ReloadActiveScene());
  e.Step(0.02f);
  // The handle is bound to the instance, not to the name: it is empty although a new "Level"
  // exists.
  EXPECT_FALSE(old);
  EXPECT_FALSE(oldLink);
  Object* fresh = e.FindObject("Level");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetComponent<TestLink>()->value, 10);
  EXPECT_EQ(scenes.ActiveSceneName(), "Level");
  // Level, Crate1 and Lid carry one link each.
  EXPECT_EQ(e.FindObjectsOfType<TestLink>().size(), 3u) << "one level's worth, not two";
}

TEST_F(Scenes, ABackgroundLoadWaitsForItsReleaseAndWakesItsWaiter) {
  Load("Start");
  Object* keeper = e.FindObject("Keeper");
  // The driver sits on Keeper, which has to outlive the scene change for its routine to be resumed
  // afterwards.
  keeper->SetKeepAlive(true);
  auto* driver = keeper->AddComponent<Driver>();
  engine::AsyncOp op = scenes.LoadSceneAsync("Level");
  // Set before any frame runs, so the load cannot be applied before the test releases it.
  op->allowSceneActivation = false;
  driver->StartRoutine(driver->Await(op));
  e.StepFrames(5, 0.02f);
  EXPECT_FALSE(op->isDone);
  // A held load stops at 0.9. The value 1.0 is reached only when the scene has been applied.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_EQ(scenes.ActiveSceneName(), "Start");
  EXPECT_FALSE(driver->awaited);

  op->allowSceneActivation = true;
  e.Step(0.02f);  // applies at this frame's end
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(scenes.ActiveSceneName(), "Level");
  EXPECT_EQ(e.FindObject("Boot"), nullptr);
  e.Step(0.02f);  // the routine pass of the next frame
  EXPECT_TRUE(driver->awaited);
}

TEST_F(Scenes, ALaterLoadSupersedesAHeldOne) {
  Load("Start");
  engine::AsyncOp held = scenes.LoadSceneAsync("Fields");
  held->allowSceneActivation = false;
  e.Step(0.02f);
  scenes.LoadScene("Level");
  e.Step(0.02f);
  EXPECT_EQ(scenes.ActiveSceneName(), "Level");
  // Being done does not mean being loaded. A superseded operation ends with its progress below 1,
  // and that is how a waiter can tell the two apart.
  EXPECT_TRUE(held->isDone) << "nothing waits forever on a superseded load";
  EXPECT_LT(held->progress, 1.0f);
  held->allowSceneActivation = true;
  e.StepFrames(2, 0.02f);
  EXPECT_EQ(scenes.ActiveSceneName(), "Level") << "a late release brings nothing back";
}

TEST(SceneLoads, MayStartServicesThatHookIntoTheFrame) {
  // The scene wakes inside the end-of-frame pass of the systems; one that joins the frame
  // then must not disturb that pass.
  TempContent dir;
  dir.Write("scenes/index.json", R"({"scenes": ["A"]})");
  dir.Write("scenes/A.json", R"({"objects": [{"name": "S", "components": [{"type": "ServiceStarter"}]}]})");
  Engine e(OptionsFor(dir.Dir()));
  // The scene file names this type as text, so it is registered before the load is applied in the
  // first step.
  e.Service<engine::ComponentRegistry>().Register<ServiceStarter>();
  e.Service<SceneManager>().LoadScene("A");
  // Declared after the engine, so it is destroyed first and can still remove itself from the
  // systems.
  FrameCounter last(e, 5000);  // runs after the scene manager in the same pass
  e.Step(0.02f);
  ASSERT_NE(e.FindService<FrameCounter>(), nullptr);
  // The service joins with an order ahead of this one in the middle of the pass. Exactly one call
  // shows that this system was neither skipped nor run twice.
  EXPECT_EQ(last.frames, 1);
  e.Step(0.02f);
  EXPECT_EQ(last.frames, 2);
  EXPECT_EQ(e.FindService<FrameCounter>()->frames, 1) << "a system joins from the next pass on";
}

TEST(ScenesThatFail, LeaveTheCurrentSceneInPlace) {
  TempContent dir;
  // The index lists all four names, so each request is accepted and the failure comes only when
  // the file is needed. Broken is cut off in the middle of its JSON, Missing has no file, and
  // Shapeless is valid JSON without an "objects" list.
  dir.Write("scenes/index.json", R"({"scenes": ["A", "Broken", "Missing", "Shapeless"]})");
  dir.Write("scenes/A.json", R"({"objects": [{"name": "InA"}]})");
  dir.Write("scenes/Broken.json", R"({"objects": [)");
  dir.Write("scenes/Shapeless.json", R"({"things": []})");
  Engine e(OptionsFor(dir.Dir()));
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  auto& scenes = e.Service<SceneManager>();
  scenes.LoadScene("A");
  e.Step(0.02f);
  Ref<Object> inA = e.FindObject("InA");
  ASSERT_TRUE(inA);
  for (const char* name : {"Broken", "Missing", "Shapeless"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(scenes.LoadScene(name));
    e.Step(0.02f);
    // A handle to the original instance: the old scene was left alone, not destroyed and loaded
    // again.
    EXPECT_TRUE(inA);
    EXPECT_EQ(scenes.ActiveSceneName(), "A");
    EXPECT_FALSE(scenes.LastLoadReport().loaded);
    EXPECT_TRUE(e.Log().Contains(std::string("scenes/") + name + ".json", engine::LogLevel::Error));
  }
  engine::AsyncOp op = scenes.LoadSceneAsync("Missing");
  e.Step(0.02f);
  EXPECT_TRUE(op->isDone);
  // As with a superseded load, done with progress below 1 means that no scene was applied.
  EXPECT_LT(op->progress, 1.0f);
  EXPECT_TRUE(inA);
  // An unlisted name gives an operation that is already done, with no frame in between, so a
  // waiter does not hang on it.
  EXPECT_TRUE(scenes.LoadSceneAsync("Nowhere")->isDone);
}

TEST(ScenesThatFail, NoSceneListMeansNoScenes) {
  TempContent dir;
  Engine e(OptionsFor(dir.Dir()));
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  auto& scenes = e.Service<SceneManager>();
  EXPECT_TRUE(scenes.SceneNames().empty());
  EXPECT_FALSE(scenes.LoadScene(0));
  // With no active scene there is nothing to reload, and the call reports this by returning false.
  EXPECT_FALSE(scenes.ReloadActiveScene());
  EXPECT_TRUE(e.Log().Contains("scenes/index.json", engine::LogLevel::Error));
}

}  // namespace
