// The JSON value: text round trips, number forms, strings, errors and the object API.
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/json/Json.h"

namespace {

using engine::Json;

// Checks engine::Json in both directions: text is parsed and written, and values are written and
// parsed again, then the results are compared as values, as text or bit for bit. Text that should
// be valid goes through MustParse, while the failure cases call the parsing functions directly and
// look at error, line and column. The rest covers the object API and the defaults of the typed
// getters. The tests share no values, but the locale test changes a process-wide setting and has
// to put it back.
Json MustParse(std::string_view text) {
  auto r = Json::Parse(text);
  // A failed parse is recorded without ending the test, and the caller then goes on with a null
  // value.
  EXPECT_TRUE(r.Ok()) << text << ": " << r.error;
  return r.value;
}

TEST(Json, CompactTextRoundTripsExactly) {
  // Key order, number kinds, nesting and escapes all survive a read and a write.
  const char* texts[] = {
      R"({"zeta":1,"alpha":2.5,"mid":[true,false,null],"obj":{"b":"x","a":-3}})",
      R"([1.0,-0.0,0.1,1e+21,1e-07,-9223372036854775808,9223372036854775807])",
      R"({"s":"caf\u00e9 \"q\" \\ \n\t\u0001","e":"","u":"日本語 😀"})",
      R"({"empty":{},"none":[],"deep":[[[{"k":[[]]}]]]})",
      R"("just a string")",
      R"(42)",
  };
  for (const char* text : texts) {
    Json j = MustParse(text);
    const std::string once = j.Dump();
    EXPECT_EQ(MustParse(once), j) << text;
    EXPECT_EQ(MustParse(once).Dump(), once) << text;
  }
  // Order is exactly as written, not sorted.
  Json j = MustParse(texts[0]);
  ASSERT_EQ(j.Size(), 4u);
  EXPECT_EQ(j.Members()[0].key, "zeta");
  EXPECT_EQ(j.Members()[3].key, "obj");
  EXPECT_EQ(j["obj"].Members()[0].key, "b");
  EXPECT_EQ(j.Dump(), R"({"zeta":1,"alpha":2.5,"mid":[true,false,null],"obj":{"b":"x","a":-3}})");
}

TEST(Json, FloatsReadBackAsFloatsAndIntsAsInts) {
  struct Case {
    double value;
    const char* text;
  };
  // The ".0" is what makes 1.0 read back as a Float. In the last pair both literals name the same
  // double, since the nearest one to 123456789012345680000 is exactly 123456789012345683968.
  const Case floats[] = {
      {1.0, "1.0"},       {-0.0, "-0.0"},     {0.1, "0.1"},   {100.0, "100.0"}, {1e21, "1e+21"},
      {1.5e-7, "1.5e-07"}, {123456789012345680000.0, "123456789012345683968.0"},
  };
  for (const Case& c : floats) {
    EXPECT_EQ(Json(c.value).Dump(), c.text);
    Json back = MustParse(c.text);
    EXPECT_TRUE(back.IsFloat()) << c.text;
    // Comparing bits tells -0.0 from 0.0, which == would treat as equal.
    EXPECT_EQ(std::bit_cast<uint64_t>(back.AsFloat()), std::bit_cast<uint64_t>(c.value)) << c.text;
  }
  const int64_t ints[] = {0, -1, 7, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
  for (int64_t i : ints) {
    const std::string text = Json(i).Dump();
    // A point or an exponent in the text would make it read back as a Float.
    EXPECT_EQ(text.find_first_of(".e"), std::string::npos) << text;
    Json back = MustParse(text);
    EXPECT_TRUE(back.IsInt()) << text;
    EXPECT_EQ(back.AsInt(), i);
  }
  // Past int64 the magnitude is kept as a Float rather than wrapped.
  Json huge = MustParse("18446744073709551615");
  EXPECT_TRUE(huge.IsFloat());
  // 2^64 - 1 has no exact double, so the literal and the parsed value both round to 2^64.
  EXPECT_DOUBLE_EQ(huge.AsFloat(), 18446744073709551615.0);

  // Shortest form, and every finite double comes back bit for bit.
  std::mt19937_64 rng(12345);
  for (int n = 0; n < 20000; ++n) {
    // Random bits reach all magnitudes, subnormals included. NaN and infinity are skipped because
    // they are written as null and would fail IsFloat.
    const double d = std::bit_cast<double>(rng());
    if (!std::isfinite(d)) continue;
    Json back = MustParse(Json(d).Dump());
    ASSERT_TRUE(back.IsFloat()) << Json(d).Dump();
    ASSERT_EQ(std::bit_cast<uint64_t>(back.AsFloat()), std::bit_cast<uint64_t>(d)) << Json(d).Dump();
  }
}

TEST(Json, FloatsPrintAsTheFloatReadsAndComeBackExactly) {
  // Widened to double, 0.1f is about 0.10000000149, so the short text is only possible if the
  // writer still knows that the value came from a float.
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
  EXPECT_EQ(Json(1234.56f).Dump(), "1234.56");
  EXPECT_EQ(Json(3.0f).Dump(), "3.0");
  std::mt19937 rng(777);
  for (int n = 0; n < 20000; ++n) {
    const float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
    if (!std::isfinite(f)) continue;
    Json back = MustParse(Json(f).Dump());
    // The text is read as a double and narrowed here; the digits must be enough for that narrowing
    // to land on the same float.
    ASSERT_EQ(std::bit_cast<uint32_t>(static_cast<float>(back.AsFloat())), std::bit_cast<uint32_t>(f)) << Json(f).Dump();
  }
}

TEST(Json, NonFiniteFloatsAreWrittenAsNull) {
  Json j = Json::MakeObject();
  // JSON has no spelling for NaN or infinity. Null keeps the document readable, at the price that
  // the value does not come back as a number.
  j.Set("nan", std::numeric_limits<double>::quiet_NaN());
  j.Set("inf", -std::numeric_limits<float>::infinity());
  EXPECT_EQ(j.Dump(), R"({"nan":null,"inf":null})");
  EXPECT_TRUE(Json::Parse(j.Dump()).Ok());
}

TEST(Json, StringsKeepUnicodeAndEscapes) {
  // The explicit length 3 keeps the zero byte inside the string; without it the literal would end
  // after "a".
  const std::string strings[] = {"héllo wörld", "日本語", "😀 \xF0\x9F\x92\xA5", "\"\\/\b\f\n\r\t", std::string("a\0b", 3),
                                 "\x01\x1f\x7f", ""};
  for (const std::string& s : strings) {
    const std::string text = Json(s).Dump();
    Json back = MustParse(text);
    ASSERT_TRUE(back.IsString());
    EXPECT_EQ(back.StringRef(), s) << text;
  }
  EXPECT_EQ(Json(std::string("\x01\n\"")).Dump(), R"("\u0001\n\"")");
  EXPECT_EQ(Json("é").Dump(), "\"é\"");  // written as UTF-8, not escaped
  EXPECT_EQ(MustParse(R"("\u00e9\u65e5\ud83d\ude00\/")").StringRef(), "é日😀/");

  // Bytes that are not UTF-8 (a cut multi-byte name, a stray byte, an encoded surrogate)
  // must not make the written text unreadable.
  const std::string bad[] = {"ab\xC3", "\xFF", "x\xED\xA0\x80y", "\xC0\xAF", "\xF4\x90\x80\x80"};
  // The last three hold an encoded surrogate, an overlong form of "/" and a code point just past
  // U+10FFFF. Each bad text must come back with EF BF BD, the UTF-8 form of the replacement
  // character U+FFFD.
  for (const std::string& s : bad) {
    auto r = Json::Parse(Json(s).Dump());
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_NE(r.value.StringRef().find("\xEF\xBF\xBD"), std::string::npos);
  }
}

TEST(Json, MalformedTextsReportWhereTheyFail) {
  struct Case {
    std::string text;
    // Both count from 1. Text that ends too early points just past its last character, so "{"
    // fails at column 2.
    int line, column;
  };
  // In {"a": 1x} the x is the eighth character, hence column 8. With 600 open brackets the 513th
  // is the first one beyond the allowed depth.
  const Case cases[] = {
      {"", 1, 1},
      {"{", 1, 2},
      {R"({"a": 1x})", 1, 8},
      {"[1,2,]", 1, 6},
      {"{\n  \"a\": 1,\n  \"b\" 2\n}", 3, 7},
      {"{\n  \"a\": 1,\n  \"b\": tru\n}", 3, 11},
      {"1 2", 1, 3},
      {"{'a': 1}", 1, 2},
      {R"({"a": 1} // note)", 1, 10},
      {R"({"a": NaN})", 1, 7},
      {R"("abc)", 1, 5},
      {R"(["\ud83d"])", 1, 9},
      {"[\"a\x01\"]", 1, 4},
      {"[\"\xFF\"]", 1, 3},
      {"[1e999]", 1, 6},
      {"01", 1, 2},
      {std::string(600, '['), 1, 513},
  };
  for (const Case& c : cases) {
    auto r = Json::Parse(c.text);
    EXPECT_FALSE(r.Ok()) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text << " -> " << r.error;
    EXPECT_EQ(r.column, c.column) << c.text << " -> " << r.error;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(r.error.rfind("line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": ", 0), 0u)
        << r.error;
    // A failed parse gives back null, not the part that was read before the fault.
    EXPECT_TRUE(r.value.IsNull());
  }
  // 512 levels are fine.
  EXPECT_TRUE(Json::Parse(std::string(512, '[') + std::string(512, ']')).Ok());
  // A byte-order mark is not an error.
  EXPECT_EQ(MustParse("\xEF\xBB\xBF{\"a\":1}")["a"].AsInt(), 1);
}

TEST(Json, SaturatingReadsTakeOnlyTheNumbersTooLargeToTheirLimit) {
  // The string holds an escaped quote before its second number, so a scan that took that quote for
  // the end of the string would alter the text after it.
  auto r = Json::ParseSaturatingNumbers(R"({"s": "1e400 \" -1e400", "n": -1e400, "m": [1, 1E+999, 2.5e-999], "k": 7})");
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(r.value["s"].AsString(), "1e400 \" -1e400") << "text is never touched";
  EXPECT_EQ(r.value["n"].AsFloat(), -std::numeric_limits<double>::max());
  EXPECT_EQ(r.value["m"].Items()[1].AsFloat(), std::numeric_limits<double>::max());
  EXPECT_EQ(r.value["m"].Items()[2].AsFloat(), 0.0) << "too small is zero, as in any read";
  EXPECT_EQ(r.value["k"].AsInt(), 7);
  // Any other fault still fails where it is, even beside such a number.
  auto bad = Json::ParseSaturatingNumbers("[1e400, tru]");
  EXPECT_FALSE(bad.Ok());
  EXPECT_FALSE(Json::Parse("[1e400]").Ok()) << "the plain read stays strict";
}

TEST(Json, ObjectsKeepInsertionOrderAndNeverGrowOnRead) {
  // A default Json turns into an object on the first Set.
  Json j;
  j.Set("b", 1);
  j.Set("a", "x");
  // Set returns a reference to the stored value, so the Push lands inside j.
  j.Set("c", Json::MakeArray()).Push(true);
  j.Set("b", 2.5);  // replaced in place
  EXPECT_EQ(j.Dump(), R"({"b":2.5,"a":"x","c":[true]})");

  // Reads through a const view: a missing key, an index out of range, a negative index and a key
  // lookup on a string all give null, and the size check below shows that none of them added a
  // member.
  const Json& view = j;
  EXPECT_TRUE(view["missing"].IsNull());
  EXPECT_TRUE(view["c"][0].AsBool());
  EXPECT_TRUE(view["c"][5].IsNull());
  EXPECT_TRUE(view["c"][-1].IsNull());
  EXPECT_TRUE(view["a"]["deeper"].IsNull());
  EXPECT_EQ(j.Size(), 3u);
  EXPECT_EQ(j.Find("missing"), nullptr);

  EXPECT_TRUE(j.Erase("a"));
  EXPECT_FALSE(j.Erase("a"));
  EXPECT_EQ(j.Dump(), R"({"b":2.5,"c":[true]})");

  // Duplicate keys: first position, last value.
  EXPECT_EQ(MustParse(R"({"k":1,"x":0,"k":2})").Dump(), R"({"k":2,"x":0})");
  std::string many = "{";
  // Forty members use twenty keys, so each key comes twice: k3 is set to 3 and then to 23, and
  // keeps its fourth place.
  for (int i = 0; i < 40; ++i) many += "\"k" + std::to_string(i % 20) + "\":" + std::to_string(i) + (i < 39 ? "," : "}");
  Json m = MustParse(many);
  ASSERT_EQ(m.Size(), 20u);
  EXPECT_EQ(m.Members()[3].key, "k3");
  EXPECT_EQ(m["k3"].AsInt(), 23);

  // Iteration in order.
  std::string keys;
  for (const auto& [key, value] : MustParse(R"({"z":1,"y":2,"x":3})").Members()) keys += key + std::to_string(value.AsInt());
  EXPECT_EQ(keys, "z1y2x3");
}

TEST(Json, TypedGettersFallBackToTheirDefaults) {
  EXPECT_EQ(Json("7").AsInt(-1), -1);
  // A Float counts as an integer only when it is whole and in range, so 2.0 is taken while 2.5 and
  // 1e300 give the default.
  EXPECT_EQ(Json(2.0).AsInt(-1), 2);
  EXPECT_EQ(Json(2.5).AsInt(-1), -1);
  EXPECT_EQ(Json(1e300).AsInt(-1), -1);
  // This is 2^63, one past the largest int64. That maximum itself rounds to this double, so a
  // range check using <= against it would let the value through.
  EXPECT_EQ(Json(9223372036854775808.0).AsInt(-1), -1);
  EXPECT_DOUBLE_EQ(Json(3).AsFloat(-1), 3.0);
  EXPECT_DOUBLE_EQ(Json(true).AsFloat(-1), -1.0);
  // Asking with both defaults shows that the result is the default and not a conversion of 1.
  EXPECT_TRUE(Json(1).AsBool(true));
  EXPECT_FALSE(Json(1).AsBool(false));
  EXPECT_EQ(Json(1).AsString("d"), "d");
  EXPECT_EQ(Json(1).StringRef(), "");
  EXPECT_EQ(Json(1).Size(), 0u);
  EXPECT_NE(Json(1), Json(1.0));  // an Int never equals a Float
}

TEST(Json, IndentedTextIsOneItemPerLine) {
  Json j = MustParse(R"({"a":1,"b":[true,{}],"c":{"d":[]},"e":"x"})");
  // Empty objects and arrays stay on one line, as {} and [] do here.
  EXPECT_EQ(j.Dump(2),
            "{\n"
            "  \"a\": 1,\n"
            "  \"b\": [\n"
            "    true,\n"
            "    {}\n"
            "  ],\n"
            "  \"c\": {\n"
            "    \"d\": []\n"
            "  },\n"
            "  \"e\": \"x\"\n"
            "}");
  EXPECT_EQ(MustParse(j.Dump(2)), j);
}

// A comma-decimal locale breaks printf and strtod; our numbers must not notice it.
TEST(Json, NumbersIgnoreTheProcessLocale) {
  // Copied into a string because later setlocale calls may overwrite the text behind the returned
  // pointer.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                              "it_IT.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8", "pt_BR.UTF-8"};
  bool found = false;
  for (const char* name : candidates) {
    // setlocale gives null for a locale that is not installed, and the decimal point is checked
    // because the name alone does not prove a comma.
    if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
      found = true;
      break;
    }
  }
  if (!found) {
    // A candidate may have been set and then rejected for its decimal point, so the locale is
    // restored on this path too.
    std::setlocale(LC_ALL, saved.c_str());
    GTEST_SKIP() << "no comma-decimal locale installed";
  }
  // Parsing and writing both happen while the comma locale is active; the results are kept in
  // locals and compared after it is restored.
  Json j = MustParse(R"({"a":1.5,"b":-0.25,"c":3e2,"d":0.1})");
  const std::string text = j.Dump();
  const double a = j["a"].AsFloat(), b = j["b"].AsFloat(), c = j["c"].AsFloat();
  const std::string floatText = Json(2.75f).Dump();
  // No fatal assertion stands between setting the locale and this line, so the restore is reached
  // even when MustParse records a failure.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(a, 1.5);
  EXPECT_EQ(b, -0.25);
  EXPECT_EQ(c, 300.0);
  EXPECT_EQ(text, R"({"a":1.5,"b":-0.25,"c":300.0,"d":0.1})");
  EXPECT_EQ(floatText, "2.75");
}

}  // namespace
