// Small components of level templates: the hostage cage and the stacked trail.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/HostageLevel.h"
#include "game/levels/StackController.h"

namespace {

// Each test builds by hand the small hierarchy its component expects, steps the engine and reads
// the children back. HostageLevel works on named children of its root plus a bubble handed to it,
// and acts when SaveGirl() is called. StackController moves its children every frame, each after
// the one before, and GoNextPos() sends the first along a list of points.
TEST(HostageLevel, FreeingTheGirlBurstsTheCageAndShowsHerJoyALittleLater) {
  engine::Engine e;
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  engine::Object* root = e.CreateObject("Hostage");
  engine::Object* cage = e.CreateObject("Cage", &root->GetTransform());
  std::vector<engine::Rigidbody*> bars;
  for (int i = 0; i < 3; ++i) {
    engine::Object* bar = e.CreateObject("Bar", &cage->GetTransform());
    bar->GetTransform().SetLocalPosition({static_cast<float>(i), 1, 0});
    bar->AddComponent<engine::BoxCollider>();
    auto* body = bar->AddComponent<engine::Rigidbody>();
    // Bars are held still until SaveGirl() clears this flag, which lets the burst move them.
    body->isKinematic = true;
    bars.push_back(body);
  }
  e.CreateObject("Girl", &root->GetTransform());
  engine::Object* explosion = e.CreateObject("Explosion", &root->GetTransform());
  explosion->SetActive(false);
  engine::Object* emoji = e.CreateObject("Emoji", &root->GetTransform());
  emoji->SetActive(false);
  // The bubble is not under the root, so it reaches the component through the canvas field.
  engine::Object* bubble = e.CreateObject("Bubble");
  auto* hostage = root->AddComponent<game::HostageLevel>();
  hostage->canvas = bubble;
  e.StepFrames(2);

  hostage->SaveGirl();
  EXPECT_TRUE(explosion->ActiveSelf());
  EXPECT_FALSE(bubble->ActiveSelf());
  for (auto* bar : bars) EXPECT_FALSE(bar->isKinematic);
  // The emoji must still be hidden 0.1 s after the call and shown at 0.25 s.
  e.StepSeconds(0.1f);
  EXPECT_FALSE(emoji->ActiveSelf());
  e.StepSeconds(0.15f);
  EXPECT_TRUE(emoji->ActiveSelf());
  e.StepSeconds(0.3f);
  EXPECT_GT(bars[0]->GetTransform().Position().y, 1.0f) << "the pieces were thrown upward";
}

TEST(StackController, EachItemTrailsTheOneBeforeAndTheTailLinesUpPastTwenty) {
  engine::Engine e;
  engine::Object* stack = e.CreateObject("Stack");
  std::vector<engine::Object*> items;
  for (int i = 0; i < 25; ++i) items.push_back(e.CreateObject("Item", &stack->GetTransform()));
  items[0]->GetTransform().SetPosition({1, 2, 3});
  stack->AddComponent<game::StackController>();
  // Last to first, each item takes the place of the one before as it was: the trail catches
  // up one link a frame.
  e.StepFrames(2);
  // Item 1 reaches z 2.85 in the first frame, and item 2 takes that place less 0.15 in the second,
  // giving 2.70.
  EXPECT_NEAR(items[2]->GetTransform().Position().z, 3 - 0.30f, 1e-4);
  // The last of 25 items is 24 links behind the head, so 27 frames in all let the whole trail
  // settle.
  e.StepFrames(25);
  for (int k = 1; k < 25; ++k) {
    SCOPED_TRACE(k);
    const engine::Vec3 p = items[static_cast<size_t>(k)]->GetTransform().Position();
    EXPECT_NEAR(p.z, 3 - 0.15f * static_cast<float>(k), 1e-4);
    // Items 1 to 20 keep the head's x of 1; from item 21 on, x is fixed at 0.35.
    EXPECT_FLOAT_EQ(p.x, k >= 21 ? 0.35f : 1.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
  }
}

TEST(StackController, TheHeadRunsAlongEveryPointAndStopsAtTheLast) {
  engine::Engine e;
  engine::Object* points = e.CreateObject("Points");
  for (int i = 0; i < 3; ++i) {
    // The points lie at z 2, 4 and 6, so a head that stops at the last one ends at 6.
    e.CreateObject("P", &points->GetTransform())->GetTransform().SetPosition({0, 0, 2.0f * static_cast<float>(i + 1)});
  }
  engine::Object* stack = e.CreateObject("Stack");
  engine::Object* head = e.CreateObject("Head", &stack->GetTransform());
  auto* controller = stack->AddComponent<game::StackController>();
  controller->pointParent = points;
  e.StepFrames(1);
  controller->GoNextPos();
  e.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(head->GetTransform().Position().z, 6.0f);
  // The index ends one past the last valid one, equal to the number of points.
  EXPECT_EQ(controller->index, 3);
  controller->GoNextPos();  // past the last point: nothing more
  e.StepFrames(2);
  EXPECT_EQ(controller->index, 3);
}

}  // namespace
