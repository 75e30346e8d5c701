// The older key and gem counter, on a small panel of its own (no shipped scene carries it):
// its buttons pressed with the finger, the counts kept in their preferences across starts,
// the key icons and the chest button, and the chest scene it asks for, which the game does not
// have: refused in the log, nothing else happens.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "game/screens/UIManager.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/PointerTap.h"

namespace {

namespace fs = std::filesystem;
using game::UIManager;

class OlderKeyCounterTest : public ::testing::Test {
 protected:
  OlderKeyCounterTest() : dir(gametest::FreshDataDir("keycounter")) {}
  ~OlderKeyCounterTest() override {
    e.reset();
    fs::remove_all(dir);
  }
  /// A start of the program with the counter's panel: three key icons, a gem text, the add,
  /// remove and chest buttons and the two fade overlays.
  void Boot() {
    e = gametest::MakeGameEngine(dir);
    e->Log().SetCapture(true);
    engine::Object* canvas = uitest::MakeCanvas(*e, "Counter");
    counter = canvas->AddComponent<UIManager>();
    const auto at = [](float x, float y) { return uitest::Placement{{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {x, y}, {200, 100}}; };
    for (int i = 0; i < 3; ++i) counter->KeysImage.emplace_back(uitest::MakeImage(*e, "Key" + std::to_string(i), canvas, at(-250.0f + 250 * i, 600)));
    counter->GemText = uitest::MakeRect(*e, "Gems", canvas, at(0, 400))->AddComponent<engine::ui::Text>();
    UIManager* c = counter;
    const auto bind = [&](const char* name, float y, void (UIManager::*fn)()) {
      engine::ui::Button* b = uitest::MakeButton(*e, name, canvas, at(0, y));
      b->AddListener(c, [c, fn] { (c->*fn)(); });
      return &b->GetObject();
    };
    bind("Add", 100, &UIManager::AddKeys);
    bind("Remove", -100, &UIManager::RemoveKeys);
    counter->OpenChestRoom_Btn = bind("Chest", -300, &UIManager::OpenChestRoom);
    counter->MainBlackPanelFadeIn = uitest::MakeRect(*e, "FadeIn", canvas);
    counter->MainBlackPanelFadeOut = uitest::MakeRect(*e, "FadeOut", canvas);
    counter->KeysSprite_Fill = std::make_shared<engine::Sprite>();
    counter->KeysSprite_Empty = std::make_shared<engine::Sprite>();
    e->Step(1.0f / 60);
  }
  void Tap(const char* name) { ASSERT_TRUE(gametest::Tap(*e, std::string("Counter/") + name)); }
  int Filled() const {
    int n = 0;
    for (const auto& k : counter->KeysImage) n += k->GetSprite() == counter->KeysSprite_Fill;
    return n;
  }
  bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveInHierarchy(); }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  UIManager* counter = nullptr;
};

TEST_F(OlderKeyCounterTest, KeysStayBetweenNoneAndThreeAndOpenTheChestButtonAtThree) {
  Boot();
  EXPECT_EQ(UIManager::Instance(*e), counter);
  EXPECT_EQ(counter->Keys(), 0);
  EXPECT_FALSE(Shown(counter->OpenChestRoom_Btn));
  EXPECT_FALSE(Shown(counter->MainBlackPanelFadeIn));
  EXPECT_TRUE(Shown(counter->MainBlackPanelFadeOut));
  Tap("Remove");
  EXPECT_EQ(counter->Keys(), 0) << "never below none";
  for (int i = 1; i <= 4; ++i) {
    Tap("Add");
    EXPECT_EQ(counter->Keys(), std::min(i, 3)) << "never past three";
    EXPECT_EQ(Filled(), std::min(i, 3));
    EXPECT_EQ(e->Service<engine::Preferences>().GetInt("Keys"), std::min(i, 3)) << "kept at once";
  }
  EXPECT_TRUE(Shown(counter->OpenChestRoom_Btn)) << "three keys: the chest";
  EXPECT_TRUE(e->Log().Contains("One key is added"));
  Tap("Remove");
  EXPECT_EQ(counter->Keys(), 2);
  EXPECT_FALSE(Shown(counter->OpenChestRoom_Btn));
  EXPECT_EQ(Filled(), 2);
  EXPECT_TRUE(e->Log().Contains("One key is removed"));
  counter->SetGems(12);
  EXPECT_EQ(counter->GemText->GetText(), "12");
  e->Service<engine::Preferences>().Save();

  // The next start reads both counts back.
  e.reset();
  Boot();
  EXPECT_EQ(counter->Keys(), 2);
  EXPECT_EQ(counter->Gems(), 12);
  EXPECT_EQ(Filled(), 2);
}

TEST_F(OlderKeyCounterTest, TheChestButtonFadesAndAsksForTheChestSceneWhichIsRefused) {
  Boot();
  for (int i = 0; i < 3; ++i) Tap("Add");
  Tap("Chest");
  EXPECT_TRUE(Shown(counter->MainBlackPanelFadeIn));
  EXPECT_FALSE(Shown(counter->MainBlackPanelFadeOut));
  EXPECT_TRUE(e->Log().Contains("Chest Room opened"));
  for (int i = 0; i < 50; ++i) e->Step(1.0f / 60);
  EXPECT_FALSE(e->Log().Contains("LoadScene(\"Chest\")")) << "a second of scaled time first";
  for (int i = 0; i < 20; ++i) e->Step(1.0f / 60);
  EXPECT_TRUE(e->Log().Contains("LoadScene(\"Chest\"): no such scene")) << "the refused load is in the log";
  EXPECT_NE(UIManager::Instance(*e), nullptr) << "and the scene stays";
  EXPECT_EQ(counter->Keys(), 3);
}

}  // namespace
