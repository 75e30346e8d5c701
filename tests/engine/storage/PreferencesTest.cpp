// The preference store: type rules, persistence, damaged files and atomic saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::LogLevel;
using engine::Preferences;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

class PreferencesFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("boltyard-prefs-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    ASSERT_TRUE(fs::create_directories(dir_));
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  // An engine on the data folder whose log lines are kept, made before its store reads. Its
  // calendar clock stands still at 2026-12-26 10:30:00 local time.
  std::unique_ptr<Engine> MakeEngine(const fs::path& dataDir) {
    engine::EngineOptions options;
    options.dataDir = dataDir.string();
    auto e = std::make_unique<Engine>(options);
    e->Log().SetCapture(true);
    e->Log().SetStderrLevel(LogLevel::Off);
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 26;
    tm.tm_hour = 10;
    tm.tm_min = 30;
    tm.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    e->Service<engine::Clock>().now = [when] { return when; };
    return e;
  }
  fs::path File() const { return dir_ / "prefs.json"; }
  // Temporary files of saves left in `folder` (the test's data folder by default).
  int TempFiles(const fs::path& folder = {}) const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? dir_ : folder)) {
      n += entry.path().filename().string().rfind("prefs.json.tmp", 0) == 0;
    }
    return n;
  }
  // The name the n-th unreadable file of that instant is moved to.
  fs::path Aside(int n) const {
    return dir_ / ("prefs.json.unreadable-20261226-103000" + (n > 1 ? "-" + std::to_string(n) : std::string()));
  }

  fs::path dir_;
};

TEST(Preferences, GettersOnlyReadTheirOwnType) {
  Engine e;  // no data folder: memory only
  auto& p = e.Service<Preferences>();
  EXPECT_FALSE(p.HasKey("a"));
  EXPECT_EQ(p.GetInt("a", 5), 5);
  p.SetInt("i", 3);
  p.SetFloat("f", 2.5f);
  p.SetString("s", "7");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
  };
  const Case cases[] = {
      {"i", 3, -1.0f, "d"},
      {"f", -1, 2.5f, "d"},
      {"s", -1, -1.0f, "7"},
      {"missing", -1, -1.0f, "d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(p.GetInt(c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(p.GetFloat(c.key, -1), c.asFloat) << c.key;
    EXPECT_EQ(p.GetString(c.key, "d"), c.asString) << c.key;
    EXPECT_EQ(p.HasKey(c.key), std::string(c.key) != "missing");
  }
  // A wrong-typed read changes nothing; a set of another type replaces the value.
  EXPECT_EQ(p.GetInt("i"), 3);
  p.SetString("i", "now text");
  EXPECT_EQ(p.GetInt("i", -1), -1);
  EXPECT_EQ(p.GetString("i"), "now text");

  p.DeleteKey("i");
  EXPECT_FALSE(p.HasKey("i"));
  p.DeleteAll();
  EXPECT_FALSE(p.HasKey("f"));
  EXPECT_FALSE(p.HasKey("s"));
  EXPECT_TRUE(p.Save());
  EXPECT_EQ(p.FilePath(), "");
}

TEST_F(PreferencesFiles, PersistAcrossEnginesWithTypesAndOrder) {
  const std::string record = R"({"boltCount":12.5,"name":"Dr\u00eell"})";
  {
    auto e = MakeEngine(dir_);
    auto& p = e->Service<Preferences>();
    p.SetString("GameDatas", record);
    p.SetInt("Level", 3);
    p.SetFloat("volume", 0.1f);
    p.SetFloat("whole", 2.0f);
    p.SetString("name", "Röbot \"7\"\n日本");
    p.SetInt("Level", 4);  // keeps its place
    p.DeleteKey("whole");
    p.SetInt("GDPR", 1);
    EXPECT_TRUE(p.HasUnsavedChanges());
    ASSERT_TRUE(p.Save());
    EXPECT_FALSE(p.HasUnsavedChanges());
    EXPECT_FALSE(e->Log().Contains("", LogLevel::Error));
  }
  EXPECT_EQ(ReadFile(File()),
            "{\n"
            "  \"GameDatas\": \"{\\\"boltCount\\\":12.5,\\\"name\\\":\\\"Dr\\\\u00eell\\\"}\",\n"
            "  \"Level\": 4,\n"
            "  \"volume\": 0.1,\n"
            "  \"name\": \"Röbot \\\"7\\\"\\n日本\",\n"
            "  \"GDPR\": 1\n"
            "}\n");
  EXPECT_EQ(TempFiles(), 0);

  auto e = MakeEngine(dir_);
  auto& p = e->Service<Preferences>();
  EXPECT_EQ(p.GetString("GameDatas"), record);
  EXPECT_EQ(p.GetInt("Level"), 4);
  EXPECT_EQ(p.GetFloat("volume"), 0.1f);
  EXPECT_EQ(p.GetString("name"), "Röbot \"7\"\n日本");
  EXPECT_EQ(p.GetInt("GDPR"), 1);
  EXPECT_FALSE(p.HasKey("whole"));
  EXPECT_FALSE(p.HasUnsavedChanges());
  EXPECT_TRUE(e->Log().Captured().empty());
}

TEST_F(PreferencesFiles, SaveWritesOnlyWhenSomethingChanged) {
  auto e = MakeEngine(dir_);
  auto& p = e->Service<Preferences>();
  EXPECT_TRUE(p.Save());
  EXPECT_FALSE(fs::exists(File()));  // nothing to write yet
  p.SetInt("Keys", 2);
  ASSERT_TRUE(p.Save());
  fs::remove(File());
  p.SetInt("Keys", 2);  // the same value is no change
  EXPECT_FALSE(p.HasUnsavedChanges());
  EXPECT_TRUE(p.Save());
  EXPECT_FALSE(fs::exists(File()));
  p.SetInt("Keys", 3);
  ASSERT_TRUE(p.Save());
  EXPECT_NE(ReadFile(File()).find("\"Keys\": 3"), std::string::npos);
}

TEST_F(PreferencesFiles, EveryUnreadableFileIsKeptUnderItsOwnName) {
  const std::string texts[] = {
      "{\"Level\": 3,",     // cut off mid-write
      "[1, 2]",             // not an object
      "",                   // empty
      "\"GameDatas\"",      // a bare string
      "{\"a\": \"\xFF\"}",  // not UTF-8
      std::string("\0\0\0\0", 4),
  };
  // A copy under the name older versions used is nobody's to replace either.
  WriteFile(dir_ / "prefs.json.unreadable", "an older casualty");
  int n = 0;
  for (const std::string& garbage : texts) {
    ++n;
    WriteFile(File(), garbage);
    auto e = MakeEngine(dir_);
    auto& p = e->Service<Preferences>();
    EXPECT_FALSE(p.HasKey("Level"));
    EXPECT_TRUE(e->Log().Contains(File().string(), LogLevel::Error)) << garbage;
    EXPECT_TRUE(e->Log().Contains(Aside(n).string(), LogLevel::Error)) << garbage;
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(ReadFile(Aside(n)), garbage);

    // The next save makes a good file and leaves the unreadable copies alone.
    p.SetInt("Level", 1);
    ASSERT_TRUE(p.Save());
    auto again = MakeEngine(dir_);
    EXPECT_EQ(again->Service<Preferences>().GetInt("Level"), 1);
    fs::remove(File());
  }
  // Every start at the same instant found a free name: nothing was replaced.
  for (int i = 1; i <= n; ++i) EXPECT_EQ(ReadFile(Aside(i)), texts[i - 1]) << i;
  EXPECT_EQ(ReadFile(dir_ / "prefs.json.unreadable"), "an older casualty");

  // The parse error's position is in the log.
  WriteFile(File(), "{\n  \"a\": 1,\n  \"b\" 2\n}");
  auto e = MakeEngine(dir_);
  e->Service<Preferences>();
  EXPECT_TRUE(e->Log().Contains("line 3, column 7", LogLevel::Error));
}

TEST_F(PreferencesFiles, FoldersInTheWayAreMovedOrSteppedAround) {
  // A folder where the file should be, and a full folder on the first moved-aside name.
  fs::create_directories(File() / "inner");
  fs::create_directories(Aside(1) / "kept");
  {
    auto e = MakeEngine(dir_);
    auto& p = e->Service<Preferences>();
    EXPECT_TRUE(e->Log().Contains(Aside(2).string(), LogLevel::Error));
    p.SetInt("Level", 2);
    ASSERT_TRUE(p.Save());
  }
  EXPECT_TRUE(fs::is_directory(Aside(1) / "kept"));
  EXPECT_TRUE(fs::is_directory(Aside(2) / "inner"));
  auto e = MakeEngine(dir_);
  EXPECT_EQ(e->Service<Preferences>().GetInt("Level"), 2);
}

TEST_F(PreferencesFiles, AnUnreadableFileThatCannotMoveIsNeverSavedOver) {
  for (int i = 1; i <= Preferences::kMaxAsideNamesPerSecond; ++i) fs::create_directory(Aside(i));
  const std::string garbage = "{\"GameDatas\": \"{\\\"levelInd\\\": 40";
  WriteFile(File(), garbage);
  auto e = MakeEngine(dir_);
  auto& p = e->Service<Preferences>();
  EXPECT_TRUE(e->Log().Contains("cannot move it aside", LogLevel::Error));
  p.SetInt("Level", 1);
  EXPECT_FALSE(p.Save());
  EXPECT_EQ(ReadFile(File()), garbage);
  EXPECT_TRUE(p.HasUnsavedChanges());

  // Once a name is free, the next save moves the file there first.
  fs::remove(Aside(7));
  ASSERT_TRUE(p.Save());
  EXPECT_EQ(ReadFile(Aside(7)), garbage);
  auto after = MakeEngine(dir_);
  EXPECT_EQ(after->Service<Preferences>().GetInt("Level"), 1);
}

TEST_F(PreferencesFiles, ValuesOfOtherTypesAreDroppedStructuresKeptAsTextAndTheRestKept) {
  WriteFile(File(), R"({"a":1,"list":[1],"obj":{"x":1},"flag":true,"none":null,"s":"text",)"
                    R"("f":1.5,"huge":99999999999,"vast":1e300,"endless":1e400,"abyss":-1e999,"last":-2})");
  auto e = MakeEngine(dir_);
  auto& p = e->Service<Preferences>();
  EXPECT_EQ(p.GetInt("a"), 1);
  EXPECT_EQ(p.GetString("s"), "text");
  EXPECT_EQ(p.GetFloat("f"), 1.5f);
  EXPECT_EQ(p.GetInt("last"), -2);
  for (const char* dropped : {"flag", "none", "huge", "vast", "endless", "abyss"}) {
    EXPECT_FALSE(p.HasKey(dropped)) << dropped;
    EXPECT_TRUE(e->Log().Contains(std::string("\"") + dropped + "\"", LogLevel::Warning)) << dropped;
  }
  // A structure is the same data as its text: nothing of it is lost.
  EXPECT_EQ(p.GetString("list"), "[1]");
  EXPECT_EQ(p.GetString("obj"), R"({"x":1})");
  EXPECT_TRUE(e->Log().Contains("\"obj\"", LogLevel::Warning));
  EXPECT_FALSE(e->Log().Contains("", LogLevel::Error));
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_FALSE(fs::exists(Aside(1)));
  p.SetInt("new", 0);
  ASSERT_TRUE(p.Save());
  EXPECT_EQ(ReadFile(File()),
            "{\n  \"a\": 1,\n  \"list\": \"[1]\",\n  \"obj\": \"{\\\"x\\\":1}\",\n  \"s\": \"text\",\n  \"f\": 1.5,\n  \"last\": -2,\n"
            "  \"new\": 0\n}\n");
}

TEST_F(PreferencesFiles, ManyDroppedValuesGiveAFewWarningsAndACount) {
  std::string text = "{";
  for (int i = 0; i < 5000; ++i) text += "\"k" + std::to_string(i) + "\":true,";
  text += "\"kept\":3}";
  WriteFile(File(), text);
  auto e = MakeEngine(dir_);
  auto& p = e->Service<Preferences>();
  EXPECT_EQ(p.GetInt("kept"), 3);
  EXPECT_FALSE(p.HasKey("k4999"));
  EXPECT_TRUE(e->Log().Contains("\"k0\"", LogLevel::Warning));
  EXPECT_TRUE(e->Log().Contains("(5000 in all)", LogLevel::Warning));
  EXPECT_LT(e->Log().Captured().size(), 20u);
}

TEST_F(PreferencesFiles, TwoProgramsOnOneFolderSaveWithoutTakingEachOthersTemporaryFile) {
  // Two programs on one data folder, each saving as often as it can: every save of each
  // succeeds, and the file is always one of theirs, whole.
  constexpr int kSaves = 300;
  const auto saveMany = [&](const char* who) {
    auto e = MakeEngine(dir_);
    auto& p = e->Service<Preferences>();
    int failed = 0;
    for (int i = 0; i < kSaves; ++i) {
      p.SetInt(who, i);
      failed += p.Save() ? 0 : 1;
    }
    return failed;
  };
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) ::_exit(saveMany("child") == 0 ? 0 : 1);
  const int failedHere = saveMany("parent");
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_EQ(failedHere, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program's saves failed";
  auto after = MakeEngine(dir_);
  EXPECT_FALSE(after->Log().Contains("", LogLevel::Warning)) << "the file reads whole";
  for (const auto& entry : fs::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().filename(), "prefs.json") << "no temporary file is left behind";
  }
}

TEST_F(PreferencesFiles, FailedSaveKeepsTheOldFileAndTheChanges) {
  {
    auto e = MakeEngine(dir_);
    auto& p = e->Service<Preferences>();
    p.SetInt("Level", 1);
    ASSERT_TRUE(p.Save());
  }
  const std::string good = ReadFile(File());
  // A save killed half-way leaves only its temporary file behind; it is never read.
  WriteFile(dir_ / "prefs.json.tmp-1-0", "{\"Lev");
  auto e = MakeEngine(dir_);
  auto& p = e->Service<Preferences>();
  EXPECT_EQ(p.GetInt("Level"), 1);
  ASSERT_TRUE(p.Save());  // nothing changed: nothing written
  fs::remove(dir_ / "prefs.json.tmp-1-0");

  // The disk takes nothing more (full, or over a quota; root too): the write fails.
  {
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &old);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit full = before;
    full.rlim_cur = 1;
    ::setrlimit(RLIMIT_FSIZE, &full);
    p.SetInt("Level", 2);
    EXPECT_FALSE(p.Save());
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::sigaction(SIGXFSZ, &old, nullptr);
  }
  EXPECT_TRUE(e->Log().Contains(File().string(), LogLevel::Error));
  EXPECT_EQ(ReadFile(File()), good);
  EXPECT_TRUE(p.HasUnsavedChanges());
  EXPECT_EQ(p.GetInt("Level"), 2);
  EXPECT_EQ(TempFiles(), 0) << "the failed temporary file is removed";

  // Once the way is clear the same changes are written, and no temporary file remains.
  ASSERT_TRUE(p.Save());
  EXPECT_EQ(TempFiles(), 0);
  auto after = MakeEngine(dir_);
  EXPECT_EQ(after->Service<Preferences>().GetInt("Level"), 2);
}

TEST_F(PreferencesFiles, UnwritableFolderReportsFailure) {
  // A regular file where a folder should be stops anyone, root included.
  WriteFile(dir_ / "blocker", "x");
  {
    auto e = MakeEngine(dir_ / "blocker" / "data");
    auto& p = e->Service<Preferences>();
    p.SetString("s", "v");
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(e->Log().Contains("prefs.json", LogLevel::Error));
    EXPECT_TRUE(p.HasUnsavedChanges());
  }
  // A folder without write permission (permissions do not bind root).
  if (::geteuid() != 0) {
    const fs::path locked = dir_ / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    auto e = MakeEngine(locked);
    auto& p = e->Service<Preferences>();
    p.SetInt("i", 1);
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(e->Log().Contains("prefs.json", LogLevel::Error));
    EXPECT_EQ(TempFiles(locked), 0);
    fs::permissions(locked, fs::perms::owner_all);
  }
}

TEST_F(PreferencesFiles, MissingDataFolderIsCreatedOnSave) {
  const fs::path nested = dir_ / "a" / "b";
  auto e = MakeEngine(nested);
  auto& p = e->Service<Preferences>();
  EXPECT_FALSE(p.HasKey("x"));
  EXPECT_FALSE(e->Log().Contains("", LogLevel::Error));
  p.SetFloat("x", 0.5f);
  ASSERT_TRUE(p.Save());
  EXPECT_EQ(ReadFile(nested / "prefs.json"), "{\n  \"x\": 0.5\n}\n");
}

}  // namespace
