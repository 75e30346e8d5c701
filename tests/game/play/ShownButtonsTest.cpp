// The autoplayer's list of the buttons a finger could press: it keeps its last scan while the
// interface stands still, so every change that takes a button off the screen (or puts one
// back, or renames it) must reach the next list, with no frame in between.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/ScreenButtons.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace uitest;

struct Scene {
  Engine e;
  Object* canvas = nullptr;
  Object* front = nullptr;  // a second canvas, drawn under the first until raised
  Button* play = nullptr;
  Image* cover = nullptr;   // lies over the button, but lets the pointer through

  Scene() {
    e.Service<engine::Screen>().SetSize(540, 960);
    canvas = MakeCanvas(e, "Canvas", 1);
    front = MakeCanvas(e, "Front", 0);
    MakeImage(e, "Sheet", front, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}})->SetRaycastTarget(true);
    front->GetComponent<Canvas>()->SetSortingOrder(0);
    play = MakeButton(e, "Play", canvas, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {300, 120}});
    cover = MakeImage(e, "Cover", canvas, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 400}});
    cover->SetRaycastTarget(false);
    e.Step(1 / 60.0f);
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const autoplay::ShownButton& b : autoplay::ShownButtons(e)) out.push_back(b.path);
    return out;
  }
};

struct Change {
  const char* name;
  std::function<void(Scene&)> apply;
  std::vector<std::string> shown;
};

TEST(ShownButtons, EveryChangeReachesTheNextList) {
  const std::vector<std::string> none;
  const Change changes[] = {
      {"not interactable", [](Scene& s) { s.play->SetInteractable(false); }, none},
      {"its object switched off", [](Scene& s) { s.play->GetObject().SetActive(false); }, none},
      {"the button component switched off", [](Scene& s) { s.play->SetEnabled(false); }, none},
      {"the cover takes the pointer", [](Scene& s) { s.cover->SetRaycastTarget(true); }, none},
      {"a new image over it", [](Scene& s) { MakeImage(s.e, "Popup", s.canvas, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}}); }, none},
      {"moved off the screen", [](Scene& s) { s.play->GetTransform().SetPosition({-500, 480, 0}); }, none},
      {"shrunk to nothing", [](Scene& s) { s.play->GetTransform().SetLocalScale({0, 0, 0}); }, none},
      {"its picture switched off", [](Scene& s) { s.play->GetObject().GetComponent<Image>()->SetEnabled(false); }, none},
      {"a group that is not interactable",
       [](Scene& s) { s.play->GetObject().AddComponent<engine::ui::CanvasGroup>()->SetInteractable(false); },
       none},
      {"the other canvas raised over it", [](Scene& s) { s.front->GetComponent<Canvas>()->SetSortingOrder(2); }, none},
      {"its canvas's raycaster switched off", [](Scene& s) { s.canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
       none},
      {"destroyed", [](Scene& s) { s.e.Destroy(&s.play->GetObject()); }, none},
      {"renamed", [](Scene& s) { s.play->GetObject().SetName("Start"); }, {"Canvas/Start"}},
      {"the cover made to take the pointer, then put behind it",
       [](Scene& s) {
         s.cover->SetRaycastTarget(true);
         ASSERT_TRUE(s.Shown().empty());
         s.cover->GetTransform().SetAsFirstSibling();
       },
       {"Canvas/Play"}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    Scene s;
    ASSERT_EQ(s.Shown(), std::vector<std::string>{"Canvas/Play"});
    ASSERT_EQ(s.Shown(), std::vector<std::string>{"Canvas/Play"}) << "asked again with nothing changed";
    c.apply(s);
    EXPECT_EQ(s.Shown(), c.shown);
  }
}

}  // namespace
