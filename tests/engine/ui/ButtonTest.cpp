// Button clicks from the pointer, listeners added and removed by code, scene bindings, and
// pressing buttons by path.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace uitest;

// Two buttons side by side on a half-size screen: A left of centre, B right of it.
struct Scene {
  // Declared first because the members below are built from it in order. Moving it down would hand
  // them an engine that does not exist yet.
  Engine e;
  Object* canvas = MakeCanvas(e, "Canvas");
  // The anchors run from corner to corner with no extra size, so the panel covers the canvas and
  // the buttons are placed from its centre.
  Object* panel = MakeRect(e, "Panel", canvas, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}});
  Button* a = MakeButton(e, "A", panel, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {-200, 0}, {200, 200}});
  Button* b = MakeButton(e, "B", panel, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 0}, {200, 200}});
  // The listeners reach these counters through this, so a Scene must stay where it was built and
  // not be copied or moved.
  int clicksA = 0, clicksB = 0;
  // A spans 240 to 440 across and B 640 to 840, so x = 540 lies in the gap between them, and 1800
  // is also far from their height.
  const Vec2 onA = Px(540 - 200, 960), onB = Px(540 + 200, 960), outside = Px(540, 1800);

  Scene() {
    // Capture is needed by the tests that look for error messages afterwards.
    e.Log().SetCapture(true);
    a->AddListener(nullptr, [this] { ++clicksA; });
    b->AddListener(nullptr, [this] { ++clicksB; });
  }
  UiEventSystem& Ui() { return e.Service<UiEventSystem>(); }
  // The three flags are the press edge, the button being down, and the release edge. A press has
  // the first two, a hold only the second, a release only the third.
  void Press(Vec2 p) { Ui().ProcessPointer({p, true, true, false}); }
  void Hold(Vec2 p) { Ui().ProcessPointer({p, false, true, false}); }
  void Release(Vec2 p) { Ui().ProcessPointer({p, false, false, true}); }
};

// Inheriting the scene lets the short tests use its members directly. Table tests build a separate
// Scene for every row instead.
struct UiButton : ::testing::Test, Scene {};

TEST_F(UiButton, ClickNeedsPressAndReleaseOverTheSameInteractableButton) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> run;
    int wantA, wantB;
  };
  const Case cases[] = {
      {"press and release on A", [](Scene& t) { t.Press(t.onA); t.Release(t.onA); }, 1, 0},
      {"released outside", [](Scene& t) { t.Press(t.onA); t.Release(t.outside); }, 0, 0},
      {"pressed outside", [](Scene& t) { t.Press(t.outside); t.Release(t.onA); }, 0, 0},
      {"pressed A, released on B", [](Scene& t) { t.Press(t.onA); t.Release(t.onB); }, 0, 0},
      {"wandered off A and back",
       [](Scene& t) { t.Press(t.onA); t.Hold(t.outside); t.Hold(t.onA); t.Release(t.onA); }, 1, 0},
      {"A switched off while held",
       [](Scene& t) { t.Press(t.onA); t.a->SetInteractable(false); t.Release(t.onA); }, 0, 0},
      {"group switched off while held",
       [](Scene& t) {
         t.Press(t.onA);
         // The group is added only after the press, so the state at the time of release is what
         // must block the click.
         t.panel->AddComponent<CanvasGroup>()->SetInteractable(false);
         t.Release(t.onA);
       },
       0, 0},
      {"A hidden while held", [](Scene& t) { t.Press(t.onA); t.a->GetObject().SetActive(false); t.Release(t.onA); }, 0, 0},
      {"component disabled", [](Scene& t) { t.a->SetEnabled(false); t.Press(t.onA); t.Release(t.onA); }, 0, 0},
      {"two clicks", [](Scene& t) { t.Press(t.onB); t.Release(t.onB); t.Press(t.onB); t.Release(t.onB); }, 0, 2},
      {"a press whose release was lost",
       [](Scene& t) {
         // The pointer goes up without a release edge, which has to forget the press. The release
         // that follows then has nothing to match and gives no click.
         t.Press(t.onA);
         t.Ui().ProcessPointer({t.onA, false, false, false});  // up, with no release edge
         t.Release(t.onA);
       },
       0, 0},
  };
  for (const Case& c : cases) {
    // Rows disable buttons, hide objects and add groups, so each one needs a scene untouched by
    // the row before.
    Scene t;
    c.run(t);
    EXPECT_EQ(t.clicksA, c.wantA) << c.name;
    EXPECT_EQ(t.clicksB, c.wantB) << c.name;
  }
}

TEST_F(UiButton, PressOnALabelInsideTheButtonClicksIt) {
  // Stretched over the whole button, the label is what the raycast hits at the centre of A.
  Object* labelObject = MakeRect(e, "Label", &a->GetObject(), {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}});
  labelObject->AddComponent<Text>()->SetText("NEXT");
  ASSERT_EQ(Ui().Raycast(onA)->GetObject().Name(), "Label");
  Press(onA);
  // The press is recorded on the button's object and not on the label that was hit, so the release
  // can be matched to the button.
  EXPECT_EQ(Ui().Pointer().pointerPress.Get(), &a->GetObject());
  Release(onA);
  EXPECT_EQ(clicksA, 1);
}

TEST_F(UiButton, ListenersAreAddedAndRemovedByCode) {
  std::vector<std::string> calls;
  // Removes the counter that the scene attached, so that the list holds only what this test adds.
  a->RemoveAllListeners();
  EXPECT_EQ(a->ListenerCount(), 0u);
  const auto first = a->AddListener(nullptr, [&] { calls.push_back("first"); });
  a->AddListener(nullptr, [&] { calls.push_back("second"); });
  a->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  EXPECT_TRUE(a->RemoveListener(first));
  // The failed second removal must also leave the other listener alone, as the next click shows.
  EXPECT_FALSE(a->RemoveListener(first)) << "an id is removed once";
  calls.clear();
  a->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

  // The market's refresh: every listener replaced by one bound to an index.
  a->RemoveAllListeners();
  for (int index : {3, 4}) {
    // Without this call the second round would leave two listeners, and the click would report
    // "card 3" as well as "card 4".
    a->RemoveAllListeners();
    // The index is captured by value because the loop variable is gone by the time of the click.
    a->AddListener(nullptr, [&calls, index] { calls.push_back("card " + std::to_string(index)); });
  }
  calls.clear();
  a->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"card 4"}));
}

TEST_F(UiButton, ListenersOfDestroyedOwnersAreSkipped) {
  Object* owner = e.CreateObject("Owner");
  int owned = 0;
  a->RemoveAllListeners();
  a->AddListener(owner, [&] { ++owned; });
  a->Click();
  e.Destroy(owner);
  // Destruction takes effect at the end of a frame, so one step is needed before the owner is
  // really gone.
  e.Step(1 / 60.0f);
  a->Click();
  EXPECT_EQ(owned, 1);
  // The listener of the dead owner is no longer counted, though nobody removed it.
  EXPECT_EQ(a->ListenerCount(), 0u);
}

TEST_F(UiButton, ChangingListenersDuringAClick) {
  std::vector<std::string> calls;
  a->RemoveAllListeners();
  // Declared ahead of the first listener, which captures it by reference and reads it only at
  // click time, after the id has been assigned.
  Button::ListenerId second = 0;
  a->AddListener(nullptr, [&] {
    calls.push_back("first");
    a->RemoveListener(second);                                    // not run after its removal
    a->AddListener(nullptr, [&] { calls.push_back("added"); });  // runs from the next click
  });
  second = a->AddListener(nullptr, [&] { calls.push_back("second"); });
  a->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  // This click adds one more "added" listener, again held back for the next click, and removes an
  // id that is already gone, which has no effect.
  a->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"})) << "added during the last click, run from this one";
  calls.clear();
  a->RemoveAllListeners();
  a->AddListener(nullptr, [&] {
    calls.push_back("clearing");
    // Clears the list from inside one of its own listeners. The one after it must not run, and the
    // second click finds nothing, so "clearing" appears once.
    a->RemoveAllListeners();
  });
  a->AddListener(nullptr, [&] { calls.push_back("cleared"); });
  a->Click();
  a->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"clearing"}));
}

class Screens : public engine::Component, public ButtonCallReceiver {
  ENGINE_COMPONENT(Screens)
 public:
  bool OnButtonCall(const ButtonCall& call) override {
    // Returning false reports the call as not handled, which is what leads to the logged error for
    // an unknown method.
    if (call.method != "StarButtonClicked") return false;
    stars.push_back(call.argument);
    return true;
  }
  std::vector<int> stars;
};

TEST_F(UiButton, SceneBindingsRunBeforeListenersAndUnknownOnesAreLogged) {
  Object* target = e.CreateObject("Rate");
  auto* screens = target->AddComponent<Screens>();
  std::vector<std::string> order;
  a->RemoveAllListeners();
  // Records how many stars exist when the listener runs. "listener 1" can only appear if the
  // binding ran before it.
  a->AddListener(nullptr, [&] { order.push_back("listener " + std::to_string(screens->stars.size())); });
  // As a scene file would set them.
  struct Bindings final : engine::FieldVisitor {
    std::vector<ButtonCall> calls;
    void List(const char* name, const engine::ListSlot& slot) override {
      // The visitor is offered fields by name, and other lists must keep their contents.
      if (std::string(name) != "onClick") return;
      // The slot carries an untyped pointer. The cast holds only because the name check has
      // limited it to the onClick list, whose elements are ButtonCall.
      auto* list = static_cast<std::vector<ButtonCall>*>(slot.list);
      *list = calls;
    }
    // Other kinds of field are visited but left as they are, so the button keeps its settings.
    void Field(const char*, int&) override {}
    void Field(const char*, int64_t&) override {}
    void Field(const char*, float&) override {}
    void Field(const char*, double&) override {}
    void Field(const char*, bool&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, engine::Vec2&) override {}
    void Field(const char*, engine::Vec3&) override {}
    void Field(const char*, engine::Quat&) override {}
    void Field(const char*, engine::Color&) override {}
    void Field(const char*, engine::Ref<Object>&) override {}
    void ComponentRef(const char*, const engine::ComponentRefSlot&) override {}
    void AssetRef(const char*, const engine::AssetRefSlot&) override {}
    void Record(const char*, const engine::RecordSlot&) override {}
    using FieldVisitor::Field;
  } bindings;
  // One binding that is handled, one whose method the receiver rejects, and one with no target.
  // The last two must log an error without stopping the rest.
  bindings.calls = {{target, "StarButtonClicked", 3}, {target, "NoSuchMethod", 0}, {nullptr, "StarButtonClicked", 1}};
  a->Fields(bindings);

  Press(onA);
  Release(onA);
  // Only the 3 arrives. The 1 belongs to the binding with no target and must reach nobody.
  EXPECT_EQ(screens->stars, std::vector<int>{3});
  EXPECT_EQ(order, std::vector<std::string>{"listener 1"});
  EXPECT_TRUE(e.Log().Contains("Canvas/Panel/A': click binding 'NoSuchMethod' on 'Rate' was not handled", engine::LogLevel::Error));
  EXPECT_TRUE(e.Log().Contains("click binding 'StarButtonClicked' on a missing object", engine::LogLevel::Error));
  // RemoveAllListeners leaves the scene bindings alone.
  a->RemoveAllListeners();
  a->Click();
  EXPECT_EQ(screens->stars, (std::vector<int>{3, 3}));
}

TEST_F(UiButton, PressButtonByPath) {
  // A press by path goes through the same listeners as a pointer click and returns true once the
  // button has been clicked.
  EXPECT_TRUE(engine::ui::PressButton(e, "Canvas/Panel/A"));
  EXPECT_EQ(clicksA, 1);

  struct Failure {
    const char* name;
    std::function<void(Scene&)> arrange;
    const char* path;
    const char* reason;
  };
  // Each row breaks one condition and names the reason expected in the log. In the "being
  // destroyed" row no step follows Destroy, so the path must stop matching before the object is
  // gone.
  const Failure failures[] = {
      {"missing", [](Scene&) {}, "Canvas/Panel/Nope", "no live object at that path"},
      {"wrong root", [](Scene&) {}, "Other/Panel/A", "no live object at that path"},
      {"empty path", [](Scene&) {}, "", "no live object at that path"},
      {"being destroyed", [](Scene& t) { t.e.Destroy(&t.a->GetObject()); }, "Canvas/Panel/A", "no live object at that path"},
      {"inactive parent", [](Scene& t) { t.panel->SetActive(false); }, "Canvas/Panel/A", "the object is inactive"},
      {"no button", [](Scene& t) { MakeImage(t.e, "Plain", t.panel); }, "Canvas/Panel/Plain", "the object has no Button"},
      {"button disabled", [](Scene& t) { t.a->SetEnabled(false); }, "Canvas/Panel/A", "the Button is disabled"},
      {"not interactable", [](Scene& t) { t.a->SetInteractable(false); }, "Canvas/Panel/A", "the Button is not interactable"},
      {"group not interactable", [](Scene& t) { t.canvas->AddComponent<CanvasGroup>()->SetInteractable(false); },
       "Canvas/Panel/A", "an enclosing canvas group is not interactable"},
  };
  for (const Failure& f : failures) {
    Scene t;
    f.arrange(t);
    EXPECT_FALSE(engine::ui::PressButton(t.e, f.path)) << f.name;
    // A refused press must not run the listeners either, so the false result alone is not enough.
    EXPECT_EQ(t.clicksA, 0) << f.name;
    // The whole message is rebuilt from path and reason, so an error logged for a different cause
    // does not pass.
    EXPECT_TRUE(t.e.Log().Contains(std::string("PressButton '") + f.path + "': " + f.reason, engine::LogLevel::Error)) << f.name;
  }
}

}  // namespace
