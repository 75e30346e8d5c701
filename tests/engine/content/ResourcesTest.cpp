// Resources by path: one cached template or asset per path per engine, templates outside play,
// and paths that cannot leave the content folder.
#include <gtest/gtest.h>

#include <functional>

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

size_t TreeSize(const Object* o) {
  size_t n = 1;
  for (const engine::Transform* c : o->GetTransform().Children()) n += TreeSize(&c->GetObject());
  return n;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

size_t ErrorsMentioning(const engine::LoadReport& r, const std::string& text) {
  size_t n = 0;
  for (const auto& line : r.errors) n += line.find(text) != std::string::npos;
  return n;
}

// Ten copies of the level below, six levels deep: a million objects from a few tiny files.
TEST(NestedPrefabs, OneFileOrCopyMakesAtMostTheObjectBound) {
  constexpr size_t kMax = Resources::kMaxObjectsPerInstantiation;
  TempContent dir;
  dir.Write("Resources/Nest/L0.json", R"({"name": "Leaf"})");
  for (int level = 1; level <= 6; ++level) {
    std::string children;
    for (int i = 0; i < 10; ++i) children += std::string(i ? ", " : "") + R"({"prefab": "Nest/L)" + std::to_string(level - 1) + "\"}";
    // Level 5 reaches the bound; plain objects follow there.
    if (level == 5) children += R"(, {"name": "Extra"}, {"name": "More"})";
    dir.Write("Resources/Nest/L" + std::to_string(level) + ".json", R"({"children": [)" + children + "]}");
  }

  Engine e(OptionsFor(dir.Dir()));
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  auto& resources = e.Service<Resources>();
  Object* top = resources.Load("Nest/L6");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(TreeSize(resources.Load("Nest/L4")), 11'111u);
  EXPECT_TRUE(resources.Report("Nest/L4")->Ok());

  // Nine copies of L4 and the root fill L5 to the bound; the tenth copy is left out, and so
  // are the plain objects after it, with one error for them all.
  Object* l5 = resources.Load("Nest/L5");
  EXPECT_EQ(TreeSize(l5), kMax);
  const engine::LoadReport& r5 = *resources.Report("Nest/L5");
  EXPECT_TRUE(r5.loaded);
  ASSERT_EQ(r5.errors.size(), 2u) << Joined(r5.errors);
  EXPECT_EQ(ErrorsMentioning(r5, "Resources/Nest/L5.json: object 'L5/Object': prefab 'Nest/L4' would take this file past " +
                                     std::to_string(kMax) + " objects"),
            1u)
      << Joined(r5.errors);
  EXPECT_EQ(ErrorsMentioning(r5, "object 'L5/Extra': this file makes more than " + std::to_string(kMax) + " objects"), 1u)
      << Joined(r5.errors);
  // Not one copy of L5 fits beside L6's root: ten stand-ins, ten errors naming it.
  EXPECT_EQ(TreeSize(top), 11u);
  EXPECT_EQ(ErrorsMentioning(*resources.Report("Nest/L6"), "prefab 'Nest/L5' would take this file past"), 10u);
  EXPECT_TRUE(e.Log().Contains("prefab 'Nest/L5'", engine::LogLevel::Error));

  // A copy of the bound is fine; one object more and Instantiate makes nothing.
  Object* copy = resources.Instantiate(l5);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(TreeSize(copy), kMax);
  EXPECT_EQ(e.Objects().size(), kMax);
  e.CreateObject("One more", &copy->GetTransform());
  EXPECT_EQ(resources.Instantiate(copy), nullptr);
  EXPECT_EQ(e.Objects().size(), kMax + 1) << "nothing of the refused copy was made";
  EXPECT_TRUE(e.Log().Contains("Instantiate: 'L5' holds more than " + std::to_string(kMax) + " objects", engine::LogLevel::Error));
}

// Files that each load the next, one file too many: refused where the chain gets too deep,
// and the refused file itself still loads when asked for.
TEST(NestedResources, AChainDeeperThanTheBoundIsCutWithAnError) {
  constexpr int kDeep = Resources::kMaxNesting;
  struct Case {
    const char* label;
    const char* folder;
    std::string (*file)(const std::string& inner);  // inner: the next file's path, "" for the last
    const char* kind;                               // how an error names the next file
  };
  const Case cases[] = {
      {"prefab in prefab", "Chain",
       [](const std::string& inner) {
         return inner.empty() ? std::string(R"({"name": "End"})") : R"({"children": [{"prefab": ")" + inner + "\"}]}";
       },
       "prefab"},
      {"asset naming an asset", "Tint",
       [](const std::string& inner) {
         return inner.empty() ? std::string(R"({"asset": "TestTint"})")
                              : R"({"asset": "TestTint", "fields": {"next": {"resource": ")" + inner + "\"}}}";
       },
       "asset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempContent dir;
    auto path = [&](int k) { return std::string(c.folder) + "/F" + std::to_string(k); };
    for (int k = 0; k <= kDeep; ++k) dir.Write("Resources/" + path(k) + ".json", c.file(k ? path(k - 1) : ""));
    Engine e(OptionsFor(dir.Dir()));
    e.Log().SetCapture(true);
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    RegisterTestTypes(e);
    auto& resources = e.Service<Resources>();

    // Exactly the bound: every file loads clean.
    ASSERT_TRUE(resources.Preload(path(kDeep - 1)).loaded) << Joined(resources.Preload(path(kDeep - 1)).errors);
    for (int k = 0; k < kDeep; ++k) EXPECT_TRUE(resources.Report(path(k))->Ok()) << path(k);

    // One more file on a fresh engine: the innermost is one too many.
    Engine fresh(OptionsFor(dir.Dir()));
    fresh.Log().SetCapture(true);
    fresh.Log().SetStderrLevel(engine::LogLevel::Off);
    RegisterTestTypes(fresh);
    auto& deeper = fresh.Service<Resources>();
    EXPECT_TRUE(deeper.Preload(path(kDeep)).loaded);
    const engine::LoadReport& cut = *deeper.Report(path(1));
    ASSERT_EQ(cut.errors.size(), 1u) << Joined(cut.errors);
    EXPECT_EQ(ErrorsMentioning(cut, std::string(c.kind) + " '" + path(0) + "' would be nested more than " + std::to_string(kDeep) +
                                        " resource files deep (inside '" + path(kDeep) + "')"),
              1u)
        << Joined(cut.errors);
    for (int k = 2; k <= kDeep; ++k) EXPECT_TRUE(deeper.Report(path(k))->Ok()) << path(k);
    EXPECT_EQ(deeper.Report(path(0)), nullptr) << "the refused file was not read";
    EXPECT_TRUE(deeper.Preload(path(0)).Ok());
  }
}

}  // namespace
