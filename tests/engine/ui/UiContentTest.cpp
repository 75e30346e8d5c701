// Interface prefabs written as designer files: field names, references and copies placed in
// the layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/content/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace uitest;
namespace fs = std::filesystem;

// The "content" reference is a path that starts at the prefab's own root name, so it must change
// along with any renamed object on the way. Content is pinned to the top edge and stretched
// sideways, which makes its sizeDelta height of 3000 its real height in canvas units.
const char* kHud = R"({
  "name": "Hud",
  "components": [
    {"type": "Canvas", "fields": {"sortingOrder": 3, "overrideSorting": false, "renderMode": 0}},
    {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5, "scaleFactor": 1}},
    {"type": "GraphicRaycaster"}
  ],
  "children": [{
    "name": "View",
    "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
      {"type": "Image", "fields": {"color": "#20202080"}},
      {"type": "ScrollRect", "fields": {"content": {"object": "Hud/View/Content", "component": "RectTransform"}, "viewport": null, "horizontal": false, "vertical": true}}
    ],
    "children": [{
      "name": "Content",
      "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 3000]}}
      ]
    }]
  }]
})";

// Several values are chosen for the checks below: fillAmount lies outside 0 to 1, the colours use
// both hex and array notation, and the click target names the prefab's root. The label covers the
// whole card but has raycastTarget off, so it must not take the pointer from the card's image.
const char* kCard = R"({
  "name": "Card",
  "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -20], "sizeDelta": [300, 150]}},
    {"type": "Image", "fields": {"color": "#FF8000", "raycastTarget": true, "type": 3, "fillMethod": 0, "fillOrigin": 1, "fillAmount": 1.5, "fillClockwise": false, "preserveAspect": false, "sprite": null}},
    {"type": "Button", "fields": {"interactable": true, "onClick": [{"target": {"object": "Card"}, "method": "Buy", "argument": 2}]}},
    {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": true, "blocksRaycasts": true}}
  ],
  "children": [{
    "name": "Label",
    "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "Text", "fields": {"text": "BUY", "fontSize": 48, "alignment": 4, "color": [1, 1, 1, 1], "raycastTarget": false}}
    ]
  }]
})";

struct UiContent : ::testing::Test {
  // One folder per test and process, so parallel test runs never share files.
  fs::path dir = fs::temp_directory_path() / ("boltyard_ui_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // The file names matter: Resources/UI/Hud.json is what the test loads as "UI/Hud". Each stream
  // is a temporary that closes at the end of its statement, so both files are complete on disk
  // before the test body creates its engine.
  void SetUp() override {
    fs::create_directories(dir / "Resources" / "UI");
    std::ofstream(dir / "Resources" / "UI" / "Hud.json") << kHud;
    std::ofstream(dir / "Resources" / "UI" / "Card.json") << kCard;
  }
  // Runs even when a fatal assertion ends the test early, so a failed run leaves no folder behind.
  void TearDown() override { fs::remove_all(dir); }
  // contentDir is the folder that holds Resources, not Resources itself.
  engine::EngineOptions Options() const {
    engine::EngineOptions o;
    o.contentDir = dir.string();
    return o;
  }
};

TEST_F(UiContent, PrefabsLoadWithEveryDesignerFieldAndPlaceTheirCopies) {
  Engine e(Options());
  auto& resources = e.Service<engine::Resources>();
  Object* hudTemplate = resources.Load("UI/Hud");
  Object* cardTemplate = resources.Load("UI/Card");
  ASSERT_NE(hudTemplate, nullptr);
  ASSERT_NE(cardTemplate, nullptr);
  for (const char* path : {"UI/Hud", "UI/Card"}) {
    // A non-null template is not enough: the report also shows errors met while loading, and the
    // first one is printed on failure.
    const engine::LoadReport* report = resources.Report(path);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->Ok()) << path << ": " << (report->errors.empty() ? "" : report->errors.front());
  }

  Object* hud = resources.Instantiate(hudTemplate);
  auto* scroll = hud->GetTransform().Find("View")->GetObject().GetComponent<ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  ASSERT_NE(scroll->Content(), nullptr);
  // Comparing addresses tells the copy's Content from the template's, which has the same name and
  // path.
  EXPECT_EQ(&scroll->Content()->GetObject(), &hud->GetTransform().Find("View/Content")->GetObject())
      << "the reference leads into the copy";
  EXPECT_FALSE(scroll->Horizontal());
  EXPECT_EQ(hud->GetComponent<Canvas>()->SortingOrder(), 3);

  // A card under the list keeps its designed place: 20 units below the list's top.
  Object* card = resources.Instantiate(cardTemplate, &scroll->Content()->GetTransform());
  auto* rt = card->GetComponent<RectTransform>();
  // y is the lower edge, so y plus height is the top edge. The 540 x 960 screen shows the 1080 x
  // 1920 canvas at scale 0.5: 20 units become 10 pixels, and the 300-unit width below becomes 150.
  EXPECT_NEAR(rt->ScreenRect().y + rt->ScreenRect().height, 960 - 10, 1e-3f);
  EXPECT_NEAR(rt->ScreenRect().width, 150, 1e-3f);
  auto* image = card->GetComponent<Image>();
  EXPECT_EQ(image->Type(), ImageType::Filled);
  EXPECT_EQ(image->FillOrigin(), 1);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f) << "1.5 in the file is held to 1";
  EXPECT_FALSE(image->FillClockwise());
  // The file's colour has no alpha part and counts as opaque, so the card group's 0.5 alone gives
  // the result.
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.5f);
  auto* button = card->GetComponent<Button>();
  // Must be fatal, since the next checks index the first call.
  ASSERT_EQ(button->SceneCalls().size(), 1u);
  EXPECT_EQ(button->SceneCalls()[0].target.Get(), card) << "the binding leads to the copy";
  EXPECT_EQ(button->SceneCalls()[0].argument, 2);
  auto* label = card->GetTransform().Find("Label")->GetObject().GetComponent<Text>();
  EXPECT_EQ(label->GetText(), "BUY");
  EXPECT_EQ(label->Alignment(), TextAnchor::MiddleCenter);
  EXPECT_FALSE(label->RaycastTarget());

  // A copy made at a screen point stays there (a bolt flying from a spawn point).
  Object* flying = resources.Instantiate(cardTemplate, {100, 200, 0}, engine::Quat::Identity(), &hud->GetTransform());
  // The frame runs a layout pass, which could pull the copy back to its designed anchored
  // position; checking afterwards shows that it does not.
  e.Step(1 / 60.0f);
  EXPECT_NEAR(flying->GetTransform().Position().x, 100, 1e-3f);
  EXPECT_NEAR(flying->GetTransform().Position().y, 200, 1e-3f);

  // The card is what the pointer hits over the list.
  Vec2 centre = rt->ScreenRect().Center();
  // The centre is at (270, 912.5), well clear of the flying copy, whose top edge is at y 200. The
  // view's image lies underneath and the label on top, yet the card's image must win.
  EXPECT_EQ(e.Service<UiEventSystem>().Raycast(centre), image);
}

}  // namespace
