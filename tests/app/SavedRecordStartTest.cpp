// Saved records as a player's install may hold them, met by the shipped executable.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "tests/app/GameProcess.h"

namespace {

using apptest::FreshDir;
using apptest::ReadFile;
using apptest::RunGame;

/// The record saved in the folder's prefs.json (null when there is none).
engine::Json SavedRecord(const apptest::fs::path& dir) {
  engine::JsonParseResult prefs = engine::Json::Parse(ReadFile(dir / "prefs.json"));
  // GameDatas holds the record as a string of JSON, not as a nested object, hence the second parse
  // below. Unreadable prefs, a missing key or a value that is no string all give null.
  const engine::Json* text = prefs ? prefs.value.Find("GameDatas") : nullptr;
  if (!text || !text->IsString()) return {};
  engine::JsonParseResult record = engine::Json::Parse(text->StringRef());
  return record ? record.value : engine::Json{};
}

// A saved level number and the level the game should start instead.
struct LevelIndexCase {
  const char* name;
  long long saved;
  int played;
};
// GoogleTest finds this by its name and argument type and uses it to show the parameter in its
// output.
void PrintTo(const LevelIndexCase& c, std::ostream* os) { *os << c.name << " (levelInd " << c.saved << ")"; }

class SavedLevelIndexTest : public ::testing::TestWithParam<LevelIndexCase> {};

TEST_P(SavedLevelIndexTest, StartsAtTheNearestDesignedLevelWithoutGrowingWithTheNumber) {
  const LevelIndexCase& c = GetParam();
  const auto dir = FreshDir("levelind");
  // The escaped quotes make the record a string inside the outer object, the form SavedRecord
  // reads back. The temporary stream closes at the end of this statement, so the file is complete
  // before the game starts.
  std::ofstream(dir / "prefs.json") << "{\"GameDatas\": \"{\\\"levelInd\\\": " << c.saved << ", \\\"boltCount\\\": 321}\"}\n";
  const apptest::GameRun run = RunGame({"--headless", "--seconds", "6", "--data-dir", dir.string()}, dir);
  EXPECT_TRUE(run.exited && run.status == 0) << "status " << run.status << ": " << run.err;
  // These two bounds catch a start that builds or saves something for each level up to the saved
  // number: 40000000 entries would far exceed the 1 MiB allowed for the file.
  EXPECT_LT(run.maxRssMiB, 600);
  EXPECT_LT(apptest::fs::file_size(dir / "prefs.json"), 1u << 20);
  const engine::Json record = SavedRecord(dir);
  ASSERT_TRUE(record.IsObject()) << ReadFile(dir / "prefs.json").substr(0, 400);
  EXPECT_EQ(record["levelInd"].AsInt(), c.played);
  EXPECT_EQ(record["boltCount"].AsInt(), 321) << "the rest of the record is kept";
  // Event names carry at least two digits: level 1 is looked for as "level_01_started", level 30
  // as "level_30_started".
  const std::string padded = (c.played < 10 ? "0" : "") + std::to_string(c.played);
  EXPECT_NE(ReadFile(dir / "analytics" / "first.jsonl").find("\"level_" + padded + "_started\""), std::string::npos);
  const std::string log = ReadFile(dir / "log.txt");
  // The log must name the number as it was saved, such as -7, not the level played in its place.
  EXPECT_NE(log.find("the saved levelInd " + std::to_string(c.saved)), std::string::npos) << log;
  apptest::fs::remove_all(dir);
}

// Numbers past the last level come down to 30, while zero and negatives go up to 1. The names
// become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, SavedLevelIndexTest,
                         ::testing::Values(LevelIndexCase{"Largest", 2147483647, 30}, LevelIndexCase{"FortyMillion", 40000000, 30},
                                           LevelIndexCase{"Negative", -7, 1}, LevelIndexCase{"Zero", 0, 1}),
                         [](const ::testing::TestParamInfo<LevelIndexCase>& p) { return std::string(p.param.name); });

}  // namespace
