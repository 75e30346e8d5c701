// Designer files parsed once for the run: every load still builds fresh objects from the file as
// it is now. A change made to what one load built never reaches the next, in this engine or
// another, and a file rewritten during the run (even to the same size) is what the next load
// reads, a broken rewrite included.
#include <gtest/gtest.h>

#include <memory>

#include "ContentTestTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"

namespace {

using namespace content_test;
using engine::Engine;
using engine::Object;

std::string Crate(int count, const char* label) {
  return R"({"name": "Crate", "components": [{"type": "TestProbe", "fields": {"count": )" + std::to_string(count) +
         R"(, "label": ")" + label + R"(", "numbers": [1, 2]}}]})";
}

std::string SceneOf(int count, const char* label) { return R"({"objects": [)" + Crate(count, label) + "]}"; }

class ContentReread : public ::testing::Test {
 protected:
  ContentReread() {
    dir.Write("scenes/index.json", R"({"scenes": ["Yard"]})");
    dir.Write("scenes/Yard.json", SceneOf(1, "one"));
    dir.Write("Resources/Props/Crate.json", Crate(1, "one"));
  }
  std::unique_ptr<Engine> NewEngine() const {
    auto e = std::make_unique<Engine>(OptionsFor(dir.Dir()));
    e->Log().SetCapture(true);
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    RegisterTestTypes(*e);
    return e;
  }
  static TestProbe* TemplateProbe(Engine& e) {
    Object* crate = e.Service<engine::Resources>().Load("Props/Crate");
    return crate ? crate->GetComponent<TestProbe>() : nullptr;
  }
  static TestProbe* SceneProbe(Engine& e) {
    Object* crate = e.FindObject("Crate");
    return crate ? crate->GetComponent<TestProbe>() : nullptr;
  }
  static void LoadYard(Engine& e) {
    ASSERT_TRUE(e.Service<engine::SceneManager>().LoadScene("Yard"));
    e.Step(0.02f);
  }
  TempContent dir;
};

TEST_F(ContentReread, ALoadAfterAnEarlierOneWasChangedMakesUntouchedObjects) {
  auto first = NewEngine();
  TestProbe* templ = TemplateProbe(*first);
  ASSERT_NE(templ, nullptr);
  templ->count = 9;
  templ->label = "changed";
  templ->numbers.push_back(3);
  templ->GetObject().SetName("Renamed");
  Object* copy = first->Service<engine::Resources>().Instantiate(&templ->GetObject());
  ASSERT_NE(copy, nullptr);
  LoadYard(*first);
  TestProbe* shown = SceneProbe(*first);
  ASSERT_NE(shown, nullptr);
  shown->count = 7;
  shown->label = "struck";
  shown->numbers.clear();

  auto second = NewEngine();
  TestProbe* fresh = TemplateProbe(*second);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, templ);
  EXPECT_EQ(fresh->count, 1);
  EXPECT_EQ(fresh->label, "one");
  EXPECT_EQ(fresh->numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(fresh->GetObject().Name(), "Crate");

  // The same scene again, in the engine that changed it and in another one.
  for (Engine* e : {first.get(), second.get()}) {
    LoadYard(*e);
    TestProbe* again = SceneProbe(*e);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->count, 1);
    EXPECT_EQ(again->label, "one");
    EXPECT_EQ(again->numbers, (std::vector<int>{1, 2}));
  }
}

TEST_F(ContentReread, AFileRewrittenDuringTheRunIsWhatTheNextLoadReads) {
  auto e = NewEngine();
  LoadYard(*e);
  ASSERT_NE(TemplateProbe(*e), nullptr);
  ASSERT_EQ(SceneProbe(*e)->label, "one");

  // Same length, same second: only the bytes tell the files apart.
  dir.Write("scenes/Yard.json", SceneOf(2, "two"));
  dir.Write("Resources/Props/Crate.json", Crate(2, "two"));
  LoadYard(*e);
  ASSERT_NE(SceneProbe(*e), nullptr);
  EXPECT_EQ(SceneProbe(*e)->label, "two") << "a reload reads the scene file as it is now";
  auto next = NewEngine();
  ASSERT_NE(TemplateProbe(*next), nullptr);
  EXPECT_EQ(TemplateProbe(*next)->label, "two");
  EXPECT_EQ(TemplateProbe(*next)->count, 2);

  // Back to the first bytes, then broken: neither is answered from an earlier read.
  dir.Write("Resources/Props/Crate.json", Crate(1, "one"));
  EXPECT_EQ(TemplateProbe(*NewEngine())->label, "one");
  dir.Write("Resources/Props/Crate.json", R"({"name": "Crate", )");
  dir.Write("scenes/Yard.json", R"({"objects": [)");
  auto broken = NewEngine();
  EXPECT_EQ(TemplateProbe(*broken), nullptr);
  LoadYard(*broken);
  EXPECT_EQ(broken->FindObject("Crate"), nullptr);
  EXPECT_FALSE(broken->Service<engine::SceneManager>().LastLoadReport().loaded);
}

}  // namespace
