// The analytics and attribution stand-ins: the lines they append, the record tests read, and
// a data folder that cannot be written.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/analytics/AttributionService.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "engine/json/Json.h"

namespace {

namespace fs = std::filesystem;
using engine::AnalyticsParams;
using engine::AttributionService;
using engine::Engine;
using engine::FirstAnalytics;
using engine::Json;
using engine::LogLevel;
using engine::ProgressionStatus;
using engine::SecondAnalytics;

// Binary mode leaves the line ends as they were written. A last line without a newline counts as a
// line too, which the test of a cut-off line depends on. A file that does not exist gives an empty
// list.
std::vector<std::string> ReadLines(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The whole file as one string, for checks that look for a piece of text or compare the full
// content.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives each test a data folder of its own. The engines are local to the test bodies, so they are
// destroyed before TearDown removes the folder.
class AnalyticsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("boltyard-analytics-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    // create_directories returns false for a folder that already exists, so a clash of names fails
    // the test here instead of mixing its files with others.
    ASSERT_TRUE(fs::create_directories(dir_));
  }
  void TearDown() override {
    std::error_code ec;
    // With the error code this call reports a failed removal without throwing, so leftovers do not
    // fail a test that has passed.
    fs::remove_all(dir_, ec);
  }
  // Each call opens the same folder, so calling it again after the first engine is gone stands for
  // a second run of the program. Errors and warnings are expected in several tests, hence the
  // capture with stderr off.
  std::unique_ptr<Engine> MakeEngine() {
    engine::EngineOptions options;
    options.dataDir = dir_.string();
    auto e = std::make_unique<Engine>(options);
    e->Log().SetCapture(true);
    e->Log().SetStderrLevel(LogLevel::Off);
    return e;
  }
  // Path of a recorder's file; the services write into the analytics folder inside the data
  // folder.
  fs::path File(const char* name) const { return dir_ / "analytics" / name; }

  fs::path dir_;
};

// One run of each service, every kind of call, at known times.
void SendEverything(Engine& e) {
  auto& first = e.Service<FirstAnalytics>();
  auto& second = e.Service<SecondAnalytics>();
  auto& attribution = e.Service<AttributionService>();
  // The clock stands at 0.5 for the next three events and at 0.75 after the second step. Both are
  // exact in binary, so they appear in the files without rounding digits.
  e.Step(0.5f);
  first.LogEvent("app_open");
  first.LogEvent("level_start", "level", "7");
  // Keys deliberately out of alphabetical order: the file must keep the order sent.
  first.LogEvent("shop", AnalyticsParams{{"zeta", "1"}, {"alpha", "two"}, {"mid", "3.5"}});
  e.Step(0.25f);
  first.LogAdImpression({{"ad_platform", "mediator"}, {"currency", "USD"}}, 0.0125);
  second.DesignEvent("Arm:Upgrade", {{"to", "3"}, {"cost", "250"}});
  second.ProgressionEvent(ProgressionStatus::Complete, "7");
  second.AdEvent("Show", "RewardedVideo", "mediator", "double_coins");
  attribution.TrackEvent("k2x9", {{"level", "7"}, {"arm", "claw"}});
  attribution.TrackAdRevenue("mediator", 0.0125, "USD", "net-a", "unit-1", "interstitial");
}

// Compares the full text, so the order of the keys and the form of the numbers count as well. The
// revenue passed apart from the parameters comes last, under the key value.
TEST_F(AnalyticsFiles, FirstServiceWritesOneLinePerEventInOrder) {
  auto e = MakeEngine();
  SendEverything(*e);
  const auto lines = ReadLines(File("first.jsonl"));
  const std::vector<std::string> expected = {
      R"({"t":0.5,"name":"app_open","params":{}})",
      R"({"t":0.5,"name":"level_start","params":{"level":"7"}})",
      R"({"t":0.5,"name":"shop","params":{"zeta":"1","alpha":"two","mid":"3.5"}})",
      R"({"t":0.75,"name":"ad_impression","params":{"ad_platform":"mediator","currency":"USD","value":0.0125}})",
  };
  EXPECT_EQ(lines, expected);
}

// Each kind of event has its own set of fields after the time and the kind, and the tests hold
// their names and order fixed.
TEST_F(AnalyticsFiles, SecondServiceAndAttributionLines) {
  auto e = MakeEngine();
  SendEverything(*e);
  EXPECT_EQ(ReadLines(File("second.jsonl")),
            (std::vector<std::string>{
                R"({"t":0.75,"kind":"design","name":"Arm:Upgrade","fields":{"to":"3","cost":"250"}})",
                R"({"t":0.75,"kind":"progression","status":"Complete","level":"7"})",
                R"({"t":0.75,"kind":"ad","action":"Show","adType":"RewardedVideo","network":"mediator","placement":"double_coins"})",
            }));
  EXPECT_EQ(ReadLines(File("attribution.jsonl")),
            (std::vector<std::string>{
                R"({"t":0.75,"kind":"event","token":"k2x9","params":{"level":"7","arm":"claw"}})",
                R"({"t":0.75,"kind":"adRevenue","source":"mediator","revenue":0.0125,"currency":"USD","network":"net-a","adUnit":"unit-1","placement":"interstitial"})",
            }));
}

// Builds the params object again from each record in memory and compares it with the parsed line,
// so the two cannot drift apart unnoticed.
TEST_F(AnalyticsFiles, RecordHoldsWhatTheFileHolds) {
  auto e = MakeEngine();
  SendEverything(*e);
  const auto& first = e->Service<FirstAnalytics>().Record();
  const auto lines = ReadLines(File("first.jsonl"));
  // An assertion and not an expectation, because the loop below uses one index for both lists.
  ASSERT_EQ(first.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const Json line = Json::Parse(lines[i]).value;
    // The fallback of -1 is no time the clock can show, so a line without t does not match by
    // accident.
    EXPECT_EQ(first[i].t, line["t"].AsFloat(-1)) << i;
    EXPECT_EQ(first[i].name, line["name"].StringRef()) << i;
    Json params = Json::MakeObject();
    for (const auto& [k, v] : first[i].params) params.Set(k, Json(v));
    // The number is kept apart from the text parameters in the record, so it has to be put back to
    // match the line.
    if (first[i].value) params.Set("value", Json(*first[i].value));
    EXPECT_EQ(params, line["params"]) << i;
  }
  // Only the ad impression carries a number, and it is a JSON number, not text.
  EXPECT_FALSE(first[0].value.has_value());
  ASSERT_TRUE(first[3].value.has_value());
  EXPECT_EQ(*first[3].value, 0.0125);
  EXPECT_TRUE(Json::Parse(lines[3]).value["params"]["value"].IsFloat());

  const auto& second = e->Service<SecondAnalytics>().Record();
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0].kind, "design");
  EXPECT_EQ(second[0].fields, (AnalyticsParams{{"to", "3"}, {"cost", "250"}}));
  EXPECT_EQ(second[1].kind, "progression");
  EXPECT_EQ(second[1].status, "Complete");
  EXPECT_EQ(second[1].level, "7");
  EXPECT_EQ(second[2].placement, "double_coins");

  const auto& attribution = e->Service<AttributionService>().Record();
  ASSERT_EQ(attribution.size(), 2u);
  EXPECT_EQ(attribution[0].token, "k2x9");
  EXPECT_EQ(attribution[1].kind, "adRevenue");
  EXPECT_EQ(attribution[1].revenue, 0.0125);
  EXPECT_EQ(attribution[1].adUnit, "unit-1");
}

TEST_F(AnalyticsFiles, EachLineIsOnDiskBeforeTheNextCall) {
  auto e = MakeEngine();
  auto& first = e->Service<FirstAnalytics>();
  first.LogEvent("one");
  // Read while the service is alive: nothing may wait in a buffer for a clean shutdown.
  EXPECT_EQ(ReadLines(File("first.jsonl")).size(), 1u);
  first.LogEvent("two");
  EXPECT_EQ(ReadLines(File("first.jsonl")).size(), 2u);
}

TEST_F(AnalyticsFiles, ASecondRunAppends) {
  {
    // The block ends this engine, and with it the service, before the second one opens the same
    // files.
    auto e = MakeEngine();
    e->Service<FirstAnalytics>().LogEvent("run", "n", "1");
    e->Service<AttributionService>().TrackEvent("a", {});
  }
  {
    auto e = MakeEngine();
    e->Service<FirstAnalytics>().LogEvent("run", "n", "2");
    e->Service<AttributionService>().TrackEvent("b", {});
    // The record is this run's only.
    EXPECT_EQ(e->Service<FirstAnalytics>().Record().size(), 1u);
  }
  // Both lines have t 0.0 because neither engine was stepped; n tells the runs apart, and the
  // first run's line must still be there.
  EXPECT_EQ(ReadLines(File("first.jsonl")), (std::vector<std::string>{R"({"t":0.0,"name":"run","params":{"n":"1"}})",
                                                                      R"({"t":0.0,"name":"run","params":{"n":"2"}})"}));
  EXPECT_EQ(ReadLines(File("attribution.jsonl")).size(), 2u);
}

// A kill can leave a last line without its newline. Appending straight to it would join the new
// event to the fragment and spoil both, so the line must be closed first.
TEST_F(AnalyticsFiles, ALineCutShortByAKillIsClosedBeforeTheNextRunAppends) {
  fs::create_directories(dir_ / "analytics");
  {
    std::ofstream out(File("second.jsonl"), std::ios::binary);
    // The newline is an ordinary literal between two raw ones, since a raw string would keep the
    // backslash and the n as they are. The second piece gets no newline, as if the write had
    // stopped there.
    out << R"({"t":0.0,"kind":"progression","status":"Start","level":"1"})" "\n" R"({"t":1.0,"kind":"prog)";
  }
  auto e = MakeEngine();
  e->Service<SecondAnalytics>().ProgressionEvent(ProgressionStatus::Fail, "1");
  const auto lines = ReadLines(File("second.jsonl"));
  // The whole line, the fragment left as it was, and the new event on a line of its own.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], R"({"t":1.0,"kind":"prog)");
  EXPECT_EQ(lines[2], R"({"t":0.0,"kind":"progression","status":"Fail","level":"1"})");
}

TEST_F(AnalyticsFiles, AnUnwritableFolderIsOneErrorAndTheRecordStillFills) {
  // The analytics folder cannot be made: a file has its name.
  { std::ofstream(dir_ / "analytics") << "in the way"; }
  auto e = MakeEngine();
  auto& first = e->Service<FirstAnalytics>();
  auto& second = e->Service<SecondAnalytics>();
  for (int i = 0; i < 20; ++i) {
    first.LogEvent("tick", "i", std::to_string(i));
    second.DesignEvent("tick");
  }
  EXPECT_EQ(first.Record().size(), 20u);
  EXPECT_EQ(second.Record().size(), 20u);
  // The last of the twenty events has i at 19, so the record went on to the end in spite of the
  // failed writes.
  EXPECT_EQ(first.Record().back().params, (AnalyticsParams{{"i", "19"}}));
  int errors = 0;
  for (const auto& line : e->Log().Captured()) errors += line.level == LogLevel::Error;
  // One for each file that could not be written, not one per event.
  EXPECT_EQ(errors, 2);
  EXPECT_TRUE(e->Log().Contains("first.jsonl", LogLevel::Error));
  // The file that blocks the folder must not be removed or overwritten to make room.
  EXPECT_EQ(ReadFile(dir_ / "analytics"), "in the way");
}

// This engine gets no data folder in its options. The records must fill all the same, and
// ClearRecord must empty them again.
TEST(AnalyticsMemoryOnly, WithoutADataFolderOnlyTheRecordFills) {
  Engine e;
  e.Service<FirstAnalytics>().LogEvent("x");
  e.Service<AttributionService>().TrackAdRevenue("s", 1, "USD", "n", "u", "p");
  EXPECT_EQ(e.Service<FirstAnalytics>().Record().size(), 1u);
  EXPECT_EQ(e.Service<AttributionService>().Record().size(), 1u);
  e.Service<FirstAnalytics>().ClearRecord();
  EXPECT_TRUE(e.Service<FirstAnalytics>().Record().empty());
}

TEST_F(AnalyticsFiles, NumbersIgnoreTheProcessLocale) {
  // A locale with a decimal comma, when the machine has one; the C locale proves nothing new
  // but does no harm.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // The pointer from setlocale may be overwritten by the next call, so the name is copied before
  // the locale changes.
  const std::string saved = previous ? previous : "C";
  // The second locale is tried only if the first is not there. When neither is, the test still
  // runs and the message says so.
  const bool haveComma = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
  auto e = MakeEngine();
  e->Step(1.5f);
  e->Service<AttributionService>().TrackAdRevenue("s", 2.25, "USD", "n", "u", "p");
  // Restored before the assertions, because a failed ASSERT leaves the test at once and would hand
  // the comma locale to the tests after it.
  std::setlocale(LC_ALL, saved.c_str());
  const auto lines = ReadLines(File("attribution.jsonl"));
  ASSERT_EQ(lines.size(), 1u);
  // Both numbers have a fraction, so a decimal taken from the locale would show as 1,5 or 2,25 and
  // the search would fail.
  EXPECT_NE(lines[0].find(R"("t":1.5,)"), std::string::npos) << lines[0] << (haveComma ? "" : " (no comma locale)");
  EXPECT_NE(lines[0].find(R"("revenue":2.25,)"), std::string::npos) << lines[0];
}

// Three kinds of doubtful input: a repeated key, a text parameter with the name kept for the
// number, and numbers that are not finite. JSON has no form for NaN or infinity, so they become
// 0.0, and file and record must agree on the result.
TEST_F(AnalyticsFiles, SuspectValuesAreMadeConsistentAndWarned) {
  auto e = MakeEngine();
  auto& first = e->Service<FirstAnalytics>();
  first.LogEvent("dup", AnalyticsParams{{"a", "1"}, {"b", "2"}, {"a", "3"}});
  first.LogAdImpression({{"value", "text"}, {"currency", "USD"}}, std::nan(""));
  e->Service<AttributionService>().TrackAdRevenue("s", INFINITY, "USD", "n", "u", "p");
  const auto lines = ReadLines(File("first.jsonl"));
  ASSERT_EQ(lines.size(), 2u);
  // The later value wins but keeps the place of the first one: a, b, a with 1, 2, 3 becomes a 3, b
  // 2.
  EXPECT_EQ(lines[0], R"({"t":0.0,"name":"dup","params":{"a":"3","b":"2"}})");
  EXPECT_EQ(lines[1], R"({"t":0.0,"name":"ad_impression","params":{"currency":"USD","value":0.0}})");
  EXPECT_EQ(first.Record()[0].params, (AnalyticsParams{{"a", "3"}, {"b", "2"}}));
  // An optional without a value does not equal 0.0, so this also shows that a number was recorded.
  EXPECT_EQ(first.Record()[1].value, 0.0);
  EXPECT_EQ(e->Service<AttributionService>().Record()[0].revenue, 0.0);
  EXPECT_NE(ReadFile(File("attribution.jsonl")).find(R"("revenue":0.0,)"), std::string::npos);
  EXPECT_TRUE(e->Log().Contains("repeats", LogLevel::Warning));
  EXPECT_TRUE(e->Log().Contains("finite", LogLevel::Warning));
}

// Settings are lines of their own, between the events, with neither "name" nor "kind": a
// reader that picks events by name passes them by.
TEST_F(AnalyticsFiles, FirstServiceSettingsAreLinesReadersOfEventsPassBy) {
  // Nine calls lie ahead. Two are events and four are accepted settings, which makes six lines;
  // the other three are refused and leave just a warning.
  auto e = MakeEngine();
  auto& first = e->Service<FirstAnalytics>();
  first.LogEvent("before");
  first.SetAnalyticsCollectionEnabled(true);
  first.SetUserProperty("sign_up_method", "guest");
  first.SetUserId("00ff");
  first.SetSessionTimeoutDuration(1800);
  // Refused, and written nowhere: a property without a name, a time-out that is no duration.
  first.SetUserProperty("", "x");
  first.SetSessionTimeoutDuration(-1);
  first.SetSessionTimeoutDuration(std::nan(""));
  first.LogEvent("after");
  EXPECT_EQ(ReadLines(File("first.jsonl")), (std::vector<std::string>{
                                                R"({"t":0.0,"name":"before","params":{}})",
                                                R"({"t":0.0,"setting":"collectionEnabled","value":true})",
                                                R"({"t":0.0,"setting":"userProperty","property":"sign_up_method","value":"guest"})",
                                                R"({"t":0.0,"setting":"userId","value":"00ff"})",
                                                R"({"t":0.0,"setting":"sessionTimeout","value":1800.0})",
                                                R"({"t":0.0,"name":"after","params":{}})",
                                            }));
  // The event record holds events only; the settings have a record of their own.
  ASSERT_EQ(first.Record().size(), 2u);
  EXPECT_EQ(first.Settings().size(), 4u);
  EXPECT_EQ(first.UserId(), "00ff");
  EXPECT_EQ(first.UserProperty("sign_up_method"), "guest");
  // Still the accepted duration: the two refused calls after it changed nothing.
  EXPECT_EQ(first.SessionTimeoutSeconds(), 1800);
  EXPECT_TRUE(e->Log().Contains("needs a name", LogLevel::Warning));
  EXPECT_TRUE(e->Log().Contains("session time-out", LogLevel::Warning));
}

// Turning collection off drops events from both the file and the record, and turning it on again
// does not bring them back.
TEST_F(AnalyticsFiles, WhileCollectionIsOffEventsAreDropped) {
  auto e = MakeEngine();
  auto& first = e->Service<FirstAnalytics>();
  first.SetAnalyticsCollectionEnabled(false);
  first.LogEvent("lost");
  first.LogAdImpression({}, 1.0);
  first.SetAnalyticsCollectionEnabled(true);
  first.LogEvent("kept");
  ASSERT_EQ(first.Record().size(), 1u);
  EXPECT_EQ(first.Record()[0].name, "kept");
  const auto lines = ReadLines(File("first.jsonl"));
  // Two lines for the switch itself and one for the event that was kept, so settings are written
  // even while collection is off.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], R"({"t":0.0,"name":"kept","params":{}})");
}

}  // namespace
