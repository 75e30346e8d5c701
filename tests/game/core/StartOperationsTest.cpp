// The record loader: first run, saved records, migrations, saving, and the saved form.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/StartOperations.h"

namespace {

namespace fs = std::filesystem;
using game::GameDatasGorvane;
using game::HandEnums;
using game::MachineHandsData;
using game::StartOperations;

// A minimal asset with no data of its own. The tests compare only which object a record points to,
// so a distinct instance per turret is enough to tell an authored sprite from a lost one.
class Picture : public engine::Asset {
  ENGINE_ASSET(Picture)
};

/// A designer-authored record the way the content files author it.
std::shared_ptr<GameDatasGorvane> AuthoredRecord(engine::Engine& e) {
  // The objects made below belong to the engine passed in, so the record is of use only while that
  // engine lives. Tests that need just the record's text use a separate scratch engine for it.
  auto d = std::make_shared<GameDatasGorvane>();
  d->boltCount = 250;
  d->keyCount = 2;
  // Forty slots is the length that loading restores, whether the saved array is shorter or longer.
  // The non-zero fill makes a zeroed or padded slot stand out from an authored one.
  d->levelPlayCounts.assign(40, 7);
  d->rewardedWatchCounts.assign(40, 3);
  for (int i = 0; i < game::kHandKindCount; ++i) {
    MachineHandsData h;
    // Index and type are the same number here. Later checks rely on it when they look up hand i at
    // position i of the loaded catalogue.
    h.type = static_cast<HandEnums>(i);
    h.buyPrice = StartOperations::kHandPrices[i];
    h.isUnlocked = i < 2;
    h.name = "Hand" + std::to_string(i);
    h.chestUnlockedPrefab = e.CreateObject("model" + std::to_string(i));
    d->machineHandData.push_back(h);
  }
  for (int i = 0; i < 3; ++i) {
    game::ChestData c;
    c.rewardPrice = 100 * (i + 1);
    c.rewardPrefab = e.CreateObject("chest" + std::to_string(i));
    d->chestData.push_back(c);
  }
  for (int i = 0; i < 4; ++i) {
    game::TurretData t;
    t.isUnlocked = i == 0;
    t.cardRewardSprite = std::make_shared<Picture>();
    d->turretData.push_back(t);
  }
  return d;
}

// Each test gets a folder of its own, and every engine from Start opens that same folder, so
// building engines one after another plays the part of separate runs of the game. Engines are
// locals of the test body and are therefore gone before the destructor removes the folder.
class StartOperationsTest : public ::testing::Test {
 protected:
  StartOperationsTest() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("boltyard-startops-" + std::to_string(rd()));
    fs::create_directories(dir);
  }
  ~StartOperationsTest() override { fs::remove_all(dir); }

  /// A fresh engine on the same data folder (a new start of the game).
  std::unique_ptr<engine::Engine> Start() {
    engine::EngineOptions o;
    o.dataDir = dir.string();
    auto e = std::make_unique<engine::Engine>(o);
    // Nothing is printed to stderr, but the lines are captured, which is what the Log().Contains
    // checks search.
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    e->Log().SetCapture(true);
    // 2026-12-26 10:30:00 local time.
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    // Months in std::tm count from zero, so 11 is December, while the day of the month counts from
    // one.
    tm.tm_mon = 11;
    tm.tm_mday = 26;
    tm.tm_hour = 10;
    tm.tm_min = 30;
    // A negative value lets mktime work out whether daylight saving applies. The zero left by the
    // initialiser would assert standard time and could move the hour in a zone that has summer
    // time in December.
    tm.tm_isdst = -1;
    auto when = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    // The instant is captured by value, so every reading gives the same moment. Exact stamps such
    // as 20261226103000 depend on this, and so does the case of two damaged records set aside in
    // the same second.
    e->Service<engine::Clock>().now = [when] { return when; };
    return e;
  }

  // The scope stays open until the return, so the component has its record before it starts to
  // load. Tests read the loaded record right after this call, with no frame stepped in between.
  // The caller keeps its own shared pointer to the same record and so sees every value the loader
  // writes.
  StartOperations* Loader(engine::Engine& e, std::shared_ptr<GameDatasGorvane> record) {
    engine::Engine::ConstructionScope scope(e);
    auto* l = e.CreateObject("loader")->AddComponent<StartOperations>();
    l->gameData = std::move(record);
    return l;
  }

  /// Stores `text` as the saved record, as an earlier run would have.
  void Saved(const std::string& text) {
    // This engine lives only for the length of the helper, so the test's own engine starts later
    // and meets the text as something already on disk. A failed ASSERT here leaves just the
    // helper: the test is marked failed but runs on.
    auto e = Start();
    auto& p = e->Service<engine::Preferences>();
    p.SetString("GameDatas", text);
    ASSERT_TRUE(p.Save());
  }

  // Reads the preferences held by the given engine, with an empty text when no record is stored.
  // To prove that something reached the disk, a test has to pass a newly started engine.
  std::string SavedText(engine::Engine& e) { return e.Service<engine::Preferences>().GetString("GameDatas"); }

  fs::path dir;
};

TEST_F(StartOperationsTest, FirstRunSetsItsValuesAndKeepsTheAuthoredRest) {
  auto e = Start();
  auto record = AuthoredRecord(*e);
  // These three values differ from what a first run sets, so the expectations below can hold only
  // if the loader overwrites them.
  record->music = true;
  record->levelInd = 9;
  record->rightHandId = 5;
  Loader(*e, record);
  EXPECT_EQ(record->levelInd, 1);
  EXPECT_EQ(record->rightHandId, static_cast<int>(HandEnums::Regular));
  EXPECT_EQ(record->leftHandId, static_cast<int>(HandEnums::Regular2));
  EXPECT_FALSE(record->music);
  EXPECT_TRUE(record->soundOn);
  EXPECT_TRUE(record->haptic);
  EXPECT_FLOAT_EQ(record->boltCount, 250) << "authored";
  EXPECT_EQ(record->keyCount, 2) << "authored";
  EXPECT_EQ(record->machineHandData.size(), 10u) << "authored";
  EXPECT_EQ(record->levelPlayCounts, std::vector<int>(40, 0)) << "zeroed, length kept";
  // The stamp is year, month, day, hour, minute and second, 14 digits in all. The download date is
  // its first eight digits.
  EXPECT_EQ(record->lastLoginTime, "20261226103000") << "stamped after the first-run values";
  EXPECT_EQ(e->Service<engine::Preferences>().GetString("DownloadDate"), "20261226");
  // The two log texts tell the paths apart: GameDataAA belongs to the load of a saved record, as
  // the second-start test expects, and must be absent here.
  EXPECT_TRUE(e->Log().Contains("GameData"));
  EXPECT_FALSE(e->Log().Contains("GameDataAA"));
}

TEST_F(StartOperationsTest, PauseAndQuitSaveTheRecordResumeDoesNot) {
  auto e = Start();
  auto record = AuthoredRecord(*e);
  Loader(*e, record);
  // Loading on a first run changes the record in memory but does not store it. That leaves the
  // empty text as a clean starting point for the pause checks.
  EXPECT_EQ(SavedText(*e), "");
  // 1234.5 has an exact float form, so the saved text can be searched for these very digits.
  record->boltCount = 1234.5f;
  e->ApplicationPause(false);
  EXPECT_EQ(SavedText(*e), "") << "resuming saves nothing";
  e->ApplicationPause(true);
  EXPECT_NE(SavedText(*e).find("\"boltCount\":1234.5"), std::string::npos);
  // Changed after the pause has saved, so that only the save made on quitting can carry 99 to the
  // next start. Whole numbers in float fields are written with a fraction, hence 99.0 below.
  record->boltCount = 99;
  e->ApplicationQuit();
  // What reached the disk, read by the next start.
  auto next = Start();
  EXPECT_NE(SavedText(*next).find("\"boltCount\":99.0"), std::string::npos);
}

TEST_F(StartOperationsTest, ASecondStartLoadsTheRecordAndKeepsTheDownloadDate) {
  {
    // The inner block ends the first engine before the second one opens the same folder, as two
    // runs of the game would follow each other.
    auto e = Start();
    auto record = AuthoredRecord(*e);
    Loader(*e, record);
    record->levelInd = 12;
    record->boltCount = 777;
    e->ApplicationQuit();
  }
  auto e = Start();
  // Replaces the fixed instant before the loader runs, since loading reads the clock. A download
  // date stamped again would come from this clock, 400 days ahead of the real one, instead of
  // staying 20261226.
  e->Service<engine::Clock>().now = [] { return std::chrono::system_clock::now() + std::chrono::hours(24 * 400); };
  auto record = AuthoredRecord(*e);
  Loader(*e, record);
  EXPECT_EQ(record->levelInd, 12);
  EXPECT_FLOAT_EQ(record->boltCount, 777);
  EXPECT_TRUE(record->marketTutorialIsDone) << "set on every load of a saved record";
  EXPECT_EQ(e->Service<engine::Preferences>().GetString("DownloadDate"), "20261226");
  EXPECT_TRUE(e->Log().Contains("GameDataAA"));
}

TEST_F(StartOperationsTest, HandPriceMigrationKeepsTheCheapestHandsUnlocked) {
  engine::Engine scratch;
  auto old = AuthoredRecord(scratch);
  // The lowered flag is what marks the record as not yet migrated. Loading raises it again, which
  // the last check of this test confirms, so the prices are reset once.
  old->handTransformOk2 = false;
  // Five unlocked hands of any kind, with money paid into a locked one.
  for (auto& h : old->machineHandData) {
    // One wrong price for all hands, so that the prices found after loading must have come from
    // the table and not from the saved text.
    h.buyPrice = 10;
    h.isUnlocked = false;
  }
  // What the migration carries over is the number of unlocked hands, not which ones. Five are open
  // here, so the five cheapest by the new prices end up open: 0, 1 and Blit, Drill and Bomb, while
  // Laser (3) is locked again and its 50 paid in is cleared.
  for (int i : {3, 4, 5, 8, 9}) old->machineHandData[static_cast<size_t>(i)].isUnlocked = true;
  old->machineHandData[3].amountSpendPrice = 50;  // Laser: unlocked before, locked after
  old->machineHandData[6].amountSpendPrice = 20;  // Drill: unlocked after, keeps its money
  old->machineHandData[3].isUpgraded = true;
  Saved(engine::ToJsonText(*old));

  auto e = Start();
  auto record = AuthoredRecord(*e);
  Loader(*e, record);
  std::vector<HandEnums> unlocked;
  for (auto& h : record->machineHandData) {
    EXPECT_EQ(h.buyPrice, StartOperations::kHandPrices[static_cast<int>(h.type)]);
    if (h.isUnlocked) {
      unlocked.push_back(h.type);
    } else {
      EXPECT_EQ(h.amountSpendPrice, 0) << "locked hands have nothing paid in";
    }
  }
  // The list is collected by walking the loaded catalogue, so it follows the order of the types
  // and not the order of the prices.
  EXPECT_EQ(unlocked, (std::vector<HandEnums>{HandEnums::Regular, HandEnums::Regular2, HandEnums::Blit, HandEnums::Drill,
                                              HandEnums::Bomb}));
  EXPECT_FLOAT_EQ(record->machineHandData[6].amountSpendPrice, 20);
  // The hands sit the other way round from a first run, where the right one is Regular and the
  // left one Regular2.
  EXPECT_EQ(record->rightHandId, static_cast<int>(HandEnums::Regular2));
  EXPECT_EQ(record->leftHandId, static_cast<int>(HandEnums::Regular));
  EXPECT_TRUE(record->handTransformOk2);
}

TEST_F(StartOperationsTest, MigratedRecordsKeepTheirPricesAndTurretsGrowToFour) {
  engine::Engine scratch;
  auto old = AuthoredRecord(scratch);
  // The migration flag is left as AuthoredRecord gives it, not lowered as in the test above. The
  // odd price of 1 must therefore survive, where a migration would have replaced it from the
  // table.
  old->machineHandData[2].buyPrice = 1;
  // One turret short of the four authored ones. Loading adds the missing entry at the end, and it
  // arrives locked.
  old->turretData.resize(3);
  Saved(engine::ToJsonText(*old));
  auto e = Start();
  auto record = AuthoredRecord(*e);
  Loader(*e, record);
  EXPECT_EQ(record->machineHandData[2].buyPrice, 1);
  ASSERT_EQ(record->turretData.size(), 4u);
  EXPECT_FALSE(record->turretData[3].isUnlocked);
}

TEST_F(StartOperationsTest, LoadRepairsShortArraysOddCataloguesBadIdsAndStaleAssets) {
  // An earlier version's text: short per-level arrays, a catalogue out of order with a stray
  // type and a missing hand, hand ids out of range, and identity numbers of another run.
  Saved(R"({"levelInd": 5, "rightHandId": 42, "leftHandId": -1,
            "levelPlayCounts": [0, 4, 2], "rewardedWatchCounts": [],
            "machineHandData": [
              {"type": 9, "buyPrice": 2500, "amountSpendPrice": 10, "isUnlocked": false, "isUpgraded": false,
               "chestUnlockedPrefab": {"instanceID": 123456}, "name": "Hook"},
              {"type": 0, "buyPrice": 400, "amountSpendPrice": 400, "isUnlocked": true, "isUpgraded": true,
               "chestUnlockedPrefab": {"instanceID": -9}, "name": "Regular"},
              {"type": 77, "buyPrice": 1, "name": "stray"}],
            "chestData": [{"isUnlocked": true, "rewardPrice": 5, "rewardPrefab": {"instanceID": 31337}}],
            "turretData": [{"isUnlocked": true, "cardRewardSprite": {"instanceID": 4}}, {}, {}, {}],
            "someFlagFromTheFuture": true})");
  auto e = Start();
  auto record = AuthoredRecord(*e);
  // The loader writes into the record itself, so the authored state has to be copied before it
  // runs. The copy refers to the same models and sprites, which lets the checks below compare
  // identity and not just content.
  const auto authored = *record;
  Loader(*e, record);
  EXPECT_EQ(record->levelInd, 5);
  // An id outside the catalogue falls back to the first-run hand of its side: 42 becomes 0 on the
  // right and -1 becomes 1 on the left.
  EXPECT_EQ(record->rightHandId, 0);
  EXPECT_EQ(record->leftHandId, 1);
  ASSERT_EQ(record->levelPlayCounts.size(), 40u);
  EXPECT_EQ(record->levelPlayCounts[1], 4);
  // Slots missing from the text are filled with 0, not with the authored 7.
  EXPECT_EQ(record->levelPlayCounts[39], 0);
  EXPECT_EQ(record->rewardedWatchCounts.size(), 40u);
  ASSERT_EQ(record->machineHandData.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const auto& h = record->machineHandData[static_cast<size_t>(i)];
    EXPECT_EQ(static_cast<int>(h.type), i);
    // Identity numbers from another run mean nothing in this one, so models are taken from the
    // authored hand of the same type. The saved entry for type 9 comes first in the text and still
    // gets the model of hand 9.
    EXPECT_EQ(h.chestUnlockedPrefab.Get(), authored.machineHandData[static_cast<size_t>(i)].chestUnlockedPrefab.Get());
  }
  EXPECT_TRUE(record->machineHandData[0].isUpgraded) << "from the text";
  EXPECT_FLOAT_EQ(record->machineHandData[9].amountSpendPrice, 10) << "from the text";
  EXPECT_EQ(record->machineHandData[4].name, "Hand4") << "missing from the text: authored";
  // Chests keep the length of the saved list, one here against three authored, and take their
  // model from the authored chest at the same position. The hand catalogue, by contrast, is always
  // rebuilt to its ten types.
  ASSERT_EQ(record->chestData.size(), 1u);
  EXPECT_EQ(record->chestData[0].rewardPrefab.Get(), authored.chestData[0].rewardPrefab.Get());
  EXPECT_EQ(record->turretData[0].cardRewardSprite, authored.turretData[0].cardRewardSprite);
}

TEST_F(StartOperationsTest, NumbersOutOfTheirRangeAreBroughtToTheNearestWithAWarningEach) {
  // Three special values and a hundred ones make 103 entries, to be cut to the 40 authored slots.
  // The first three check a good value, one above the limit and one below zero.
  std::string counts = "[0, 2147483647, -4";
  for (int i = 0; i < 100; ++i) counts += ", 1";  // far more slots than any level can use
  counts += "]";
  Saved(R"({"levelInd": 45, "lastPlayedLevelInd": -2, "keyCount": 7, "boltCount": -5, "finishCount": 2147483647,
            "playedWithoutInternetCount": 2147483647, "holdingUsedCount": -1, "marketButtonClickCount": 2147483647,
            "levelPlayCounts": )" + counts + R"(, "rewardedWatchCounts": [2147483647]})");
  auto e = Start();
  auto record = AuthoredRecord(*e);
  Loader(*e, record);
  // The limit lies below the largest int on purpose of the sums made later in a run: adding 1 to
  // 2147483647 would be signed overflow, which C++ leaves undefined.
  const int limit = StartOperations::kCountLimit;
  EXPECT_EQ(record->levelInd, 30) << "the last designed level";
  EXPECT_EQ(record->lastPlayedLevelInd, 1);
  EXPECT_EQ(record->keyCount, 3);
  EXPECT_FLOAT_EQ(record->boltCount, 0);
  EXPECT_EQ(record->finishCount, limit);
  EXPECT_EQ(record->playedWithoutInternetCount, limit);
  EXPECT_EQ(record->holdingUsedCount, 0);
  EXPECT_EQ(record->marketButtonClickCount, limit);
  ASSERT_EQ(record->levelPlayCounts.size(), 40u) << "the authored slots";
  EXPECT_EQ(record->levelPlayCounts[1], limit);
  EXPECT_EQ(record->levelPlayCounts[2], 0);
  EXPECT_EQ(record->levelPlayCounts[3], 1);
  EXPECT_EQ(record->rewardedWatchCounts[1], 0) << "padded";
  EXPECT_EQ(record->rewardedWatchCounts[0], limit);
  // A warning is looked up for each mended field by its name in the text, so renaming a field in
  // the saved form means changing this list too.
  for (const char* name : {"levelInd", "lastPlayedLevelInd", "keyCount", "boltCount", "finishCount", "playedWithoutInternetCount",
                           "holdingUsedCount", "marketButtonClickCount", "levelPlayCounts", "rewardedWatchCounts"}) {
    EXPECT_TRUE(e->Log().Contains(std::string("saved ") + name, engine::LogLevel::Warning)) << name;
  }
  // What a run then adds cannot overflow, and the next start keeps the count at the limit.
  record->finishCount += 1;
  record->playedWithoutInternetCount += 1;
  record->levelPlayCounts[1] += 1;
  // The loader was not kept when it was made, so it is looked up in the engine in order to save
  // the raised counts.
  StartOperations* loader = e->FindObjectOfType<StartOperations>();
  ASSERT_NE(loader, nullptr);
  loader->SaveData();
  auto again = Start();
  auto next = AuthoredRecord(*again);
  Loader(*again, next);
  // finishCount was saved as limit + 1 and is brought down to the limit again on this load.
  // levelInd was saved as 30, already in range, which is why its warning alone is expected to be
  // absent.
  EXPECT_EQ(next->finishCount, limit);
  EXPECT_EQ(next->levelInd, 30);
  EXPECT_FALSE(again->Log().Contains("saved levelInd")) << "a mended value is saved mended";
}

TEST_F(StartOperationsTest, AnUnreadableRecordIsKeptAsideAndPlayStartsFresh) {
  // The text breaks off after a good levelInd of 5. Loading must still end at level 1, so no value
  // read before the break may stay in the record.
  const std::string garbage = R"({"levelInd": 5, "boltCount": )";
  // The key is made from the fixed clock's date and time, which is why it can be written out here.
  const std::string kept = "GameDatas.unreadable-20261226-103000";
  Saved(garbage);
  {
    auto e = Start();
    auto record = AuthoredRecord(*e);
    Loader(*e, record);
    EXPECT_EQ(record->levelInd, 1);
    EXPECT_EQ(record->lastLoginTime.size(), 14u) << "the login stamp runs as usual";
    auto& prefs = e->Service<engine::Preferences>();
    EXPECT_EQ(prefs.GetString(kept), garbage);
    // The damaged text is moved, not copied: with the key gone, the next start has no record to
    // stumble over.
    EXPECT_FALSE(prefs.HasKey("GameDatas"));
    EXPECT_TRUE(e->Log().Contains(kept, engine::LogLevel::Error));
    // Puts the set-aside text on disk, since the later engines in this test must find it there.
    ASSERT_TRUE(prefs.Save());
  }

  // Damaged again at the same instant: the first kept text stays, the second gets its own key.
  {
    auto e = Start();
    auto& prefs = e->Service<engine::Preferences>();
    prefs.SetString("GameDatas", "[1, 2, 3]");
    ASSERT_TRUE(prefs.Save());
  }
  auto again = Start();
  auto second = AuthoredRecord(*again);
  // A value that neither the damaged text nor a first run would give, so that level 1 below shows
  // the first-run values were applied.
  second->levelInd = 3;
  Loader(*again, second);
  EXPECT_EQ(second->levelInd, 1) << "a JSON text that is not an object is not half-applied";
  auto& prefs = again->Service<engine::Preferences>();
  EXPECT_EQ(prefs.GetString(kept), garbage);
  EXPECT_EQ(prefs.GetString(kept + "-2"), "[1, 2, 3]");
}

TEST_F(StartOperationsTest, ARecordStoredAsAJsonObjectIsReadAndSavedBackAsText) {
  // Written directly to the file, since the usual SetString could only store a text. The temporary
  // stream is closed at the end of the statement, before Start reads the file.
  std::ofstream(dir / "prefs.json") << R"({"GDPR": 1, "GameDatas": {"levelInd": 9, "boltCount": 3739, "keyCount": 2}})";
  {
    auto e = Start();
    auto record = AuthoredRecord(*e);
    auto* loader = Loader(*e, record);
    EXPECT_EQ(record->levelInd, 9);
    EXPECT_FLOAT_EQ(record->boltCount, 3739);
    EXPECT_EQ(record->keyCount, 2);
    EXPECT_TRUE(e->Log().Contains("\"GameDatas\"", engine::LogLevel::Warning));
    EXPECT_EQ(e->Service<engine::Preferences>().GetInt("GDPR"), 1);
    // Saving replaces the nested object with the record's text. The second start then reads a
    // plain string and has no reason to warn.
    loader->SaveData();
  }
  auto e = Start();
  EXPECT_NE(SavedText(*e).find("\"levelInd\":9"), std::string::npos) << "saved back as the record's text: " << SavedText(*e).substr(0, 200);
  auto record = AuthoredRecord(*e);
  Loader(*e, record);
  EXPECT_EQ(record->levelInd, 9);
  EXPECT_FALSE(e->Log().Contains("GameDatas", engine::LogLevel::Warning)) << "a second start has nothing to mend";
}

TEST_F(StartOperationsTest, ANumberTooLargeAnywhereResetsOnlyItsOwnValue) {
  // 1e400 lies beyond the range of a double, about 1.8e308. It appears once in the preferences
  // file itself and once inside the record's text, which are two separate parses, so each has to
  // drop its own value and keep the neighbours.
  std::ofstream(dir / "prefs.json") << R"({"GDPR": 1, "x": 1e400, "GameDatas": "{\"levelInd\": 9, \"boltCount\": 1e400, )"
                                       R"(\"keyCount\": 2, \"finishCount\": -1e999}"})";
  auto e = Start();
  auto record = AuthoredRecord(*e);
  Loader(*e, record);
  auto& prefs = e->Service<engine::Preferences>();
  EXPECT_EQ(prefs.GetInt("GDPR"), 1) << "the other preferences are kept";
  EXPECT_FALSE(prefs.HasKey("x"));
  EXPECT_TRUE(e->Log().Contains("\"x\"", engine::LogLevel::Warning));
  EXPECT_EQ(record->levelInd, 9) << "the other fields of the record are kept";
  EXPECT_EQ(record->keyCount, 2);
  EXPECT_FLOAT_EQ(record->boltCount, 250) << "the field keeps its authored value";
  EXPECT_EQ(record->finishCount, 0);
  EXPECT_TRUE(e->Log().Contains("boltCount", engine::LogLevel::Warning));
  EXPECT_FALSE(e->Log().Contains("", engine::LogLevel::Error)) << "nothing was moved aside";
  EXPECT_TRUE(fs::exists(dir / "prefs.json"));
}

TEST_F(StartOperationsTest, AHugelyDamagedRecordLoadsWithOneShortWarning) {
  // A catalogue of many elements of the wrong shape between good values.
  std::string text = R"({"levelInd": 6, "machineHandData": [)";
  // The first element goes without a comma, which keeps the text valid JSON: the damage is in the
  // shape of the elements, not in the syntax. Good values stand on both sides of the list to show
  // that reading goes on past it.
  for (size_t i = 0; i < engine::kMaxRecordListElements; ++i) text += i ? ",7" : "7";
  text += R"(], "keyCount": 3})";
  Saved(text);
  auto e = Start();
  auto record = AuthoredRecord(*e);
  Loader(*e, record);
  EXPECT_EQ(record->levelInd, 6);
  EXPECT_EQ(record->keyCount, 3);
  ASSERT_EQ(record->machineHandData.size(), 10u) << "the catalogue is rebuilt from the authored one";
  EXPECT_EQ(record->machineHandData[4].name, "Hand4");
  size_t warnings = 0;
  for (const auto& line : e->Log().Captured()) {
    // Levels are compared by order, so errors are counted along with warnings.
    if (line.level < engine::LogLevel::Warning) continue;
    ++warnings;
    // The size limit proves that the message does not list the elements one by one; the total
    // count in its text stands in for them.
    EXPECT_LT(line.text.size(), 2000u) << line.text.substr(0, 200);
    EXPECT_NE(line.text.find(std::to_string(engine::kMaxRecordListElements) + " in all"), std::string::npos) << line.text;
  }
  EXPECT_EQ(warnings, 1u);
}

TEST_F(StartOperationsTest, TheSavedFormListsFieldsInOrderWithEnumsAsIntegers) {
  engine::Engine e;
  auto record = AuthoredRecord(e);
  // Laser is written as 3 and None as 10, one past the ten real hands, which gives the [3,10]
  // checked below.
  record->machineHands = {HandEnums::Laser, HandEnums::None};
  auto json = engine::Json::Parse(engine::ToJsonText(*record)).value;
  ASSERT_TRUE(json.IsObject());
  std::vector<std::string> keys;
  // The keys are collected in member order, and the checks at the front, at index 9 and at the
  // back rest on that. A field added to the saved form changes the count of 60 as well.
  for (const auto& [k, v] : json.Members()) keys.push_back(k);
  ASSERT_EQ(keys.size(), 60u);
  EXPECT_EQ(keys.front(), "boltCount");
  EXPECT_EQ(keys[9], "levelInd");
  EXPECT_EQ(keys.back(), "isLeftHandEquip");
  EXPECT_EQ(json["machineHands"].Dump(), "[3,10]");
  EXPECT_EQ(json["machineHandData"][0]["type"].Dump(), "0");
  const auto& asset = json["turretData"][0]["cardRewardSprite"];
  ASSERT_TRUE(asset.IsObject());
  // A reference is stored as its identity number alone; no content of the asset goes into the
  // record.
  EXPECT_EQ(asset.Size(), 1u);
  EXPECT_TRUE(asset.Contains("instanceID"));
  // A set model is written with a run-time identity number; 0 is kept for "none".
  EXPECT_NE(json["machineHandData"][0]["chestUnlockedPrefab"]["instanceID"].AsInt(), 0);
  EXPECT_NE(json["chestData"][0]["rewardPrefab"]["instanceID"].AsInt(), 0);
}

}  // namespace
