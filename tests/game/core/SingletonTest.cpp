/*
 * Checks a per-type Instance(e) lookup against a live engine: a single component is returned,
 * while none or several give null. The fixture builds a fresh engine for each of its tests and
 * captures the log, so a test can search it for an error. Destroyed objects go away when the
 * engine steps, hence the Step(0.0f) calls before a test relies on one being gone. The last test
 * makes its own engine and checks that a registry's accessors reach its public fields.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/core/Singleton.h"

namespace {

class Solo : public game::Singleton<Solo> {
  ENGINE_COMPONENT(Solo)
};

class Panel : public game::Singleton<Panel> {
  ENGINE_COMPONENT(Panel)
 public:
  // Opts this type into finding instances on inactive objects. Solo leaves it out, and the
  // inactive-instance test rests on that difference.
  static constexpr bool kFindInactive = true;
};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() {
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    e.Log().SetCapture(true);
  }
  engine::Engine e;
};

TEST_F(SingletonTest, FindsTheOneLiveInstanceAndNeverCreatesOne) {
  EXPECT_EQ(Solo::Instance(e), nullptr);
  EXPECT_EQ(e.FindObjectsOfType<Solo>().size(), 0u);
  auto* s = e.CreateObject("solo")->AddComponent<Solo>();
  EXPECT_EQ(Solo::Instance(e), s) << "nothing was cached by the empty read";
}

TEST_F(SingletonTest, DuplicatesAreLoggedDestroyedAndGiveNone) {
  // Held as engine refs because a ref tests false once its object is destroyed, which a raw
  // pointer could not show after the step.
  engine::Ref<engine::Object> a = e.CreateObject("a");
  engine::Ref<engine::Object> b = e.CreateObject("b");
  a->AddComponent<Solo>();
  b->AddComponent<Solo>();
  EXPECT_EQ(Solo::Instance(e), nullptr);
  EXPECT_TRUE(e.Log().Contains("You have more than one Solo in the scene. You only need 1, it's a singleton!",
                               engine::LogLevel::Error));
  EXPECT_TRUE(a) << "removal happens at the end of the frame";
  EXPECT_EQ(Solo::Instance(e), nullptr) << "queued duplicates are gone for later reads";
  e.Step(0.0f);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(Solo::Instance(e), nullptr);
}

TEST_F(SingletonTest, ADestroyedInstanceGivesWayToTheNextSceneCopy) {
  auto* first = e.CreateObject("first")->AddComponent<Solo>();
  // This read gives the lookup a chance to remember the first instance, so the final read would
  // expose a stale pointer.
  EXPECT_EQ(Solo::Instance(e), first);
  e.Destroy(&first->GetObject());
  e.Step(0.0f);
  auto* second = e.CreateObject("second")->AddComponent<Solo>();
  EXPECT_EQ(Solo::Instance(e), second);
}

TEST_F(SingletonTest, InactiveInstancesOnlyForTypesThatAskForThem) {
  auto* so = e.CreateObject("solo");
  so->AddComponent<Solo>();
  so->SetActive(false);
  auto* po = e.CreateObject("panel");
  auto* p = po->AddComponent<Panel>();
  po->SetActive(false);
  EXPECT_EQ(Solo::Instance(e), nullptr);
  EXPECT_EQ(Panel::Instance(e), p);
}

}  // namespace

#include "game/core/ObjectManagerNew.h"

namespace {

TEST(ObjectManagerNew, PropertiesReadAndWriteTheirFieldsAndLabMapAliases) {
  engine::Engine e;
  auto* registry = e.CreateObject("registry")->AddComponent<game::ObjectManagerNew>();
  engine::Ref<engine::Object> map = e.CreateObject("map");
  registry->LabMap1() = map;
  EXPECT_EQ(registry->labMap, map);
  EXPECT_EQ(registry->LabMap1(), registry->labMap);
  // The numbers differ between accessor and field: LabMap21() goes with labMap2, and LabMap1()
  // with labMap.
  registry->LabMap21() = map;
  EXPECT_EQ(registry->labMap2, map);
  registry->RightArmPivot() = map;
  EXPECT_EQ(registry->rightArmPivot, map);
  EXPECT_TRUE(registry->faceTextureList.empty());
  EXPECT_TRUE(registry->hitParticleList.empty());
  EXPECT_EQ(game::ObjectManagerNew::Instance(e), registry);
}

}  // namespace
