// The end-of-frame destruction when its own callbacks change what is being destroyed: objects
// made under a dying object, children moved in or out, components added to a dying object, and
// the engine's teardown (the rules are in engine/Component.h). Run under the sanitizers these
// catch any pointer the flush leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Object;
using engine::Ref;
using engine::Transform;
using engine::Vec3;
using Journal = std::vector<std::string>;

/// Notes its callbacks as "name:Callback" and runs what a test hangs on OnDisable or OnDestroy.
class Hook : public Component {
  ENGINE_COMPONENT(Hook)
 public:
  Hook(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override {
    Note("OnDisable");
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }
  std::function<void(Hook&)> onDisable, onDestroy;

 private:
  void Note(const char* what) { journal_->push_back(name_ + ":" + what); }
  Journal* journal_;
  std::string name_;
};

Journal Only(const Journal& j, const std::string& name) {
  Journal out;
  for (const auto& s : j) {
    if (s.rfind(name + ":", 0) == 0) out.push_back(s);
  }
  return out;
}

const Journal kWholeLife{"Awake", "OnEnable", "OnDisable", "OnDestroy"};

Journal Prefixed(const std::string& name, const Journal& calls) {
  Journal out;
  for (const auto& c : calls) out.push_back(name + ":" + c);
  return out;
}

enum class When { OnDisable, OnDestroy };
const char* Name(When w) { return w == When::OnDisable ? "OnDisable" : "OnDestroy"; }
void PrintTo(When w, std::ostream* os) { *os << Name(w); }

void HangOn(Hook& h, When when, std::function<void(Hook&)> action) {
  (when == When::OnDisable ? h.onDisable : h.onDestroy) = std::move(action);
}

class DestroyFlush : public ::testing::TestWithParam<When> {
 protected:
  DestroyFlush() {
    e.Log().SetCapture(true);
    e.Log().SetStderrLevel(engine::LogLevel::Off);
  }
  Journal j;  // outlives the engine, whose teardown still reports
  Engine e;
};

// An object made under the dying object from its own callback (debris left where it was) is
// destroyed with it, with every callback of its own, and leaves nothing for physics to walk.
TEST_P(DestroyFlush, ObjectMadeUnderADyingObjectDiesWithIt) {
  Object* p = e.CreateObject("p");
  p->GetTransform().SetPosition({3, 0, 0});
  Ref<Object> spawned;
  HangOn(*p->AddComponent<Hook>(&j, "p"), GetParam(), [&](Hook& self) {
    Object* s = self.GetEngine().CreateObject("spawned", &self.GetTransform());
    s->AddComponent<Hook>(&j, "spawned");
    s->AddComponent<engine::SphereCollider>();
    spawned = s;
  });
  e.Step(0.02f);
  e.Destroy(p);
  e.Step(0.02f);

  EXPECT_FALSE(spawned);
  EXPECT_EQ(Only(j, "spawned"), Prefixed("spawned", kWholeLife));
  EXPECT_TRUE(e.Objects().empty());
  EXPECT_EQ(e.Service<engine::PhysicsWorld>().ColliderCount(), 0);
  e.Step(0.02f);  // a physics step over whatever is left
}

// Each row moves an object across the edge of the dying subtree from one callback. The flush
// reaches a child only after its parent's OnDisable: what leaves before then survives; what
// it has reached dies wherever it went, and what comes in dies with callbacks.
struct MoveCase {
  const char* name;
  const char* hookOn;  // "p" (the destroyed object), "c" (its child)
  When when;
  bool adopt;          // true: a live outsider moves in under p; false: c moves out to the keeper
  bool moverSurvives;
};

class DestroyFlushMoves : public ::testing::TestWithParam<MoveCase> {
 protected:
  DestroyFlushMoves() {
    e.Log().SetCapture(true);
    e.Log().SetStderrLevel(engine::LogLevel::Off);
  }
  Journal j;
  Engine e;
};

TEST_P(DestroyFlushMoves, WhatLeavesBeforeTheFlushReachesItSurvives) {
  const MoveCase& mc = GetParam();
  Object* p = e.CreateObject("p");
  Object* c = e.CreateObject("c", &p->GetTransform());
  c->GetTransform().SetLocalPosition({0, 1, 0});
  Object* keeper = e.CreateObject("keeper");
  Object* outsider = e.CreateObject("outsider");
  Hook* hp = p->AddComponent<Hook>(&j, "p");
  Hook* hc = c->AddComponent<Hook>(&j, "c");
  outsider->AddComponent<Hook>(&j, "outsider");
  Object* mover = mc.adopt ? outsider : c;
  Transform* to = mc.adopt ? &p->GetTransform() : &keeper->GetTransform();
  HangOn(std::string(mc.hookOn) == "p" ? *hp : *hc, mc.when, [&, mover, to](Hook&) { mover->GetTransform().SetParent(to, false); });
  Ref<Object> moverRef = mover;
  e.Step(0.0f);
  e.Destroy(p);
  e.Step(0.0f);

  ASSERT_EQ(static_cast<bool>(moverRef), mc.moverSurvives);
  const std::string moverName = mc.adopt ? "outsider" : "c";
  if (mc.moverSurvives) {
    EXPECT_EQ(Only(j, moverName), Prefixed(moverName, {"Awake", "OnEnable"})) << "a survivor is left alone";
    EXPECT_EQ(keeper->GetTransform().ChildCount(), 1);
    EXPECT_EQ(mover->GetTransform().Parent(), &keeper->GetTransform());
    EXPECT_FALSE(mover->DestroyQueued());
    EXPECT_NE(mover->GetComponent<Hook>(), nullptr);
    keeper->GetTransform().SetLocalPosition({5, 0, 0});  // walks the keeper's children
    EXPECT_EQ(mover->GetTransform().Position(), (Vec3{5, 1, 0}));
  } else {
    EXPECT_EQ(Only(j, moverName), Prefixed(moverName, kWholeLife));
    EXPECT_EQ(keeper->GetTransform().ChildCount(), 0) << "the keeper lists no destroyed child";
    keeper->GetTransform().SetLocalPosition({5, 0, 0});
  }
  EXPECT_TRUE(keeper->IsAlive());
}

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(
    Rows, DestroyFlushMoves,
    ::testing::Values(MoveCase{"ChildHandedOnInParentOnDisable", "p", When::OnDisable, false, true},
                      MoveCase{"ChildHandedOnInParentOnDestroy", "p", When::OnDestroy, false, false},
                      MoveCase{"ChildLeavesInItsOwnOnDisable", "c", When::OnDisable, false, false},
                      MoveCase{"OutsiderAdoptedInParentOnDisable", "p", When::OnDisable, true, false},
                      MoveCase{"OutsiderAdoptedInParentOnDestroy", "p", When::OnDestroy, true, false},
                      MoveCase{"OutsiderAdoptedInChildOnDestroy", "c", When::OnDestroy, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

// A component added to the dying object wakes as usual and goes with it, OnDisable included,
// so nothing it registered on waking (camera, step listener, audio source) outlives it.
TEST_P(DestroyFlush, ComponentAddedToADyingObjectGetsItsWholeLifecycle) {
  Object* p = e.CreateObject("p");
  p->SetTag(engine::Camera::kMainCameraTag);
  HangOn(*p->AddComponent<Hook>(&j, "p"), GetParam(), [&](Hook& self) {
    Object& o = self.GetObject();
    o.AddComponent<Hook>(&j, "late");
    o.AddComponent<engine::Camera>();
    o.AddComponent<engine::RagdollPuppet>();
    o.AddComponent<engine::AudioSource>()->playOnAwake = false;
  });
  e.Step(0.02f);
  e.Destroy(p);
  e.Step(0.02f);

  EXPECT_EQ(Only(j, "late"), Prefixed("late", kWholeLife));
  EXPECT_EQ(engine::Camera::Main(e), nullptr);
  EXPECT_TRUE(engine::Camera::AllCameras(e).empty());
  EXPECT_EQ(e.Service<engine::AudioMixer>().SourceCount(), 0u);
  e.Step(0.02f);  // a physics step: no listener left over
}

INSTANTIATE_TEST_SUITE_P(Callbacks, DestroyFlush, ::testing::Values(When::OnDisable, When::OnDestroy),
                         [](const auto& row) { return std::string(Name(row.param)); });

/// Makes, from its OnDestroy, a child of its own object carrying another of itself, `depth` times
/// (forever when negative).
class Breeder : public Component {
  ENGINE_COMPONENT(Breeder)
 public:
  Breeder(Journal* j, int depth) : journal_(j), depth_(depth) {}
  void OnDisable() override { journal_->push_back("breeder:OnDisable"); }
  void OnDestroy() override {
    journal_->push_back("breeder:OnDestroy");
    if (depth_ == 0) return;
    Object* kid = GetEngine().CreateObject("kid", &GetTransform());
    kid->AddComponent<Breeder>(journal_, depth_ - 1);
  }

 private:
  Journal* journal_;
  int depth_;
};

TEST(DestroyFlushChains, EachGenerationMadeWhileDyingGetsItsCallbacks) {
  Journal j;
  Engine e;
  Object* p = e.CreateObject("p");
  p->AddComponent<Breeder>(&j, 3);
  e.Destroy(p);
  e.Step(0.0f);
  EXPECT_TRUE(e.Objects().empty());
  EXPECT_EQ(j, (Journal{"breeder:OnDisable", "breeder:OnDestroy", "breeder:OnDisable", "breeder:OnDestroy",
                        "breeder:OnDisable", "breeder:OnDestroy", "breeder:OnDisable", "breeder:OnDestroy"}));
}

TEST(DestroyFlushChains, AnEndlessChainIsCutWithAnError) {
  Journal j;
  Engine e;
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  Object* p = e.CreateObject("p");
  p->AddComponent<Breeder>(&j, -1);
  e.Destroy(p);
  e.Step(0.0f);
  EXPECT_TRUE(e.Objects().empty()) << "the cut frees every generation made so far";
  EXPECT_TRUE(e.Log().Contains("destroy", engine::LogLevel::Error));
  e.Step(0.0f);
}

// A later root of the same flush that still holds a raw pointer to an earlier, now destroyed,
// one: the destroyed object takes no child and no component.
TEST(DestroyFlushDestroyed, ADestroyedObjectTakesNoChildAndNoComponent) {
  Journal j;
  Engine e;
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  Object* first = e.CreateObject("first");
  first->SetTag(engine::Camera::kMainCameraTag);
  Object* second = e.CreateObject("second");
  Object* live = e.CreateObject("live");
  Ref<Object> made;
  bool moved = true;
  second->AddComponent<Hook>(&j, "second")->onDestroy = [&](Hook& self) {
    ASSERT_FALSE(first->IsAlive());
    Object* o = self.GetEngine().CreateObject("made", &first->GetTransform());
    EXPECT_EQ(o->GetTransform().Parent(), nullptr);
    o->AddComponent<Hook>(&j, "made");
    made = o;
    first->AddComponent<Hook>(&j, "added");
    first->AddComponent<engine::Camera>();
    moved = live->GetTransform().SetParent(&first->GetTransform());
  };
  e.Destroy(first);
  e.Destroy(second);
  e.Step(0.0f);

  EXPECT_FALSE(made) << "made under a destroyed object: destroyed with this flush";
  EXPECT_EQ(Only(j, "made"), Prefixed("made", kWholeLife));
  EXPECT_TRUE(Only(j, "added").empty()) << "a component added to a destroyed object never wakes";
  EXPECT_EQ(engine::Camera::Main(e), nullptr);
  EXPECT_FALSE(moved);
  EXPECT_TRUE(live->IsAlive());
  EXPECT_EQ(live->GetTransform().Parent(), nullptr);
  EXPECT_EQ(e.Objects().size(), 1u);
  EXPECT_TRUE(e.Log().Contains("destroyed", engine::LogLevel::Error));
}

/// Destroys `other` and asks for the flush when its routine frame goes (the owner's destroy).
struct FlushOnUnwind {
  Engine* engine;
  Ref<Object> other;
  ~FlushOnUnwind() {
    engine->Destroy(other.Get());
    engine->FlushDestroyQueue();
  }
};

engine::Routine UnwindsIntoAFlush(Engine* engine, Ref<Object> other) {
  FlushOnUnwind guard{engine, other};
  co_await engine::WaitSeconds(1000);
}

// The flush frees memory at its end; a nested one, from a routine frame ended by the destroy,
// would free what the outer one is still walking.
TEST(DestroyFlushDestroyed, AFlushAskedForDuringTheFlushWaitsForTheRunningOne) {
  Journal j;
  Engine e;
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  Object* p = e.CreateObject("p");
  e.CreateObject("c", &p->GetTransform())->AddComponent<Hook>(&j, "c");
  Ref<Object> other = e.CreateObject("other");
  other->AddComponent<Hook>(&j, "other");
  p->AddComponent<Hook>(&j, "p")->StartRoutine(UnwindsIntoAFlush(&e, other));
  p->AddComponent<Hook>(&j, "p2");
  e.Destroy(p);
  e.Step(0.0f);
  EXPECT_EQ(Only(j, "c"), Prefixed("c", kWholeLife));
  EXPECT_EQ(Only(j, "other"), Prefixed("other", kWholeLife));
  EXPECT_FALSE(other);
  EXPECT_TRUE(e.Objects().empty());
  EXPECT_TRUE(e.Log().Contains("FlushDestroyQueue", engine::LogLevel::Error));
}

// --- Teardown ---------------------------------------------------------------------------------

TEST(DestroyFlushTeardown, ObjectsMadeDuringTheTeardownGetTheirCallbacks) {
  Journal j;
  {
    Engine e;
    e.CreateObject("p")->AddComponent<Hook>(&j, "p")->onDestroy = [&](Hook& self) {
      Object* debris = self.GetEngine().CreateObject("debris");
      debris->AddComponent<Hook>(&j, "debris");
      debris->AddComponent<engine::AudioSource>()->playOnAwake = false;
      debris->AddComponent<engine::Camera>();
    };
    e.Step(0.0f);
  }
  EXPECT_EQ(Only(j, "debris"), Prefixed("debris", kWholeLife));
}

TEST(DestroyFlushTeardown, AnObjectThatAlwaysLeavesAReplacementDoesNotHoldTheTeardown) {
  Journal j;
  std::function<void(Hook&)> respawn = [&](Hook& self) {
    Object* next = self.GetEngine().CreateObject("again");
    next->AddComponent<engine::AudioSource>()->playOnAwake = false;
    next->AddComponent<Hook>(&j, "again")->onDestroy = respawn;
  };
  {
    Engine e;
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    e.CreateObject("p")->AddComponent<Hook>(&j, "p")->onDestroy = respawn;
  }
  EXPECT_FALSE(Only(j, "again").empty());
}

struct Probe {
  bool alive = true;
};

/// Reads a service when its routine frame is destroyed.
struct FrameGuard {
  Engine* engine;
  bool* sawService;
  ~FrameGuard() {
    const Probe* p = engine->FindService<Probe>();
    *sawService = p && p->alive;
  }
};

engine::Routine HoldsAGuard(Engine* engine, bool* sawService) {
  FrameGuard guard{engine, sawService};
  co_await engine::WaitSeconds(1000);
}

TEST(DestroyFlushTeardown, RoutineFramesGoBeforeTheServices) {
  bool sawService = false;
  {
    Engine e;
    e.Service<Probe>();
    e.Routines().Start(nullptr, HoldsAGuard(&e, &sawService));
    e.Step(0.0f);
  }
  EXPECT_TRUE(sawService);
}

// --- Lists of components -----------------------------------------------------------------
// A subclass that forgets its base OnDisable, or a source that joined the mixer before it woke,
// leaves its entry behind; the list must still never hand the freed component out.

class ForgetfulCamera : public engine::Camera {
 public:
  void OnDisable() override {}
};
class ForgetfulPuppet : public engine::RagdollPuppet {
 public:
  void OnDisable() override {}
};
class ForgetfulSource : public engine::AudioSource {
 public:
  void OnDisable() override {}
};

struct ListCase {
  const char* name;
  std::function<void(Engine&, Object&)> attach;  // onto `holder`, which is then destroyed
  std::function<void(Engine&)> check;
};

class ComponentLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(ComponentLists, LeaveNoEntryBehindWhenTheirComponentGoes) {
  Engine e;
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  Object* holder = e.CreateObject("holder");
  holder->SetTag(engine::Camera::kMainCameraTag);
  GetParam().attach(e, *holder);
  e.Step(0.02f);
  e.Destroy(holder);
  e.Step(0.02f);
  GetParam().check(e);
  e.Step(0.02f);
}

void NoCamera(Engine& e) {
  EXPECT_EQ(engine::Camera::Main(e), nullptr);
  EXPECT_TRUE(engine::Camera::AllCameras(e).empty());
}
void NoSource(Engine& e) { EXPECT_EQ(e.Service<engine::AudioMixer>().SourceCount(), 0u); }

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(
    Rows, ComponentLists,
    ::testing::Values(
        ListCase{"Camera", [](Engine&, Object& o) { o.AddComponent<ForgetfulCamera>(); }, NoCamera},
        ListCase{"StepListener", [](Engine&, Object& o) { o.AddComponent<ForgetfulPuppet>(); },
                 [](Engine& e) { e.Service<engine::PhysicsWorld>().PhysicsStep(0.02f); }},
        ListCase{"AudioSource", [](Engine&, Object& o) { o.AddComponent<ForgetfulSource>()->playOnAwake = false; }, NoSource},
        ListCase{"SourcePlayedBeforeItWoke",
                 [](Engine& e, Object&) {
                   // As a scene load does: the old scene is flushed inside the new one's scope.
                   Engine::ConstructionScope scope(e);
                   Object* o = e.CreateObject("early");
                   o->AddComponent<engine::AudioSource>()->Play();
                   e.Destroy(o);
                   e.FlushDestroyQueue();
                 },
                 NoSource}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
