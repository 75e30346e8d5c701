// Resources by path: one cached template or asset per path per engine, templates outside play,
// and paths that cannot leave the content folder.
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/content/Resources.h"

namespace {

using namespace content_test;
using engine::Engine;
using engine::Object;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() : e(OptionsFor(FixtureDir("good"))), resources(e.Service<Resources>()) {
    e.Log().SetCapture(true);
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    RegisterTestTypes(e);
  }
  Engine e;
  Resources& resources;
};

TEST_F(ResourcesTest, PathsMapToFilesUnderResources) {
  EXPECT_EQ(resources.FilePath("Levels/Level7"), FixtureDir("good") + "/Resources/Levels/Level7.json");
}

TEST_F(ResourcesTest, TemplatesAreLoadedOnceAndTakeNoPartInPlay) {
  Object* crate = resources.Load("Props/Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(resources.Load("Props/Crate"), crate);
  EXPECT_TRUE(resources.IsTemplate(crate));
  EXPECT_EQ(crate->Name(), "Crate");
  EXPECT_EQ(crate->Scene(), -1);
  e.StepFrames(3, 0.02f);

  EXPECT_TRUE(e.FindObjectsOfType<TestLink>(true).empty());
  EXPECT_TRUE(e.FindObjectsOfType<TestProbe>(false).empty());
  EXPECT_EQ(e.FindObject("Crate"), nullptr);
  EXPECT_TRUE(e.Objects().empty());
  auto* link = crate->GetComponent<TestLink>();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->updates, 0);
  EXPECT_EQ(link->countSeenAtAwake, -1) << "a template never wakes";
  EXPECT_TRUE(e.Service<Journal>().lines.empty());
  // The template's own fields are readable, references inside it resolved.
  auto* probe = crate->GetComponent<TestProbe>();
  EXPECT_EQ(probe->count, 4);
  EXPECT_EQ(probe->target.Get(), &crate->GetTransform().Find("Lid")->GetObject());
  EXPECT_EQ(probe->targets[1].Get(), crate) << "a template may name itself by resource path";
}

TEST_F(ResourcesTest, AssetsAreSharedWithUniqueIdentities) {
  auto red = resources.LoadAsset<TestTint>("Tints/Red");
  auto blue = resources.LoadAsset<TestTint>("Tints/Blue");
  auto hit = resources.LoadAsset<TestSound>("Sounds/Hit");
  ASSERT_TRUE(red && blue && hit);
  EXPECT_EQ(resources.LoadAsset<TestTint>("Tints/Red"), red);
  EXPECT_EQ(red->ResourcePath(), "Tints/Red");
  EXPECT_FLOAT_EQ(red->strength, 0.5f);
  EXPECT_FLOAT_EQ(hit->length, 0.25f);
  EXPECT_NE(red->InstanceId(), 0);
  EXPECT_NE(red->InstanceId(), blue->InstanceId());
  EXPECT_NE(blue->InstanceId(), hit->InstanceId());
  EXPECT_NE(red->InstanceId(), hit->InstanceId());
  EXPECT_EQ(blue->next, red);
  EXPECT_EQ(blue->prefab.Get(), resources.Load("Props/Crate"));

  // Another engine has its own instances.
  Engine other(OptionsFor(FixtureDir("good")));
  RegisterTestTypes(other);
  EXPECT_NE(other.Service<Resources>().LoadAsset<TestTint>("Tints/Red"), red);
}

TEST_F(ResourcesTest, TheWrongKindGivesNullAndAnError) {
  EXPECT_EQ(resources.LoadAsset<TestSound>("Tints/Red"), nullptr);
  EXPECT_TRUE(e.Log().Contains("not a 'TestSound'", engine::LogLevel::Error));
  EXPECT_NE(resources.LoadAsset<TestTint>("Tints/Red"), nullptr) << "the asset itself is fine";
  EXPECT_EQ(resources.Load("Tints/Red"), nullptr);
  EXPECT_TRUE(e.Log().Contains("not a prefab", engine::LogLevel::Error));
  EXPECT_EQ(resources.LoadAsset("Props/Crate"), nullptr);
  EXPECT_TRUE(e.Log().Contains("is a prefab, not an asset", engine::LogLevel::Error));
}

TEST(ResourcePaths, OnlyRelativePathsInsideTheFolderAreAccepted) {
  const struct {
    const char* path;
    bool ok;
  } cases[] = {
      {"Levels/Level7", true}, {"ZefkoPrefab", true},     {"Robots/Boss_Type0_Red", true}, {"", false},
      {"/etc/passwd", false},  {"../Secret", false},       {"Levels/../../Secret", false}, {"a//b", false},
      {"a/./b", false},        {"a/", false},              {"a\\b", false},                {"a\nb", false},
      {"..", false},           {".", false},
  };
  for (auto& c : cases) EXPECT_EQ(Resources::IsValidPath(c.path), c.ok) << '"' << c.path << '"';
}

TEST(ResourcePaths, AFileOutsideTheResourcesFolderIsNeverLoaded) {
  TempContent dir;
  dir.Write("Secret.json", R"({"name": "Secret"})");
  dir.Write("Resources/Inside.json", R"({"name": "Inside"})");
  Engine e(OptionsFor(dir.Dir()));
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  auto& resources = e.Service<Resources>();
  EXPECT_NE(resources.Load("Inside"), nullptr);
  EXPECT_EQ(resources.Load("../Secret"), nullptr);
  EXPECT_EQ(resources.Load(dir.Dir() + "/Secret"), nullptr);
  EXPECT_TRUE(e.Log().Contains("unsafe resource path", engine::LogLevel::Error));
}

}  // namespace
