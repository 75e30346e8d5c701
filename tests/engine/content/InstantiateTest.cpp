// Deep copies of templates and live objects: fields, remapped references, waking, placement.
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"

namespace {

using namespace content_test;
using engine::Engine;
using engine::Object;
using engine::Quat;
using engine::Resources;
using engine::Vec3;

// Each test gets its own engine on the good fixture folder, with the log captured so that errors
// can be searched. `resources` refers into `e`, so `e` must stay declared first.
class InstantiateTest : public ::testing::Test {
 protected:
  InstantiateTest() : e(OptionsFor(FixtureDir("good"))), resources(e.Service<Resources>()) {
    e.Log().SetCapture(true);
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    RegisterTestTypes(e);
  }
  // The path must name an existing descendant, because the result of Find is dereferenced at once.
  Object* Child(Object* o, const char* path) { return &o->GetTransform().Find(path)->GetObject(); }
  Engine e;
  Resources& resources;
};

TEST_F(InstantiateTest, ReferencesInsideTheCopyLeadToTheCopy) {
  Object* crate = resources.Load("Props/Crate");
  Object* copy = resources.Instantiate(crate);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, crate);
  EXPECT_FALSE(resources.IsTemplate(copy));
  Object* lid = Child(copy, "Lid");
  auto* probe = copy->GetComponent<TestProbe>();
  auto* rootLink = copy->GetComponent<TestLink>();
  auto* lidLink = lid->GetComponent<TestLink>();
  ASSERT_TRUE(probe && rootLink && lidLink);
  EXPECT_EQ(probe->count, 4);
  EXPECT_EQ(lid->GetTransform().LocalPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(probe->target.Get(), lid);
  EXPECT_EQ(probe->link.Get(), lidLink);
  EXPECT_EQ(rootLink->probe.Get(), probe);
  EXPECT_EQ(lidLink->other.Get(), copy);
  EXPECT_EQ(probe->targets[0].Get(), copy);
  // In the template this entry points at the template's own root, so it is remapped like any other
  // reference inside the tree.
  EXPECT_EQ(probe->targets[1].Get(), copy) << "the template's name for itself is the copy's root";
  // Both hold the same pointer, so a change made to the material through the copy also shows in
  // the template.
  EXPECT_EQ(probe->material, crate->GetComponent<TestProbe>()->material) << "assets are shared";
  // The template is untouched.
  EXPECT_EQ(crate->GetComponent<TestProbe>()->target.Get(), Child(crate, "Lid"));
}

TEST_F(InstantiateTest, TheCopyWakesAfterEveryFieldIsSet) {
  // Loading the template writes no lines, so those below come from the copy alone: parent before
  // child, and Awake before OnEnable on each object.
  Object* copy = resources.Instantiate(resources.Load("Props/Crate"));
  // Each line carries the `value` field as Awake saw it: the loaded one, never the default 0.
  EXPECT_EQ(e.Service<Journal>().lines,
            (std::vector<std::string>{"Crate:Awake:5", "Crate:OnEnable:5", "Lid:Awake:6", "Lid:OnEnable:6"}));
  // The sibling probe already had its loaded count. A 0 would mean it was still unfilled, -2 that
  // it was not there yet.
  EXPECT_EQ(copy->GetComponent<TestLink>()->countSeenAtAwake, 4);
  e.StepFrames(2, 0.02f);
  EXPECT_EQ(copy->GetComponent<TestLink>()->updates, 2);
  // The links of the copied crate and lid; the template's own two are not found.
  EXPECT_EQ(e.FindObjectsOfType<TestLink>().size(), 2u);
}

TEST_F(InstantiateTest, NestedPrefabsKeepTheirInnerReferences) {
  Object* copy = resources.Instantiate(resources.Load("Props/Barrel"));
  ASSERT_NE(copy, nullptr);
  // This reference crosses from the outer prefab into the nested one, while the next lies wholly
  // inside the nested one. Both must land in this copy.
  EXPECT_EQ(copy->GetComponent<TestLink>()->other.Get(), Child(copy, "Inner/Lid"));
  EXPECT_EQ(Child(copy, "Inner")->GetComponent<TestProbe>()->target.Get(), Child(copy, "Inner/Lid"));
  EXPECT_EQ(Child(copy, "Inner")->GetTransform().LocalPosition(), Vec3(0, 2, 0));
}

TEST_F(InstantiateTest, ALiveObjectIsCopiedWithItsCurrentValues) {
  Object* outside = e.CreateObject("Outside");
  Object* src = e.CreateObject("Src");
  auto* probe = src->AddComponent<TestProbe>();
  probe->count = 42;
  probe->numbers = {9, 8};
  // A single entry with hp 1 and armor 0.5, to cover a list of structs beside the plain values.
  probe->waves = {{1, 0.5f}};
  probe->target = outside;
  Object* kid = e.CreateObject("Kid", &src->GetTransform());
  auto* link = kid->AddComponent<TestLink>();
  link->probe = probe;
  link->other = src;
  // Component and object are switched off separately, so each flag has to be carried over by
  // itself.
  link->SetEnabled(false);
  kid->SetActive(false);

  Object* copy = resources.Instantiate(src);
  auto* cp = copy->GetComponent<TestProbe>();
  EXPECT_EQ(cp->count, 42);
  EXPECT_EQ(cp->numbers, (std::vector<int>{9, 8}));
  ASSERT_EQ(cp->waves.size(), 1u);
  EXPECT_FLOAT_EQ(cp->waves[0].armor, 0.5f);
  EXPECT_EQ(cp->target.Get(), outside) << "a reference outside the copied tree is kept";
  Object* ckid = Child(copy, "Kid");
  auto* clink = ckid->GetComponent<TestLink>();
  // These references lead from the child back up to the root, so remapping has to cover the whole
  // tree and not just each object's own subtree.
  EXPECT_EQ(clink->probe.Get(), cp);
  EXPECT_EQ(clink->other.Get(), copy);
  EXPECT_FALSE(clink->Enabled());
  EXPECT_FALSE(ckid->ActiveSelf());
}

TEST_F(InstantiateTest, PlacementFollowsParentAndWorldPositionStays) {
  Object* parent = e.CreateObject("Parent");
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  Object* holder = e.CreateObject("Holder");
  holder->GetTransform().SetPosition({0, 5, 0});
  Object* src = e.CreateObject("Src", &holder->GetTransform());
  // Places Src at (0, 5, 0) + (1, 0, 0) = (1, 5, 0) in the world.
  src->GetTransform().SetLocalPosition({1, 0, 0});

  Object* noParent = resources.Instantiate(src);
  EXPECT_EQ(noParent->GetTransform().Parent(), nullptr);
  EXPECT_EQ(noParent->GetTransform().Position(), Vec3(1, 5, 0)) << "without a parent: the original's world pose";

  // Keeps the local position and reads it under the new parent: on x, 10 + 2 * 1 = 12.
  Object* local = resources.Instantiate(src, &parent->GetTransform());
  EXPECT_EQ(local->GetTransform().Parent(), &parent->GetTransform());
  EXPECT_EQ(local->GetTransform().LocalPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(local->GetTransform().Position(), Vec3(12, 0, 0));

  // With true the world position is kept instead, so under this parent the local one has to become
  // (-4.5, 2.5, 0).
  Object* world = resources.Instantiate(src, &parent->GetTransform(), true);
  EXPECT_EQ(world->GetTransform().Position(), Vec3(1, 5, 0));

  // The given position and rotation are world values even with a parent, so neither its offset nor
  // its scale alters them.
  Object* placed = resources.Instantiate(src, Vec3(3, 4, 5), Quat::Euler(0, 90, 0), &parent->GetTransform());
  EXPECT_EQ(placed->GetTransform().Position(), Vec3(3, 4, 5));
  EXPECT_NEAR(placed->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(InstantiateTest, CopyingIntoItsOwnTreeCopiesTheTreeOnce) {
  Object* src = e.CreateObject("Src");
  Object* a = e.CreateObject("A", &src->GetTransform());
  e.CreateObject("B", &a->GetTransform());
  // The new parent lies inside the tree being copied, so a copier that walked live children while
  // adding to them would meet its own output.
  Object* copy = resources.Instantiate(src, &a->GetTransform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform().Parent(), &a->GetTransform());
  EXPECT_EQ(copy->GetTransform().ChildCount(), 1);
  EXPECT_EQ(Child(copy, "A")->GetTransform().ChildCount(), 1) << "the copy holds B only, not itself";
  // Src, A and B, and one copy of each.
  EXPECT_EQ(e.Objects().size(), 6u);
}

// Not among the types RegisterTestTypes registers, so the copier meets a component it cannot make.
class Unregistered : public engine::Component {
  ENGINE_COMPONENT(Unregistered)
};

TEST_F(InstantiateTest, AComponentOfAnUnregisteredTypeIsLeftOutLoudly) {
  Object* src = e.CreateObject("Src");
  src->AddComponent<Unregistered>();
  // Added after the unregistered component, to show that copying goes on past it.
  src->AddComponent<TestProbe>()->count = 3;
  Object* copy = resources.Instantiate(src);
  EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
  EXPECT_EQ(copy->GetComponent<TestProbe>()->count, 3);
  EXPECT_TRUE(e.Log().Contains("cannot copy component 'Unregistered' of object 'Src'", engine::LogLevel::Error));

  // A null original gives null back and a logged error.
  EXPECT_EQ(resources.Instantiate(nullptr), nullptr);
  EXPECT_TRUE(e.Log().Contains("Instantiate", engine::LogLevel::Error));
}

TEST_F(InstantiateTest, CopiesJoinTheActiveSceneOrTheirParentsScene) {
  auto& scenes = e.Service<engine::SceneManager>();
  scenes.LoadScene("Level");
  e.Step(0.02f);
  Object* crate = resources.Load("Props/Crate");
  Object* loose = resources.Instantiate(crate);
  // The template itself has scene -1, so this number comes from the active scene and not from the
  // original.
  EXPECT_EQ(loose->Scene(), 1);
  Object* keeper = e.CreateObject("Keeper");
  // Differs from the active scene's 1, so a copy that reports 7 must have taken it from its
  // parent.
  keeper->SetScene(7);
  EXPECT_EQ(resources.Instantiate(crate, &keeper->GetTransform())->Scene(), 7);
  // Children get the scene number too, not just the root.
  EXPECT_EQ(Child(loose, "Lid")->Scene(), 1);
}

}  // namespace
