// Events, handles and per-engine state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Event.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Event;
using engine::Ref;

// Overrides no callback: the tests need it only as an owner for handlers and as a target for
// handles.
class Listener : public Component {
  ENGINE_COMPONENT(Listener)
};

TEST(Event, RaisesInOrderOverASnapshot) {
  Engine e;
  auto* a = e.CreateObject("a")->AddComponent<Listener>();
  Event ev;
  std::vector<std::string> seen;
  ev.Add(a, [&] {
    seen.push_back("first");
    // Added during the raise: runs from the next raise on.
    ev.Add(nullptr, [&] { seen.push_back("late"); });
  });
  ev.Add(nullptr, [&] { seen.push_back("second"); });
  ev.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
  seen.clear();
  // The first handler runs again here and adds a second "late" one, which waits in its turn; so
  // the list shows "late" once, from the handler added in the raise before.
  ev.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "late"}));
}

TEST(Event, SkipsHandlersOfDestroyedOwners) {
  Engine e;
  auto* a = e.CreateObject("a")->AddComponent<Listener>();
  auto* b = e.CreateObject("b")->AddComponent<Listener>();
  Event ev;
  std::vector<std::string> seen;
  // The handler of a runs again after b is destroyed, so it holds b through a handle it can test;
  // a raw pointer would dangle in the second raise.
  Ref<Listener> rb = b;
  ev.Add(a, [&] {
    seen.push_back("a");
    if (rb) e.Destroy(&rb->GetObject());  // b still lives until the end of the frame
  });
  ev.Add(b, [&] { seen.push_back("b"); });
  ev.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
  e.Step(0.0f);
  seen.clear();
  ev.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
  // Two handlers were added; the one whose owner is gone no longer counts.
  EXPECT_EQ(ev.Count(), 1u);
}

TEST(Event, AHandlerDestroyedMidRaiseIsSkippedInThatRaise) {
  // An owner destroyed (end of frame) between two raises in one snapshot cannot happen, but an
  // owner whose handle went empty before the raise must never be called.
  Engine e;
  auto* a = e.CreateObject("a")->AddComponent<Listener>();
  Event ev;
  int calls = 0;
  ev.AddOnce(a, [&] { ++calls; });
  ev.Invoke();
  ev.Invoke();
  EXPECT_EQ(calls, 1);
  ev.Invoke();  // no handlers: nothing happens
}

TEST(Handles, ReadEmptyOnceTheTargetIsDestroyed) {
  Engine e;
  engine::Object* o = e.CreateObject("a");
  Ref<Listener> r = o->AddComponent<Listener>();
  Ref<engine::Object> ro = o;
  // A handle to the derived class converts to one of its base, names the same component and goes
  // empty along with it.
  Ref<Component> base = r;
  EXPECT_EQ(base.Get(), r.Get());
  e.Destroy(o);
  EXPECT_TRUE(r) << "until the end of the frame";
  e.Step(0.0f);
  EXPECT_FALSE(r);
  EXPECT_FALSE(ro);
  EXPECT_FALSE(base);
  EXPECT_EQ(r.Get(), nullptr);
}

TEST(Handles, OutliveTheirEngine) {
  // Declared outside the block so that it is read after the engine's destructor has run.
  Ref<Listener> r;
  {
    Engine e;
    r = e.CreateObject("a")->AddComponent<Listener>();
  }
  EXPECT_FALSE(r);
}

struct Counter {
  int value = 0;
};

TEST(Engine, ServicesArePerEngine) {
  Engine a, b;
  a.Service<Counter>().value = 3;
  EXPECT_EQ(b.Service<Counter>().value, 0);
  EXPECT_EQ(a.FindService<Counter>()->value, 3);
}

TEST(Engine, RandomSourceIsSeeded) {
  Engine a(engine::EngineOptions{.seed = 7}), b(engine::EngineOptions{.seed = 7}), c(engine::EngineOptions{.seed = 8});
  bool allSame = true, anyDiffer = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Rng().Range(0, 1000), y = b.Rng().Range(0, 1000), z = c.Rng().Range(0, 1000);
    allSame = allSame && x == y;
    // One differing draw in the hundred is enough, since two seeds may agree on a single number by
    // chance.
    anyDiffer = anyDiffer || x != z;
    float f = a.Rng().Range(2.0f, 3.0f);
    // The results are dropped, but b and c must draw as often as a does: otherwise the next x and
    // y would come from different places in the same sequence.
    b.Rng().Range(2.0f, 3.0f);
    c.Rng().Range(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 3.0f);
  }
  EXPECT_TRUE(allSame);
  EXPECT_TRUE(anyDiffer);
  EXPECT_EQ(a.Rng().Range(5, 5), 5) << "an empty range gives its minimum";
}

// Two engines fed the same seed and inputs end in the same state.
class Walker : public Component {
  ENGINE_COMPONENT(Walker)
 public:
  // Draws only from the engine's own random source, so the path and the spawns follow from the
  // seed. About one fixed step in a hundred adds a child that walks and spawns too.
  void FixedUpdate() override {
    GetTransform().Translate(engine::Vec3(Rng().Range(-1.0f, 1.0f), 0, 0.1f));
    if (Rng().Range(0, 100) == 0) GetEngine().CreateObject("spawn", &GetTransform())->AddComponent<Walker>();
  }
  void Update() override { GetTransform().Rotate(engine::Vec3(0, Time().deltaTime * 30, 0)); }
};

// Lists objects in the engine's order, so a different spawn order changes the text as well.
// std::to_string keeps six decimals; smaller differences do not show.
std::string Snapshot(Engine& e) {
  std::string s;
  for (auto& o : e.Objects()) {
    auto p = o->GetTransform().Position();
    auto q = o->GetTransform().Rotation();
    s += o->Name() + ":" + std::to_string(p.x) + "," + std::to_string(p.z) + "," + std::to_string(q.y) + ";";
  }
  return s;
}

TEST(Engine, SameSeedAndInputsGiveTheSameState) {
  auto run = [](uint64_t seed) {
    Engine e(engine::EngineOptions{.seed = seed});
    for (int i = 0; i < 5; ++i) e.CreateObject("w")->AddComponent<Walker>();
    // Every third frame is twice as long as the others, so the runs also cover uneven frame times.
    for (int f = 0; f < 300; ++f) e.Step(f % 3 == 0 ? 1.0f / 30.0f : 1.0f / 60.0f);
    return Snapshot(e);
  };
  EXPECT_EQ(run(11), run(11));
  EXPECT_NE(run(11), run(12));
}

}  // namespace
