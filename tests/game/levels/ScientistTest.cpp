// The scientist's two scripts on a short path: the walk (3.5 s to start, his line for 3 s with
// the button from the second second, once however often the end is reported) and the second
// script's "NEXT"; and the path follower he walks with.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/levels/ScientistController.h"
#include "game/levels/SplinePath.h"
#include "game/levels/SplinePathFollower.h"
#include "tests/game/GameTestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;
// Every wait in the scientist tests is a count of these 1/60 s frames, so the expected times below
// leave a margin of several frames around each event.
constexpr float kFrame = 1.0f / 60.0f;

// Owns one engine and borrows raw pointers into the scene that Make builds. They are valid only
// while `e` lives, and they stay null until Make has run.
class ScientistTest : public ::testing::Test {
 protected:
  ScientistTest() {
    dir = gametest::FreshDataDir("scientist");
    e = gametest::MakeGameEngine(dir);
  }
  ~ScientistTest() override {
    // The engine must go first: members are destroyed after this body, so without the reset it
    // would still be alive while its data directory is removed.
    e.reset();
    fs::remove_all(dir);
  }
  /// A scientist at x = −1 with a path from the origin to x = 2 (3 units at 3 units a second).
  void Make(bool lv10) {
    engine::Object* pathObject = e->CreateObject("Path");
    path = pathObject->AddComponent<game::SplinePath>();
    path->points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    engine::Object* bubble = e->CreateObject("Bubble");
    group = bubble->AddComponent<engine::ui::CanvasGroup>();
    group->SetAlpha(0);
    text = bubble->AddComponent<engine::ui::Text>();
    engine::Object* buttonObject = e->CreateObject("ButtonCanvas");
    buttonObject->SetActive(false);
    label = buttonObject->AddComponent<engine::ui::Text>();
    engine::Object* man = e->CreateObject("Scientist");
    // He stands one unit before the path's first point. The walk covers 3 units rather than 2 only
    // because the script moves that point to where he stands.
    man->GetTransform().SetPosition({-1, 0, 0});
    follower = man->AddComponent<game::SplinePathFollower>();
    follower->spline = path;
    follower->followSpeed = 3;
    scientist = man->AddComponent<game::ScientistController>();
    scientist->canvas = buttonObject;
    scientist->bubbleCanvasGroup = group;
    scientist->bubbleText = text;
    scientist->buttonText = label;
    scientist->lv10 = lv10;
  }
  // Rounds up to whole frames, so a wait never falls short but may run over by about one frame.
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) e->Step(kFrame);
  }
  double Now() const { return e->GetTime().time; }
  bool ButtonShown() const { return scientist->canvas->ActiveSelf(); }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  game::SplinePath* path = nullptr;
  game::SplinePathFollower* follower = nullptr;
  game::ScientistController* scientist = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
  engine::ui::Text* text = nullptr;
  engine::ui::Text* label = nullptr;
};

TEST_F(ScientistTest, TheWalkScriptWalksThenTalksForThreeSecondsOnce) {
  Make(false);
  Step(3.4f);
  EXPECT_FALSE(follower->follow) << "he waits 3.5 s";
  EXPECT_NEAR((path->points[0] - Vec3{-1, 0, 0}).Magnitude(), 0, 1e-4) << "the path starts where he stands";
  // 3.6 s in total, just past the 3.5 s wait.
  Step(0.2f);
  EXPECT_TRUE(follower->follow);
  double end = -1;
  // At most 200 frames, about 3.3 s, for a walk of 1 s. If the end is never reported, `end` stays
  // −1 and the assertion after the loop stops the test.
  for (int i = 0; i < 200 && end < 0; ++i) {
    e->Step(kFrame);
    if (follower->IsEndReported()) end = Now();
  }
  ASSERT_GT(end, 0);
  EXPECT_NEAR(end, 3.5 + 1.0, 0.1) << "3 units at 3 a second";
  EXPECT_NEAR(scientist->GetTransform().Position().x, 2, 1e-4);
  EXPECT_FALSE(follower->follow) << "stopped at the end";

  Step(0.6f);
  EXPECT_EQ(text->GetText(), game::ScientistController::kWalkLine);
  EXPECT_NEAR(group->Alpha(), 1, 1e-3);
  EXPECT_FALSE(ButtonShown());
  // Both routes to the stop script are tried 0.6 s after the real end. A second run would start
  // the 3 s again and keep the line up until at least end + 3.6, so the bubble could not have
  // faded out in time for the check at end + 3.7.
  scientist->SplineStop1(1);  // the end reported again
  follower->onEndReached.Invoke();
  Step(1.5f);  // end + 2.1
  EXPECT_TRUE(ButtonShown()) << "the button from 2 s after the end";
  EXPECT_NEAR(group->Alpha(), 1, 1e-3) << "still talking";
  Step(1.6f);  // end + 3.7
  EXPECT_NEAR(group->Alpha(), 0, 1e-3) << "faded 3 s after the end: the stop script ran once";
  EXPECT_TRUE(ButtonShown());
}

TEST_F(ScientistTest, TheSecondScriptSpeaksThenOffersNext) {
  Make(true);
  Step(1.9f);
  EXPECT_EQ(text->GetText(), "");
  // 2.6 s in total: the line has been set and its fade-in is over.
  Step(0.7f);
  EXPECT_EQ(text->GetText(), game::ScientistController::kSecondLine);
  EXPECT_NEAR(group->Alpha(), 1, 1e-3);
  EXPECT_FALSE(follower->follow) << "he does not walk";
  // The checks at 7.4 s and 7.6 s bracket the moment the button appears. At the first the bubble
  // is already fading, at the second it is gone.
  Step(4.8f);  // 7.4 s
  EXPECT_FALSE(ButtonShown());
  EXPECT_LT(group->Alpha(), 1);
  Step(0.2f);  // 7.6 s
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(label->GetText(), "NEXT");
  EXPECT_NEAR(group->Alpha(), 0, 1e-3);
  // The call goes straight to the controller, with no pointer input. It is matched by method name,
  // and true means the controller took it.
  engine::ui::ButtonCall press;
  press.method = "GoToMap";
  EXPECT_TRUE(scientist->OnButtonCall(press));
  EXPECT_TRUE(scientist->nextButtonClicked);
  EXPECT_FALSE(ButtonShown()) << "a pressed button goes away";
}

// The legs are 3 and 4 units long. Distance 5 is therefore 2 units into the second leg, at (3, 0,
// 2), heading along +z.
TEST(SplinePath, MeasuresAlongItsPointsAndClampsAtItsEnds) {
  auto dir = gametest::FreshDataDir("spline");
  auto e = gametest::MakeGameEngine(dir);
  auto* path = e->CreateObject("Path")->AddComponent<game::SplinePath>();
  path->points = {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}};
  EXPECT_FLOAT_EQ(path->Length(), 7);
  EXPECT_NEAR((path->Evaluate(5) - Vec3{3, 0, 2}).Magnitude(), 0, 1e-5);
  EXPECT_NEAR((path->Evaluate(-2) - Vec3{0, 0, 0}).Magnitude(), 0, 1e-5);
  EXPECT_NEAR((path->Evaluate(99) - Vec3{3, 0, 4}).Magnitude(), 0, 1e-5);
  EXPECT_NEAR((path->Direction(5) - Vec3{0, 0, 1}).Magnitude(), 0, 1e-5);
  // Index 7 is outside the three points. The call must neither add a point nor write past the
  // list.
  path->SetPointPosition(7, {9, 9, 9});  // ignored
  // The first leg grows from 3 to 4 units, so the length must be measured anew: 4 + 4 = 8.
  path->SetPointPosition(0, {-1, 0, 0});
  EXPECT_FLOAT_EQ(path->Length(), 8);
  e.reset();
  fs::remove_all(dir);
}

}  // namespace
