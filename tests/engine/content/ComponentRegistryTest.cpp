// The registry of designer type names.
#include <gtest/gtest.h>

#include <algorithm>

#include "ContentTestTypes.h"

namespace {

using namespace content_test;
using engine::ComponentRegistry;
using engine::Engine;

// Not derived from TestProbe, so a dynamic_cast on a created component shows which of the two
// registrations answered.
class OtherProbe : public engine::Component {
 public:
  // Claims a name that is already taken.
  static constexpr const char* kTypeName = "TestProbe";
  const char* TypeName() const override { return kTypeName; }
};

// Has no default constructor, so it can only be registered with a factory that supplies the
// argument.
class Needy : public engine::Component {
  ENGINE_COMPONENT(Needy)
 public:
  explicit Needy(int n) : n_(n) {}
  int N() const { return n_; }

 private:
  int n_;
};

TEST(ComponentRegistry, MakesRegisteredTypesByDesignerName) {
  Engine e;
  auto& r = e.Service<ComponentRegistry>();
  // Asked before registration on purpose: an unknown name must give false and a null pointer, and
  // the later success is then due to RegisterTestTypes.
  EXPECT_FALSE(r.HasComponentType("TestProbe"));
  EXPECT_EQ(r.CreateComponent("TestProbe"), nullptr);
  RegisterTestTypes(e);
  r.Register<Needy>([] { return std::make_unique<Needy>(5); });
  auto made = r.CreateComponent("TestProbe");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<TestProbe*>(made.get()), nullptr);
  auto needy = r.CreateComponent("Needy");
  // Fatal, because the static_cast on the next line relies on the type checked here.
  ASSERT_NE(dynamic_cast<Needy*>(needy.get()), nullptr);
  EXPECT_EQ(static_cast<Needy*>(needy.get())->N(), 5);
  auto tint = r.CreateAsset("TestTint");
  EXPECT_NE(std::dynamic_pointer_cast<TestTint>(tint), nullptr);
  EXPECT_EQ(r.CreateAsset("TestProbe"), nullptr) << "components and assets are named apart";
  // The engine's own types are there too; the lists are sorted.
  auto has = [](const std::vector<std::string>& names, const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
  const auto components = r.ComponentTypeNames();
  const auto assets = r.AssetTypeNames();
  EXPECT_TRUE(has(components, "Needy") && has(components, "TestLink") && has(components, "TestProbe"));
  EXPECT_FALSE(has(components, "TestTint"));
  EXPECT_TRUE(has(assets, "TestSound") && has(assets, "TestTint"));
  EXPECT_TRUE(std::is_sorted(components.begin(), components.end()));
}

TEST(ComponentRegistry, RegisteringAgainIsHarmlessButANameClashIsRefused) {
  Engine e;
  // Capture has to be on before the first registration, or the check that no clash was logged
  // would pass without having seen anything.
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  RegisterTestTypes(e);
  RegisterTestTypes(e);
  EXPECT_FALSE(e.Log().Contains("already taken"));
  auto& r = e.Service<ComponentRegistry>();
  r.Register<OtherProbe>();
  EXPECT_TRUE(e.Log().Contains("'TestProbe' is already taken", engine::LogLevel::Error));
  // A clash must not replace the factory: had OtherProbe taken over the name, the cast would give
  // null. The created component lives until the end of this statement, long enough for the check.
  EXPECT_NE(dynamic_cast<TestProbe*>(r.CreateComponent("TestProbe").get()), nullptr) << "the first registration stands";
}

}  // namespace
