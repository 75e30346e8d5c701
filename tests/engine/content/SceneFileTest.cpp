// A scene file with every kind of field, nested objects, in-file references and resources.
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"

namespace {

using namespace content_test;
using engine::Engine;
using engine::Object;

// Builds a fresh engine on the "good" fixture directory for each test, loads the "Fields" scene
// into it and compares the live objects with the values expected from the file. The load is only
// requested at first. The step that follows applies it, so the load report and the root can be
// read only after that step. The tests reach the other objects through the root's transform or by
// name, and the last one goes on to load a second scene.
class SceneFile : public ::testing::Test {
 protected:
  SceneFile() : e(OptionsFor(FixtureDir("good"))) {
    e.Log().SetCapture(true);
    RegisterTestTypes(e);
    auto& scenes = e.Service<engine::SceneManager>();
    EXPECT_TRUE(scenes.LoadScene("Fields"));
    e.Step(0.02f);
    EXPECT_TRUE(scenes.LastLoadReport().Ok()) << ::testing::PrintToString(scenes.LastLoadReport().errors);
    root = e.FindObject("Root");
  }
  Engine e;
  Object* root = nullptr;
};

TEST_F(SceneFile, ObjectsKeepTheirHierarchyAndSettings) {
  ASSERT_NE(root, nullptr);
  Object* arm = &root->GetTransform().Find("Arm")->GetObject();
  Object* hand = &root->GetTransform().Find("Arm/Hand")->GetObject();
  Object* other = e.FindObject("Other");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(root->Layer(), engine::kLayerIgnoreRaycast);
  EXPECT_EQ(other->Layer(), 5);
  EXPECT_EQ(root->Tag(), "Player");
  EXPECT_EQ(root->GetTransform().LocalPosition(), engine::Vec3(1, 2, 3));
  EXPECT_EQ(root->GetTransform().LocalScale(), engine::Vec3(2, 2, 2));
  EXPECT_NEAR(root->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);
  // Hand is switched off itself, yet the path lookup above still reached it. Its parent's own flag
  // is independent and stays on.
  EXPECT_FALSE(hand->ActiveSelf());
  EXPECT_TRUE(arm->ActiveSelf());
  // A component switched off in the file is still found by GetComponent.
  EXPECT_FALSE(arm->GetComponent<TestLink>()->Enabled());
  EXPECT_EQ(root->Scene(), e.Service<engine::SceneManager>().SceneIndex("Fields"));
}

TEST_F(SceneFile, EveryFieldKindIsRead) {
  auto* p = root->GetComponent<TestProbe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->count, 7);
  // Needs a 64-bit read: the value is above 4294967295, and a trip through float would round it
  // too.
  EXPECT_EQ(p->big, 9000000000LL);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_DOUBLE_EQ(p->precise, 0.125);
  EXPECT_TRUE(p->isOn);
  EXPECT_EQ(p->label, "hello");
  EXPECT_EQ(p->size, engine::Vec2(1, 2));
  EXPECT_EQ(p->offset, engine::Vec3(1, 2, 3));
  EXPECT_NEAR(p->turn.EulerAngles().z, 90.0f, 1e-3f);
  EXPECT_NEAR(p->tint.r, 1.0f, 1e-6f);
  // A channel of 128 out of 255 is about 0.50196, and the tolerance of 1e-6 tells it apart from a
  // plain 0.5.
  EXPECT_NEAR(p->tint.g, 128 / 255.0f, 1e-6f);
  EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(p->mode, Mode::Fly);
  EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(p->points.size(), 2u);
  EXPECT_EQ(p->points[1], engine::Vec3(0, 1, 0));
  EXPECT_EQ(p->stats.hp, 100);
  EXPECT_FLOAT_EQ(p->stats.armor, 0.5f);
  ASSERT_EQ(p->waves.size(), 2u);
  EXPECT_EQ(p->waves[0].hp, 1);
  EXPECT_FLOAT_EQ(p->waves[0].armor, 0.0f);
  EXPECT_FLOAT_EQ(p->waves[1].armor, 1.0f);
  // Three channels make an opaque colour.
  EXPECT_EQ(e.FindObject("Other")->GetComponent<TestProbe>()->tint, engine::Color(0.5f, 0.25f, 1, 1));
}

TEST_F(SceneFile, ReferencesResolveInsideTheFileAndToResources) {
  auto* p = root->GetComponent<TestProbe>();
  Object* arm = &root->GetTransform().Find("Arm")->GetObject();
  EXPECT_EQ(p->target.Get(), &root->GetTransform().Find("Arm/Hand")->GetObject());
  EXPECT_EQ(p->link.Get(), arm->GetComponent<TestLink>());
  auto* link = arm->GetComponent<TestLink>();
  // The two components point at each other, probe to link and link back to probe, so whichever is
  // built first gets its reference completed once the other exists.
  EXPECT_EQ(link->probe.Get(), p);
  EXPECT_EQ(link->other.Get(), e.FindObject("Other"));

  auto& resources = e.Service<engine::Resources>();
  ASSERT_NE(p->material, nullptr);
  // Pointer equality: the field shares the asset that the resource service hands out and holds no
  // copy of its own.
  EXPECT_EQ(p->material, resources.LoadAsset<TestTint>("Tints/Red"));
  EXPECT_EQ(p->material->color, engine::Color(1, 0, 0, 1));
  ASSERT_EQ(p->targets.size(), 3u);
  EXPECT_EQ(p->targets[0].Get(), e.FindObject("Other"));
  // An empty entry keeps its place in the list, so the crate stays at index 2.
  EXPECT_EQ(p->targets[1].Get(), nullptr);
  // A prefab reference gives the shared template itself, not a new instance.
  EXPECT_EQ(p->targets[2].Get(), resources.Load("Props/Crate"));
  EXPECT_TRUE(resources.IsTemplate(p->targets[2].Get()));
}

TEST_F(SceneFile, AwakeSeesTheLoadedFieldsOfItsSiblings) {
  // Crate1 is the level scene's copy of a prefab; here the probe of the same file's root.
  auto& scenes = e.Service<engine::SceneManager>();
  // Replaces the scene that the fixture loaded, so everything below is looked up anew instead of
  // going through root.
  scenes.LoadScene("Level");
  e.Step(0.02f);
  Object* level = e.FindObject("Level");
  ASSERT_NE(level, nullptr);
  Object* crate = &level->GetTransform().Find("Crate1")->GetObject();
  auto* link = crate->GetComponent<TestLink>();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->countSeenAtAwake, 4);  // the sibling's loaded value, not its default 0
  // The scene's reference reaches a child inside its own copy of the prefab.
  EXPECT_EQ(level->GetComponent<TestLink>()->other.Get(), &crate->GetTransform().Find("Lid")->GetObject());
  // A component of a prefab's template, by resource path.
  EXPECT_EQ(level->GetComponent<TestLink>()->probe.Get(),
            e.Service<engine::Resources>().Load("Props/Crate")->GetComponent<TestProbe>());
  EXPECT_EQ(crate->GetTransform().LocalPosition(), engine::Vec3(1, 0, 0));
}

}  // namespace
