// The lifecycle contract of engine/Component.h and the frame order of engine/Engine.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Object;

/// Records every callback into a shared journal as "name:Callback".
class Recorder : public Component {
  ENGINE_COMPONENT(Recorder)
 public:
  // The journal is borrowed and written to until OnDestroy, so each test declares it before its
  // Engine: locals are destroyed in reverse order.
  Recorder(std::vector<std::string>* journal, std::string name, int order = 0)
      : journal_(journal), name_(std::move(name)), order_(order) {}
  // Taken from the instance, so this one class can stand at several places in the update order.
  int ExecutionOrder() const override { return order_; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  // Notes itself before running the hook, so whatever the hook sets off lands after "Start" in the
  // journal.
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // Either may stay empty and is tested before the call. Tests set them after AddComponent has
  // returned, which is early enough because Start and Update wait for a Step.
  std::function<void(Recorder&)> onStart, onUpdate;

 private:
  void Note(const char* what) { journal_->push_back(name_ + ":" + what); }
  std::vector<std::string>* journal_;
  std::string name_;
  int order_;
};

// Matches at position 0 only. Callers pass the colon too: "c:" picks "c:Start" but not
// "child:Start".
std::vector<std::string> Only(const std::vector<std::string>& j, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& s : j) {
    if (s.rfind(prefix, 0) == 0) out.push_back(s);
  }
  return out;
}

TEST(Lifecycle, FirstFrameRunsCallbacksInFrameOrder) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still reports
  Engine e;
  e.CreateObject("a")->AddComponent<Recorder>(&j, "a");
  // Both have run by the time AddComponent returns, with no Step yet.
  EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  j.clear();
  e.Step(0.02f);  // exactly one fixed step
  // Start comes before the first update of any kind, the fixed step's included.
  EXPECT_EQ(j, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, UpdateOrderIsTypeOrderThenCreationOrder) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still reports
  Engine e;
  // Created in another order than the expected one: 10 comes first and must update last, -5 comes
  // second and must update first. The two with order 0 show that ties fall back to creation order.
  e.CreateObject("x")->AddComponent<Recorder>(&j, "late", 10);
  e.CreateObject("x")->AddComponent<Recorder>(&j, "first", -5);
  e.CreateObject("x")->AddComponent<Recorder>(&j, "mid1", 0);
  e.CreateObject("x")->AddComponent<Recorder>(&j, "mid2", 0);
  // Takes the Start calls out of the way, so the journal cleared below holds one plain frame.
  e.Step(0.0f);
  j.clear();
  e.Step(0.0f);
  std::vector<std::string> updates;
  for (auto& s : j) {
    // The colon keeps LateUpdate out: "mid1:LateUpdate" does not end with ":Update".
    if (s.ends_with(":Update")) updates.push_back(s);
  }
  EXPECT_EQ(updates, (std::vector<std::string>{"first:Update", "mid1:Update", "mid2:Update", "late:Update"}));
}

TEST(Lifecycle, ComponentCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still reports
  Engine e;
  auto* spawner = e.CreateObject("s")->AddComponent<Recorder>(&j, "s");
  bool spawned = false;
  spawner->onUpdate = [&](Recorder& self) {
    // Without this the second Step would spawn another "c" and mix its entries with those of the
    // first.
    if (spawned) return;
    spawned = true;
    self.GetEngine().CreateObject("child")->AddComponent<Recorder>(&j, "c");
  };
  e.Step(0.0f);
  auto c = Only(j, "c:");
  // Woken at once; not updated in the frame it was made in.
  EXPECT_EQ(c, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  e.Step(0.0f);
  c = Only(j, "c:");
  // An ASSERT, because the lines below index entries 2 and 3 and would read past the end of a
  // shorter list.
  ASSERT_GE(c.size(), 4u);
  EXPECT_EQ(c[2], "c:Start");
  EXPECT_EQ(c[3], "c:Update");
}

TEST(Lifecycle, ComponentCreatedDuringStartStartsInTheSamePass) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still reports
  Engine e;
  auto* a = e.CreateObject("a")->AddComponent<Recorder>(&j, "a");
  // Unlike a component made during Update, b arrives before this frame's updates begin, so it gets
  // Start, Update and LateUpdate in the same Step.
  a->onStart = [&](Recorder& self) { self.GetObject().AddComponent<Recorder>(&j, "b"); };
  e.Step(0.0f);
  EXPECT_EQ(Only(j, "b:"), (std::vector<std::string>{"b:Awake", "b:OnEnable", "b:Start", "b:Update", "b:LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesWhenActivated) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still reports
  Engine e;
  Object* parent = e.CreateObject("p");
  // Switched off before the child exists, so adding the recorder below does not wake it.
  parent->SetActive(false);
  Object* child = e.CreateObject("c", &parent->GetTransform());
  child->AddComponent<Recorder>(&j, "c");
  e.Step(0.0f);
  EXPECT_TRUE(j.empty()) << "nothing runs below an inactive parent";
  parent->SetActive(true);
  // Activation wakes the child inside SetActive itself; only Start waits for the next Step.
  EXPECT_EQ(j, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  e.Step(0.0f);
  EXPECT_EQ(Only(j, "c:").at(2), "c:Start");
  j.clear();
  parent->SetActive(false);
  // A frame after the deactivation adds nothing: the journal holds OnDisable alone, with no update
  // and no OnDestroy.
  e.Step(0.0f);
  EXPECT_EQ(j, (std::vector<std::string>{"c:OnDisable"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still reports
  Engine e;
  auto* r = e.CreateObject("a")->AddComponent<Recorder>(&j, "a");
  r->SetEnabled(false);
  // Long enough for a fixed step, so the missing FixedUpdate shows that the disabled component was
  // passed over there too.
  e.Step(0.02f);
  EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:OnDisable"}));
  j.clear();
  r->SetEnabled(true);
  e.Step(0.0f);
  // Awake is not repeated on enabling, while Start, held back so far, comes now. No FixedUpdate
  // appears because the step has zero length.
  EXPECT_EQ(j, (std::vector<std::string>{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still reports
  Engine e;
  Object* o = e.CreateObject("a");
  Object* child = e.CreateObject("child", &o->GetTransform());
  auto* r = o->AddComponent<Recorder>(&j, "a");
  child->AddComponent<Recorder>(&j, "child");
  engine::Ref<Object> ro = o;
  engine::Ref<Object> rc = child;
  engine::Ref<Recorder> rr = r;
  e.Step(0.0f);
  j.clear();
  // Hung on after a first full frame, so Start is already over and the journal shows only the
  // frame of the destruction.
  r->onUpdate = [&](Recorder& self) {
    self.GetEngine().Destroy(&self.GetObject());
    // Still usable for the rest of the frame.
    EXPECT_TRUE(ro);
  };
  e.Step(0.0f);
  // Both objects finish the frame, LateUpdate included. Then the whole subtree gets OnDisable
  // before any of it gets OnDestroy, the parent ahead of the child each time.
  EXPECT_EQ(j, (std::vector<std::string>{"a:Update", "child:Update", "a:LateUpdate", "child:LateUpdate", "a:OnDisable",
                                         "child:OnDisable", "a:OnDestroy", "child:OnDestroy"}));
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rr);
  EXPECT_EQ(e.Objects().size(), 0u);
}

TEST(Lifecycle, DelayedDestroyFollowsScaledTime) {
  Engine e;
  engine::Ref<Object> o = e.CreateObject("a");
  // The 2 seconds at scale 0 count for nothing. At scale 1 the first 0.4 stays below the delay of
  // 0.5, and the next 0.2 brings the total to 0.6, past it.
  e.Destroy(o.Get(), 0.5f);
  e.SetTimeScale(0);
  e.StepSeconds(2.0f);
  EXPECT_TRUE(o) << "time scale 0 holds a timed destroy";
  e.SetTimeScale(1);
  e.StepSeconds(0.4f);
  EXPECT_TRUE(o);
  e.StepSeconds(0.2f);
  EXPECT_FALSE(o);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still reports
  Engine e;
  Object* o = e.CreateObject("a");
  auto* r = o->AddComponent<Recorder>(&j, "a");
  // Lookups stop finding the component at once, but the object's own component list is checked
  // only after the Step that carries out the destruction.
  e.Destroy(r);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr) << "a queued component no longer shows up";
  e.Step(0.0f);
  EXPECT_TRUE(o->IsAlive());
  EXPECT_TRUE(o->Components().empty());
}

class Chain : public Component {
  ENGINE_COMPONENT(Chain)
 public:
  engine::Ref<Object> next;
  // Runs while the engine is already destroying, so this request joins a destruction under way.
  void OnDestroy() override { GetEngine().Destroy(next.Get()); }
};

TEST(Lifecycle, OnDestroyMayDestroyMore) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still reports
  Engine e;
  // Not a child of first, so only the Chain can bring it down; the single Step below must
  // therefore handle a request made during its own flush.
  engine::Ref<Object> second = e.CreateObject("second");
  second->AddComponent<Recorder>(&j, "second");
  Object* first = e.CreateObject("first");
  first->AddComponent<Chain>()->next = second;
  e.Destroy(first);
  e.Step(0.0f);
  EXPECT_FALSE(second);
  EXPECT_EQ(Only(j, "second:").back(), "second:OnDestroy");
}

TEST(Lifecycle, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still reports
  Engine e;
  e.CreateObject("a")->AddComponent<Recorder>(&j, "a");
  Object* off = e.CreateObject("b");
  off->AddComponent<Recorder>(&j, "b");
  // Turned off after it woke: the search goes by the present state, not by whether the component
  // has ever run.
  off->SetActive(false);
  EXPECT_EQ(e.FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(e.FindObjectsOfType<Recorder>(true).size(), 2u);
  e.Destroy(off);
  EXPECT_EQ(e.FindObjectsOfType<Recorder>(true).size(), 1u) << "queued for destruction counts as gone";
}

struct PauseRec : Component {
  ENGINE_COMPONENT(PauseRec)
 public:
  // Kept in the component rather than in an outside journal, so it has to be read while the engine
  // is alive.
  std::vector<std::string> seen;
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST(Lifecycle, PauseAndQuitReachEveryComponent) {
  Engine e;
  auto* p = e.CreateObject("a")->AddComponent<PauseRec>();
  e.ApplicationPause(true);
  e.ApplicationPause(false);
  e.ApplicationQuit();
  e.ApplicationQuit();  // once only
  EXPECT_EQ(p->seen, (std::vector<std::string>{"pause", "resume", "quit"}));
}

}  // namespace
