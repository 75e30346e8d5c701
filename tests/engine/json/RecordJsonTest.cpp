// Records to JSON and back: the saved form, round trips and the overlay rules.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/json/RecordJson.h"

namespace {

using engine::FieldVisitor;
using engine::Json;

// Checks how records, structs that list their members in a Fields method, are written by
// ToJsonText and read back by OverlayFromJson. The same Fields method serves both directions, so
// its names and order define the saved text. A typical test overlays a text on a default Sample
// and compares it with an expected Sample through their written forms, as the structs define no
// equality. Text that is not a JSON object makes the overlay return false and leaves the record as
// it was. A single value that does not fit still gives true, and is named in the error string.
enum class Hand { Regular = 0, Drill = 2, None = 10 };

// A bare asset type, enough for the records to hold shared pointers to something with an instance
// id.
class Model : public engine::Asset {
  ENGINE_ASSET(Model)
};

class Marker : public engine::Component {
  ENGINE_COMPONENT(Marker)
};

// Sets the id by hand so that the written text is known in advance.
std::shared_ptr<Model> MakeModel(int64_t id) {
  auto m = std::make_shared<Model>();
  m->SetInstanceId(id);
  return m;
}

// The list element of Sample. A fresh element starts from these defaults, and the name is not
// empty so that a default can be told from a lost value.
struct Item {
  Hand type = Hand::Regular;
  int price = 0;
  bool isUnlocked = false;
  std::string name = "item";
  std::shared_ptr<Model> model;
  void Fields(FieldVisitor& v) {
    // Enums are saved as their number, so Hand::None appears as 10 and not as its position in the
    // list.
    v.Enum("type", type);
    v.Field("price", price);
    v.Field("isUnlocked", isUnlocked);
    v.Field("name", name);
    v.Field("model", model);
  }
};

// A nested record, which gives problems a dotted path such as inner.pos.z.
struct Inner {
  float speed = 1.5f;
  engine::Vec3 pos{1, 2, 3};
  void Fields(FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("pos", pos);
  }
};

// Mixes scalars, math types, lists, a nested record, an asset and references. The defaults are
// part of the expected text in WritesTheSavedForm, so changing one here means changing it there.
struct Sample {
  int count = 3;
  int64_t big = 1;
  float ratio = 0.25f;
  double precise = 0.1;
  bool isOn = true;
  std::string title = "Bolt";
  Hand hand = Hand::Drill;
  engine::Vec2 v2{0.5f, -1};
  engine::Quat q;
  engine::Color tint{1, 0.5f, 0, 1};
  std::vector<int> counts{1, 2, 3};
  std::vector<Hand> hands{Hand::Regular, Hand::None};
  std::vector<Item> items = std::vector<Item>(2);
  Inner inner;
  std::shared_ptr<Model> icon;
  engine::Ref<engine::Object> target;
  engine::Ref<Marker> marker;
  // The order of these calls is the order of the keys in the text, and also the order in which
  // problems are reported.
  void Fields(FieldVisitor& v) {
    v.Field("count", count);
    v.Field("big", big);
    v.Field("ratio", ratio);
    v.Field("precise", precise);
    v.Field("isOn", isOn);
    v.Field("title", title);
    v.Enum("hand", hand);
    v.Field("v2", v2);
    v.Field("q", q);
    v.Field("tint", tint);
    v.Field("counts", counts);
    // A list of enums goes through Field, not Enum, and its elements are still written as numbers.
    v.Field("hands", hands);
    v.Field("items", items);
    v.Field("inner", inner);
    v.Field("icon", icon);
    v.Field("target", target);
    v.Field("marker", marker);
  }
};

TEST(RecordJson, WritesTheSavedForm) {
  Sample s;
  // Of an asset only the instance id is written, and a null pointer or empty reference gives 0. So
  // items[0] shows 0 and items[1] shows 7.
  s.icon = MakeModel(42);
  s.items[1].model = MakeModel(7);
  s.items[1].type = Hand::None;
  EXPECT_EQ(engine::ToJsonText(s),
            R"({"count":3,"big":1,"ratio":0.25,"precise":0.1,"isOn":true,"title":"Bolt","hand":2,)"
            R"("v2":{"x":0.5,"y":-1.0},"q":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},)"
            R"("counts":[1,2,3],"hands":[0,10],)"
            R"("items":[{"type":0,"price":0,"isUnlocked":false,"name":"item","model":{"instanceID":0}},)"
            R"({"type":10,"price":0,"isUnlocked":false,"name":"item","model":{"instanceID":7}}],)"
            R"("inner":{"speed":1.5,"pos":{"x":1.0,"y":2.0,"z":3.0}},)"
            R"("icon":{"instanceID":42},"target":{"instanceID":0},"marker":{"instanceID":0}})");
}

TEST(RecordJson, RoundTripRestoresEveryValue) {
  Sample a;
  a.count = -17;
  a.big = -9007199254740993;  // not representable as a double
  a.ratio = 0.1f;
  a.precise = 1234.5678901234567;
  a.isOn = false;
  a.title = "Röbot \"X\" 日本 😀\n";
  a.hand = Hand::None;
  a.v2 = {1234.56f, -0.0f};
  a.q = {0.1f, 0.2f, 0.3f, 0.9f};
  a.tint = {0.2f, 0.4f, 0.6f, 0.8f};
  a.counts = {5, 0, -5, 2147483647};
  a.hands = {Hand::Drill};
  a.items.resize(3);
  a.items[2] = Item{Hand::Drill, 3500, true, "Drîll", nullptr};
  a.inner = Inner{1e-8f, {-1, 1e20f, 7}};

  Sample b;
  // Emptied so that the numbers checked later can only have come from the text.
  b.counts.clear();
  // A successful overlay must clear old error text, not leave it or add to it.
  std::string error = "stale";
  ASSERT_TRUE(engine::OverlayFromJson(b, engine::ToJsonText(a), &error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(engine::ToJsonText(b), engine::ToJsonText(a));
  // The values are also checked directly, since a loss in the writer would look the same on both
  // sides of the text comparison. Passing through a double would turn this one into
  // -9007199254740992.
  EXPECT_EQ(b.big, a.big);
  EXPECT_EQ(b.ratio, 0.1f);
  EXPECT_EQ(b.title, a.title);
  EXPECT_EQ(b.hand, Hand::None);
  EXPECT_EQ(b.items.size(), 3u);
  EXPECT_EQ(b.items[2].name, "Drîll");
  EXPECT_EQ(b.inner.pos.y, 1e20f);

  // Every float value survives its trip through the text.
  std::mt19937 rng(99);
  for (int n = 0; n < 5000; ++n) {
    Inner in;
    in.speed = std::bit_cast<float>(static_cast<uint32_t>(rng()));
    // Non-finite values have no JSON number to come back from.
    if (!std::isfinite(in.speed)) continue;
    Inner out;
    ASSERT_TRUE(engine::OverlayFromJson(out, engine::ToJsonText(in)));
    ASSERT_EQ(std::bit_cast<uint32_t>(out.speed), std::bit_cast<uint32_t>(in.speed)) << engine::ToJsonText(in);
  }
}

TEST(RecordJson, OverlayKeepsMissingFieldsAndIgnoresUnknownKeys) {
  Sample s;
  s.title = "current";
  std::string error;
  // The unknown keys are skipped without a report, even when they hold nested data, and the whole
  // number 4 is accepted for a float.
  ASSERT_TRUE(engine::OverlayFromJson(s, R"({"flagFromANewerVersion":true,"count":9,"inner":{"speed":4},"x":{"y":[1]}})", &error));
  EXPECT_EQ(error, "");
  Sample expected;
  expected.title = "current";
  expected.count = 9;
  expected.inner.speed = 4;  // nested records are overlaid too: pos is kept
  EXPECT_EQ(engine::ToJsonText(s), engine::ToJsonText(expected));
}

TEST(RecordJson, AnArrayReplacesTheWholeList) {
  Sample s;
  // These values are set so that anything carried over from the old elements would show up below.
  s.items[0].price = 400;
  s.items[0].name = "kept?";
  s.items[1].price = 1000;
  ASSERT_TRUE(engine::OverlayFromJson(s, R"({"counts":[7],"hands":[2,2,0,10],"items":[{"price":5}]})"));
  EXPECT_EQ(s.counts, (std::vector<int>{7}));
  EXPECT_EQ(s.hands, (std::vector<Hand>{Hand::Drill, Hand::Drill, Hand::Regular, Hand::None}));
  ASSERT_EQ(s.items.size(), 1u);
  // The element is built afresh: what the text lacks comes from the element's defaults.
  EXPECT_EQ(s.items[0].price, 5);
  EXPECT_EQ(s.items[0].name, "item");

  // An empty array empties the list, whereas a missing key would leave it alone.
  ASSERT_TRUE(engine::OverlayFromJson(s, R"({"counts":[],"items":[]})"));
  EXPECT_TRUE(s.counts.empty());
  EXPECT_TRUE(s.items.empty());
}

TEST(RecordJson, ValuesThatDoNotFitAreReportedAndTheRestIsRead) {
  struct Case {
    // Spliced in before "big", giving for example {"count":"9","big":77}.
    const char* member;  // one bad (or borderline) member, read beside "big":77
    const char* path;    // expected in the error; null when the value is accepted
    // The change the member should cause on a default Sample. The default does nothing, which is
    // right for a value that is refused.
    std::function<void(Sample&)> expect = [](Sample&) {};
  };
  // An int takes 4.0 because it is whole, but not 3.5, nor 3000000000, which is above 2147483647;
  // 1e39 is beyond the largest float, about 3.4e38. A bad list element keeps its place with a
  // fresh value, so [1,"x",3] becomes {1, 0, 3}.
  const Case cases[] = {
      {R"("count":"9")", "count (expected an integer, got a string)"},
      {R"("count":3.5)", "count (expected an integer, got 3.5)"},
      {R"("count":3000000000)", "count (expected an integer, got 3000000000)"},
      {R"("count":null)", "count (expected an integer, got null)"},
      {R"("count":4.0)", nullptr, [](Sample& s) { s.count = 4; }},
      {R"("ratio":2)", nullptr, [](Sample& s) { s.ratio = 2; }},
      {R"("ratio":"a")", "ratio"},
      {R"("ratio":1e39)", "ratio (expected a number, got 1e+39)"},
      {R"("isOn":1)", "isOn (expected a boolean, got 1)"},
      {R"("title":5)", "title (expected a string, got 5)"},
      {R"("hand":"Drill")", "hand"},
      {R"("v2":[1,2])", "v2 (expected an object, got an array)"},
      {R"("tint":{"g":"x","b":1})", "tint.g", [](Sample& s) { s.tint.b = 1; }},
      {R"("counts":{"0":1})", "counts (expected an array, got an object)"},
      {R"("counts":[1,"x",3])", "counts[1]", [](Sample& s) { s.counts = {1, 0, 3}; }},
      {R"("items":[{"price":"p","name":"n"}])", "items[0].price",
       [](Sample& s) {
         // The list is replaced by one new element, and only its price falls back to the default.
         s.items = std::vector<Item>(1);
         s.items[0].name = "n";
       }},
      {R"("items":[3])", "items[0] (expected an object, got 3)", [](Sample& s) { s.items = std::vector<Item>(1); }},
      {R"("inner":5)", "inner (expected an object, got 5)"},
      {R"("inner":{"speed":null,"pos":{"z":false}})", "inner.pos.z"},
  };
  for (const Case& c : cases) {
    Sample s;
    std::string error;
    const std::string text = std::string("{") + c.member + R"(,"big":77})";
    // True even when the member is refused; the caller learns of it only through error.
    ASSERT_TRUE(engine::OverlayFromJson(s, text, &error)) << text;
    Sample expected;
    // big follows the tested member in the text, so 77 shows that reading went on past it.
    expected.big = 77;
    c.expect(expected);
    EXPECT_EQ(engine::ToJsonText(s), engine::ToJsonText(expected)) << text;
    if (c.path) {
      EXPECT_NE(error.find(c.path), std::string::npos) << text << " -> " << error;
    } else {
      EXPECT_EQ(error, "") << text;
    }
  }
  // Several problems are all listed.
  Sample s;
  std::string error;
  ASSERT_TRUE(engine::OverlayFromJson(s, R"({"count":"a","inner":{"speed":"b"},"title":"ok"})", &error));
  EXPECT_NE(error.find("count"), std::string::npos);
  EXPECT_NE(error.find("inner.speed"), std::string::npos);
  EXPECT_EQ(s.title, "ok");
}

TEST(RecordJson, ADamagedTextGivesAShortErrorAndTheRestIsStillRead) {
  // As many elements of the wrong shape as a list may hold, bad values before and after
  // them, and good values around them.
  std::string text = R"({"count":"a","items":[)";
  const size_t bad = engine::kMaxRecordListElements;
  // Exactly as many elements as the limit allows, so the list itself is accepted and each element
  // is a problem of its own.
  for (size_t i = 0; i < bad; ++i) text += i ? ",3" : "3";
  text += R"(],"tint":{"g":"x","b":1},"title":"ok"})";
  Sample s;
  std::string error;
  ASSERT_TRUE(engine::OverlayFromJson(s, text, &error));
  EXPECT_EQ(s.title, "ok");
  EXPECT_EQ(s.tint.b, 1);
  EXPECT_EQ(s.items.size(), bad) << "wrong-shaped elements are fresh defaults, as for a short text";

  // tint.g comes before items[0] although the text has them the other way round, because problems
  // follow the order of Sample::Fields.
  EXPECT_EQ(error.rfind("fields left unchanged: count (expected an integer, got a string); tint.g (expected a number, got a "
                        "string); items[0] (expected an object, got 3); items[1] (",
                        0), 0u) << error;
  // The total is one problem per element plus count and tint.g; the "more" figure is that total
  // less the ones spelled out.
  EXPECT_NE(error.find("; and " + std::to_string(bad + 2 - engine::kMaxRecordProblemsDescribed) + " more (" +
                       std::to_string(bad + 2) + " in all)"),
            std::string::npos)
      << error;
  size_t described = 0;
  // Each described problem contains " (expected " once, so counting that phrase counts the
  // descriptions.
  for (size_t at = error.find(" (expected "); at != std::string::npos; at = error.find(" (expected ", at + 1)) ++described;
  EXPECT_EQ(described, engine::kMaxRecordProblemsDescribed) << error;
  // The length must stay bounded however many elements are wrong.
  EXPECT_LT(error.size(), 1000u);
}

TEST(RecordJson, AnOverlongArrayLeavesTheListAsItIs) {
  std::string numbers;
  // The <= makes this one element more than the limit.
  for (size_t i = 0; i <= engine::kMaxRecordListElements; ++i) numbers += i ? ",7" : "7";
  Sample s;
  std::string error;
  ASSERT_TRUE(engine::OverlayFromJson(s, R"({"counts":[)" + numbers + R"(],"items":[)" + numbers + R"(],"count":9})", &error));
  // An array over the limit is refused whole, not cut to fit, so the default list remains while
  // count is still read.
  EXPECT_EQ(s.counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s.items.size(), 2u);
  EXPECT_EQ(s.count, 9);
  const std::string got = "elements, got " + std::to_string(engine::kMaxRecordListElements + 1) + ")";
  EXPECT_NE(error.find("counts (expected at most " + std::to_string(engine::kMaxRecordListElements) + " " + got), std::string::npos)
      << error;
  EXPECT_NE(error.find("items (expected at most"), std::string::npos) << error;

  // One element fewer is an ordinary list.
  numbers.resize(numbers.size() - 2);
  // error still holds the earlier report and must come back empty.
  ASSERT_TRUE(engine::OverlayFromJson(s, R"({"counts":[)" + numbers + "]}", &error));
  EXPECT_EQ(error, "");
  ASSERT_EQ(s.counts.size(), engine::kMaxRecordListElements);
  EXPECT_EQ(s.counts.back(), 7);
}

TEST(RecordJson, TextThatIsNotAnObjectChangesNothing) {
  const char* texts[] = {
      R"({"count":5,"title":"half")",  // cut off after two good members
      R"({"count":5,} )",
      R"([{"count":5}])",
      "5",
      "\"count\"",
      "null",
      "",
  };
  for (const char* text : texts) {
    Sample s;
    s.icon = MakeModel(3);
    // Taken after the icon is set, so that a change to any written field, the asset id included,
    // would show.
    const std::string before = engine::ToJsonText(s);
    std::string error;
    EXPECT_FALSE(engine::OverlayFromJson(s, text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(engine::ToJsonText(s), before) << text;
  }
  std::string error;
  Sample s;
  // The members before the cut are good, yet count keeps its 3: the text has to parse as a whole
  // before anything is assigned.
  EXPECT_FALSE(engine::OverlayFromJson(s, R"({"count":5,"title":"half")", &error));
  EXPECT_EQ(error.rfind("line 1, column ", 0), 0u) << error;
  // The overload that takes a parsed value refuses a non-object in the same way.
  EXPECT_FALSE(engine::OverlayFromJson(s, Json(7), &error));
  EXPECT_EQ(s.count, 3);
}

TEST(RecordJson, AssetAndReferenceFieldsKeepTheirValues) {
  // Owns the object and the component that s refers to. Declared before s, it is also destroyed
  // after it.
  engine::Engine e;
  engine::Object* o = e.CreateObject("target");
  Marker* m = o->AddComponent<Marker>();
  Sample s;
  s.icon = MakeModel(42);
  s.items[0].model = MakeModel(8);
  s.target = o;
  s.marker = m;
  const auto icon = s.icon;
  // The ids differ from those of the fields, and marker is null. Neither changes a field nor
  // counts as a problem, because assets and references are written but not read back.
  const std::string text = R"({"icon":{"instanceID":9999},"target":{"instanceID":5},"marker":null,"items":[{"model":{"instanceID":8}}]})";
  std::string error;
  ASSERT_TRUE(engine::OverlayFromJson(s, text, &error));
  EXPECT_EQ(error, "");
  // Compares pointers, so the field must hold the very same asset and not another with an equal
  // id.
  EXPECT_EQ(s.icon, icon);
  EXPECT_EQ(s.target.Get(), o);
  EXPECT_EQ(s.marker.Get(), m);
  // A replaced list's elements are new: their assets are for the caller to attach again.
  ASSERT_EQ(s.items.size(), 1u);
  EXPECT_EQ(s.items[0].model, nullptr);
}

}  // namespace
