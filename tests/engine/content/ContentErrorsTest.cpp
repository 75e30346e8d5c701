// Faulty designer files: every error names the file, the object and the field; the faulty
// value is skipped and the rest loads; unusable files load nothing and never throw.
#include <gtest/gtest.h>

#include <cmath>

#include "ContentTestTypes.h"
#include "engine/content/Resources.h"

namespace {

using namespace content_test;
using engine::Engine;

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (auto& l : lines) s += l + "\n";
  return s;
}

// One faulty resource file and the fragments its single error must contain. Objects are named by
// their path from the root, such as 'R/C', and nested fields by dots and zero-based indices: the
// second wave's hp is 'waves[1].hp'.
struct FieldCase {
  const char* label;
  const char* object;                  // the resource file "Case"
  std::vector<const char*> mentions;   // every one appears in a single error line
};

// GoogleTest finds this overload through the argument's type and prints the label for a failing
// case; otherwise it would dump the bytes of the struct.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.label; }

class FieldErrors : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldErrors, AreReportedWithFileObjectAndField) {
  const FieldCase& c = GetParam();
  TempContent dir;
  dir.Write("Resources/Case.json", c.object);
  // Only the case with an asset of the wrong type refers to this sound; the others ignore it.
  dir.Write("Resources/Sounds/S.json", R"({"asset": "TestSound"})");
  Engine e(OptionsFor(dir.Dir()));
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  // Must come before Preload: with TestProbe unregistered, the cases would fail on an unknown
  // component type and never reach the field under test.
  RegisterTestTypes(e);
  const engine::LoadReport& r = e.Service<engine::Resources>().Preload("Case");
  EXPECT_TRUE(r.loaded) << "a file with faulty values still loads";
  // Exactly one error: a fault must not set off follow-up errors, and the rest of the file must be
  // accepted. The loop below then looks for each fragment in this one line, so file, object and
  // field cannot be spread over several.
  ASSERT_EQ(r.errors.size(), 1u) << Joined(r.errors);
  const std::string& line = r.errors[0];
  EXPECT_NE(line.find("Resources/Case.json"), std::string::npos) << line;
  for (const char* m : c.mentions) EXPECT_NE(line.find(m), std::string::npos) << "missing \"" << m << "\" in: " << line;
  EXPECT_TRUE(e.Log().Contains(line, engine::LogLevel::Error));
}

// Values are refused rather than converted: 1.5 is not cut to 1 for an integer, 1 is not taken as
// true, and 3000000000 is past the 32-bit limit of 2147483647. Misspelt keys such as "speeed" or
// "compnents" are errors too, so a designer's typo does not pass unnoticed.
const FieldCase kFieldCases[] = {
    {"UnknownType", R"({"name": "R", "children": [{"name": "C", "components": [{"type": "Nope"}]}]})",
     {"object 'R/C'", "component 'Nope'", "unknown component type"}},
    {"UnknownField", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"count": 1, "speeed": 1}}]})",
     {"object 'R'", "component 'TestProbe'", "field 'speeed'", "unknown field"}},
    {"UnknownRecordField", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"stats": {"hp": 1, "mana": 2}}}]})",
     {"field 'stats.mana'", "unknown field"}},
    {"BadListElement", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"waves": [{"hp": 1}, {"hp": "x"}]}}]})",
     {"field 'waves[1].hp'", "expected an integer"}},
    {"MissingObjectPath", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"target": {"object": "R/Nope"}}}]})",
     {"object 'R'", "field 'target'", "no object 'R/Nope'"}},
    {"MissingComponent", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"link": {"object": "R"}}}]})",
     {"field 'link'", "no component 'TestLink'"}},
    {"ComponentOfWrongType",
     R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"link": {"object": "R", "component": "TestProbe"}}}]})",
     {"field 'link'", "is not a 'TestLink'"}},
    {"MissingResource", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"material": {"resource": "Tints/None"}}}]})",
     {"field 'material'", "Tints/None"}},
    {"AssetOfWrongType", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"material": {"resource": "Sounds/S"}}}]})",
     {"field 'material'", "'TestSound', not a 'TestTint'"}},
    {"UnsafeResourcePath", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"target": {"resource": "../Case"}}}]})",
     {"field 'target'", "unsafe"}},
    {"FractionForInteger", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"count": 1.5}}]})",
     {"field 'count'", "expected an integer"}},
    {"IntegerOutOfRange", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"count": 3000000000}}]})",
     {"field 'count'", "out of range"}},
    {"NumberForBool", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"isOn": 1}}]})",
     {"field 'isOn'", "expected true or false"}},
    {"BadHexColour", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"tint": "#GG0000"}}]})",
     {"field 'tint'", "hexadecimal"}},
    {"ShortVector", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"offset": [1, 2]}}]})",
     {"field 'offset'", "3 numbers"}},
    {"ZeroQuaternion", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"turn": [0, 0, 0, 0]}}]})",
     {"field 'turn'", "zero length"}},
    {"ReferenceWithUnknownKey", R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"target": {"path": "R"}}}]})",
     {"field 'target'", "unknown key \"path\""}},
    {"UnknownObjectKey", R"({"name": "R", "compnents": []})", {"object 'R'", "unknown key \"compnents\""}},
    {"UnknownLayerName", R"({"name": "R", "layer": "Water"})", {"object 'R'", "unknown layer name"}},
    {"IncludesItself", R"({"name": "R", "prefab": "Case"})", {"object 'R'", "prefab 'Case' includes itself"}},
    {"UnknownComponentKey", R"({"name": "R", "components": [{"type": "TestProbe", "feilds": {}}]})",
     {"component 'TestProbe'", "unknown key \"feilds\""}},
};

// The label becomes part of the test name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Content, FieldErrors, ::testing::ValuesIn(kFieldCases),
                         [](const ::testing::TestParamInfo<FieldCase>& i) { return std::string(i.param.label); });

TEST(ContentErrors, AFaultyFieldIsSkippedAndTheRestLoads) {
  TempContent dir;
  dir.Write("Resources/Case.json", R"({"name": "R", "components": [{"type": "TestProbe", "fields":
      {"count": 7, "speed": "fast", "target": {"object": "R/Nope"}, "label": "kept"}}]})");
  Engine e(OptionsFor(dir.Dir()));
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  RegisterTestTypes(e);
  engine::Object* t = e.Service<engine::Resources>().Load("Case");
  ASSERT_NE(t, nullptr);
  auto* p = t->GetComponent<TestProbe>();
  EXPECT_EQ(p->count, 7);
  // The refused text leaves the field at the 0 the component started with, while the valid count
  // and label around it are applied.
  EXPECT_FLOAT_EQ(p->speed, 0.0f);
  EXPECT_EQ(p->target.Get(), nullptr);
  EXPECT_EQ(p->label, "kept");
  // One error for the text given as speed and one for the missing target object; a faulty field
  // does not stop the check of the others.
  EXPECT_EQ(e.Service<engine::Resources>().Report("Case")->errors.size(), 2u);
}

// A scale past the float range would be infinity, and every position below it NaN: both
// forms are refused alike and the scale stays as it was.
TEST(ContentErrors, AScaleOutOfRangeIsRefusedInEitherForm) {
  // A single number sets all three axes, so "2" gives (2, 2, 2). 3.4e38 is just below the largest
  // float, about 3.4028e38, and passes; 1e39 and 1e300 are ordinary doubles but infinite as
  // floats. The refused forms expect (1, 1, 1), the untouched default, even where only one element
  // is bad.
  const struct {
    const char* scale;
    engine::Vec3 expected;
    const char* error;  // null: accepted
  } cases[] = {
      {"2", {2, 2, 2}, nullptr},
      {"3.4e38", {3.4e38f, 3.4e38f, 3.4e38f}, nullptr},
      {"[1, 2, 3]", {1, 2, 3}, nullptr},
      {"1e39", {1, 1, 1}, "number out of range"},
      {"-1e39", {1, 1, 1}, "number out of range"},
      {"1e300", {1, 1, 1}, "number out of range"},
      {"[1, 1e39, 1]", {1, 1, 1}, "element 1"},
      {"{\"z\": -1e39}", {1, 1, 1}, "\"z\""},
      {"\"big\"", {1, 1, 1}, "found a string"},
  };
  for (const auto& c : cases) {
    TempContent dir;
    // The scale is pasted in as raw JSON, so one template serves numbers, arrays, objects and
    // strings. The child is there because its world position is computed through the parent's
    // scale.
    dir.Write("Resources/Case.json", std::string(R"({"name": "R", "transform": {"scale": )") + c.scale +
                                         R"(}, "children": [{"name": "C", "transform": {"position": [1, 1, 1]}}]})");
    Engine e(OptionsFor(dir.Dir()));
    e.Log().SetCapture(true);
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    auto& resources = e.Service<engine::Resources>();
    engine::Object* r = resources.Load("Case");
    ASSERT_NE(r, nullptr) << c.scale;
    EXPECT_EQ(r->GetTransform().LocalScale(), c.expected) << c.scale;
    const engine::LoadReport& report = *resources.Report("Case");
    if (c.error) {
      ASSERT_EQ(report.errors.size(), 1u) << c.scale << "\n" << Joined(report.errors);
      EXPECT_NE(report.errors[0].find("object 'R': transform \"scale\""), std::string::npos) << report.errors[0];
      EXPECT_NE(report.errors[0].find(c.error), std::string::npos) << report.errors[0];
      // With the scale left at 1 the child stays at finite coordinates; an infinite scale that
      // slipped through would show up here.
      const engine::Vec3 p = r->GetTransform().Find("C")->Position();
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.scale;
    } else {
      EXPECT_TRUE(report.Ok()) << c.scale << "\n" << Joined(report.errors);
    }
  }
}

// A null text and an empty one are different cases: null writes no file and must give "cannot
// open", while "" writes an empty file that opens and then fails to parse.
struct FileCase {
  const char* label;
  const char* text;    // null: no file
  const char* mention;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.label; }

class UnusableFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(UnusableFiles, LoadNothingAndLogAnError) {
  const FileCase& c = GetParam();
  TempContent dir;
  if (c.text) dir.Write("Resources/Case.json", c.text);
  Engine e(OptionsFor(dir.Dir()));
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  RegisterTestTypes(e);
  auto& resources = e.Service<engine::Resources>();
  EXPECT_EQ(resources.Load("Case"), nullptr);
  // The same name is also tried as an asset, so neither way of loading may hand out something from
  // an unusable file.
  EXPECT_EQ(resources.LoadAsset("Case"), nullptr);
  // A report exists even though nothing was loaded, and even when there is no file, so a caller
  // can still ask why. Its loaded flag is false here, unlike for files that only have faulty
  // fields.
  const engine::LoadReport* r = resources.Report("Case");
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->loaded);
  ASSERT_FALSE(r->errors.empty());
  EXPECT_NE(r->errors[0].find("Resources/Case.json"), std::string::npos) << r->errors[0];
  EXPECT_NE(r->errors[0].find(c.mention), std::string::npos) << r->errors[0];
  EXPECT_TRUE(e.Log().Contains("Resources/Case.json", engine::LogLevel::Error));
}

// The brackets balance, so the text is well-formed and only its depth can be refused. It must be
// defined before kFileCases, which stores a pointer into it: globals in one source file are
// initialized in order, and this one lives until the tests are done.
const std::string kDeep = std::string(5000, '[') + std::string(5000, ']');

// An unknown asset type makes the whole file unusable, whereas an unknown component type costs
// only that component. "[1, 2]" is valid JSON and is refused for its shape.
const FileCase kFileCases[] = {
    {"Missing", nullptr, "cannot open"},
    {"Malformed", R"({"name": "R",, })", "parse error"},
    {"Empty", "", "parse error"},
    {"NotAnObject", "[1, 2]", "holds one object"},
    {"UnknownAssetType", R"({"asset": "NoSuchAsset"})", "unknown asset type"},
    {"TooDeep", kDeep.c_str(), "nesting deeper"},
};

INSTANTIATE_TEST_SUITE_P(Content, UnusableFiles, ::testing::ValuesIn(kFileCases),
                         [](const ::testing::TestParamInfo<FileCase>& i) { return std::string(i.param.label); });

}  // namespace
