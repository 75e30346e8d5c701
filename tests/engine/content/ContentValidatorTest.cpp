// Checking a whole content folder: clean folders give no errors, faulty ones name each fault.
#include <gtest/gtest.h>

#include <algorithm>

#include "ContentTestTypes.h"
#include "engine/content/ContentValidator.h"

namespace {

using namespace content_test;
using engine::ContentValidator;
using engine::Engine;

// True when a single line holds all the parts, in whatever order. Parts spread over two lines do
// not count, so a file name and its fault must be reported together.
bool AnyLineHas(const std::vector<std::string>& lines, std::initializer_list<const char*> parts) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return std::all_of(parts.begin(), parts.end(), [&](const char* p) { return l.find(p) != std::string::npos; });
  });
}

TEST(ContentValidator, ACleanFolderHasNoErrorsAndNothingWakes) {
  Engine e(OptionsFor(FixtureDir("good")));
  RegisterTestTypes(e);
  const auto errors = ContentValidator::ValidateAll(e);
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  // Validation has to leave the engine as it found it: no lifecycle line written and no object
  // left in play.
  EXPECT_TRUE(e.Service<Journal>().lines.empty());
  EXPECT_TRUE(e.Objects().empty());
}

TEST(ContentValidator, EveryFaultyFileIsNamed) {
  Engine e(OptionsFor(FixtureDir("bad")));
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  RegisterTestTypes(e);
  const auto errors = ContentValidator::ValidateAll(e);
  EXPECT_TRUE(AnyLineHas(errors, {"scenes/Broken.json", "parse error"}));
  EXPECT_TRUE(AnyLineHas(errors, {"scenes/Missing.json", "cannot open"}));
  // This file holds three separate faults, and all must be listed: the first one found may not end
  // the check of the rest.
  EXPECT_TRUE(AnyLineHas(errors, {"scenes/Faulty.json", "object 'Root/Child'", "component 'NoSuchType'", "unknown component type"}));
  EXPECT_TRUE(AnyLineHas(errors, {"scenes/Faulty.json", "object 'Root/Child'", "field 'speeed'", "unknown field"}));
  EXPECT_TRUE(AnyLineHas(errors, {"scenes/Faulty.json", "field 'target'", "no object 'Root/Nope'"}));
  EXPECT_TRUE(AnyLineHas(errors, {"Resources/Bad/Malformed.json", "parse error"}));
  EXPECT_TRUE(AnyLineHas(errors, {"Resources/Bad/UnknownAsset.json", "unknown asset type"}));
  // One error for each of the seven checks above. A doubled or additional error fails here even
  // when the expected lines are all present.
  EXPECT_EQ(errors.size(), 7u) << ::testing::PrintToString(errors);
}

TEST(ContentValidator, TypesTheGameDidNotRegisterAreFaults) {
  Engine e(OptionsFor(FixtureDir("good")));
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  // The same folder passes in the first test, so these errors come from the missing registration
  // and not from the files.
  const auto errors = ContentValidator::ValidateAll(e);  // no test types registered
  EXPECT_TRUE(AnyLineHas(errors, {"scenes/Fields.json", "object 'Root'", "component 'TestProbe'", "unknown component type"}));
  EXPECT_TRUE(AnyLineHas(errors, {"Resources/Tints/Red.json", "'TestTint'", "unknown asset type"}));
}

}  // namespace
