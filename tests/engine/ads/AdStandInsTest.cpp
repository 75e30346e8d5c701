// The local stand-ins of the vendor services: the ad service's outcomes and steering file, the
// remote configuration from a file and a local server, the notification schedule, the region.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/ads/LocalAdService.h"
#include "engine/json/Json.h"
#include "engine/notifications/LocalNotifications.h"
#include "engine/os/NetworkStatus.h"
#include "engine/remote/RemoteConfig.h"

namespace {

namespace fs = std::filesystem;

// A folder for one test, removed at the end. The process id keeps parallel runs apart and the
// object's address keeps folders within one process apart. In the tests it is declared before the
// engine, so it is destroyed after the engine that uses it.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("boltyard-ads-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(reinterpret_cast<uintptr_t>(this)));
    // An address and a process id can come round again, so anything left by an earlier run goes
    // first.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // engine comes to read it.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
};

std::unique_ptr<engine::Engine> MakeEngine(const TempDir& dir) {
  engine::EngineOptions o;
  o.dataDir = dir.path.string();
  auto e = std::make_unique<engine::Engine>(o);
  // Several tests count or search log lines, which needs the capture on before any service starts.
  e->Log().SetCapture(true);
  return e;
}

// What one rewarded show reported, in order.
std::vector<std::string> PlayRewarded(engine::Engine& e, const std::string& adsJson) {
  std::vector<std::string> seen;
  auto& ads = e.Service<engine::LocalAdService>();
  if (!adsJson.empty()) {
    // The file steers the service; written before it is read.
  }
  ads.Initialize("key");
  ads.Load(engine::AdKind::Rewarded, [&](bool ok, int) { seen.push_back(ok ? "loaded" : "load-failed"); });
  // Gives the load time to report, so that its result comes ahead of whatever Show does.
  e.StepFrames(2);
  engine::AdShowListener l;
  l.onDisplayed = [&] { seen.push_back("displayed"); };
  l.onDisplayFailed = [&](int) { seen.push_back("failed"); };
  l.onReward = [&] { seen.push_back("reward"); };
  l.onClosed = [&] { seen.push_back("closed"); };
  // A refused show returns false, and the sequence expected for it holds none of the listener's
  // callbacks.
  if (!ads.Show(engine::AdKind::Rewarded, "R_Test", l)) seen.push_back("refused");
  // Long enough for the default video to run out and the reward and close callbacks to arrive in
  // their order.
  e.StepSeconds(5);
  return seen;
}

// Each row gives a steering file and the full sequence it must lead to. Comparing whole lists
// catches a wrong order, such as closed before reward, as well as a missing or doubled callback.
TEST(LocalAdService, EachSteeredOutcomeReportsItsOwnSequence) {
  struct Case {
    const char* file;
    std::vector<std::string> expected;
  } cases[] = {
      {"", {"loaded", "displayed", "reward", "closed"}},
      {R"({"rewardBeforeClose": false})", {"loaded", "displayed", "closed", "reward"}},
      {R"({"rewarded": "closed-early"})", {"loaded", "displayed", "closed"}},
      {R"({"rewarded": "fail-show"})", {"loaded", "failed"}},
      {R"({"rewarded": "unavailable"})", {"load-failed", "refused"}},
      {R"({"rewarded": "sideways"})", {"loaded", "displayed", "reward", "closed"}},  // bad value: default
      {"not json", {"loaded", "displayed", "reward", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    if (*c.file) dir.Write("ads.json", c.file);
    auto e = MakeEngine(dir);
    EXPECT_EQ(PlayRewarded(*e, c.file), c.expected);
    // An unknown outcome and text that is not JSON both fall back to the default sequence, but
    // with a warning that names the file. Valid files must give no warning.
    const bool isBad = std::string(c.file) == "not json" || std::string(c.file).find("sideways") != std::string::npos;
    EXPECT_EQ(e->Log().Contains("ads.json", engine::LogLevel::Warning), isBad);
  }
}

TEST(LocalAdService, EarlyCloseGivesNoRewardAndRevenueFollowsTheFile) {
  TempDir dir;
  dir.Write("ads.json", R"({"videoSeconds": 3, "revenue": 0.002})");
  auto e = MakeEngine(dir);
  auto& ads = e->Service<engine::LocalAdService>();
  EXPECT_FALSE(ads.Initialize("")) << "no key, no service";
  EXPECT_FALSE(ads.IsReady(engine::AdKind::Rewarded));
  ads.Initialize("key");
  ads.Load(engine::AdKind::Rewarded, nullptr);
  e->StepFrames(2);
  int rewards = 0, closes = 0;
  double revenue = 0;
  engine::AdShowListener l;
  l.onReward = [&] { ++rewards; };
  l.onClosed = [&] { ++closes; };
  // Adds up, so an impression reported twice would give 0.004 and fail.
  l.onImpression = [&](const engine::AdImpression& i) { revenue += i.revenue; };
  ASSERT_TRUE(ads.Show(engine::AdKind::Rewarded, "R_Test", l));
  // One second into a video of three, so the reward is not yet due.
  e->StepSeconds(1);
  EXPECT_TRUE(ads.IsShowing());
  ads.CloseEarly();
  // Runs on well past the three-second mark, where a reward that was not cancelled would still
  // arrive.
  e->StepSeconds(4);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 1);
  EXPECT_DOUBLE_EQ(revenue, 0.002);
  // The banner: two shows make one banner; a hide with none does nothing.
  ads.HideBanner();
  ads.ShowBanner();
  ads.ShowBanner();
  EXPECT_EQ(ads.BannerShowCount(), 1);
}

// A small HTTP server on this machine that answers one path with a fixed body. The handler and the
// thread both hold this object's address, so it must stay in place until the destructor has joined
// the thread.
class RemoteServer {
 public:
  explicit RemoteServer(std::string body) : body_(std::move(body)) {
    server_.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(body_, "application/json");
    });
    // Binding here and not in the thread means the port is known before the constructor returns,
    // so Url can be used at once. The system picks a free port.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the loop runs would be missed, and the join would wait for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~RemoteServer() {
    // Stopping makes the listening call return, so the join can finish. Destroying a thread that
    // is still joinable would end the program.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  std::string body_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Sets the same three defaults for each test, starts a fetch and steps the engine until the
// callback has come. Returns what the callback reported.
bool Fetch(engine::Engine& e, const std::string& url) {
  auto& rc = e.Service<engine::RemoteConfig>();
  engine::Json d = engine::Json::MakeObject();
  d.Set("grace", 30.0);
  d.Set("flag", true);
  d.Set("list", ".20,.20");
  rc.SetDefaults(d);
  bool done = false, ok = false;
  rc.FetchAndActivate(url, 2, [&](bool success) {
    done = true;
    ok = success;
  });
  // Up to 600 rounds of a frame and a 5 ms sleep, about 3 s or more. The sleep lets real time pass
  // for the network, and the limit turns a lost callback into a failed check instead of a hang.
  for (int i = 0; i < 600 && !done; ++i) {
    e.StepFrames(1);
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(done);
  return ok;
}

TEST(RemoteConfig, AValueThatDoesNotReadIsOneWarningNamingItsKey) {
  TempDir dir;
  dir.Write("remote-config.json", R"({"grace": "5,0", "flag": "nope", "list": ".1"})");
  auto e = MakeEngine(dir);
  ASSERT_TRUE(Fetch(*e, ""));
  auto& rc = e->Service<engine::RemoteConfig>();
  // Reads each value three times, because the warning must come once for a key and not once for a
  // read.
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(rc.GetDouble("grace"), 30) << "the default holds";
    EXPECT_TRUE(rc.GetBool("flag"));
  }
  int grace = 0, flag = 0, warnings = 0;
  for (const auto& line : e->Log().Captured()) {
    if (line.level != engine::LogLevel::Warning) continue;
    ++warnings;
    // Each comparison adds 0 or 1. The line must name both the key and the text that could not be
    // read.
    grace += line.text.find("\"grace\"") != std::string::npos && line.text.find("5,0") != std::string::npos;
    flag += line.text.find("\"flag\"") != std::string::npos;
  }
  EXPECT_EQ(grace, 1);
  EXPECT_EQ(flag, 1);
  // The list is read as plain text, so two bad values make exactly two warnings.
  EXPECT_EQ(warnings, 2);
}

TEST(RemoteConfig, ValuesFromAFileAFromALocalServerOrTheDefaults) {
  {
    TempDir dir;
    dir.Write("remote-config.json", R"({"grace": "12.5", "flag": "nope", "list": ".1,.2,.3"})");
    auto e = MakeEngine(dir);
    EXPECT_TRUE(Fetch(*e, ""));
    auto& rc = e->Service<engine::RemoteConfig>();
    EXPECT_DOUBLE_EQ(rc.GetDouble("grace"), 12.5) << "text read as a number whatever the locale";
    EXPECT_TRUE(rc.GetBool("flag")) << "a value that does not parse gives its default";
    EXPECT_EQ(rc.GetString("list"), ".1,.2,.3");
    EXPECT_FALSE(rc.GetBool("absent"));
  }
  {
    TempDir dir;
    RemoteServer server(R"({"grace": 4, "flag": false})");
    auto e = MakeEngine(dir);
    EXPECT_TRUE(Fetch(*e, server.Url("/config")));
    auto& rc = e->Service<engine::RemoteConfig>();
    // The server sends a JSON number and a JSON boolean where the file above had text; both forms
    // are read.
    EXPECT_DOUBLE_EQ(rc.GetDouble("grace"), 4);
    EXPECT_FALSE(rc.GetBool("flag"));
  }
  // Among the failures are a path without a handler, which the server answers with 404, and a body
  // that is valid JSON but an array instead of an object. After each one the defaults must still
  // hold.
  for (const char* failing : {"", "/missing", "bad-body"}) {
    SCOPED_TRACE(failing);
    TempDir dir;
    RemoteServer server("[1, 2]");
    auto e = MakeEngine(dir);
    const std::string url = std::string(failing) == "/missing" ? server.Url("/nothing-here")
                            : std::string(failing) == "bad-body" ? server.Url("/config") : "";
    EXPECT_FALSE(Fetch(*e, url));
    auto& rc = e->Service<engine::RemoteConfig>();
    EXPECT_DOUBLE_EQ(rc.GetDouble("grace"), 30);
    EXPECT_EQ(rc.GetString("list"), ".20,.20");
  }
}

TEST(LocalNotifications, TheScheduleFileFollowsSchedulesAndCancels) {
  TempDir dir;
  int first = 0;
  {
    // This engine is gone before the next one opens the folder, so the second can know only what
    // was written to disk.
    auto e = MakeEngine(dir);
    auto& n = e->Service<engine::LocalNotifications>();
    n.RegisterChannel({"retDay1", "retDay1Channel", "retDay1ChannelDescription", 4});
    first = n.Schedule({0, "retDay1", "Title", "Text", "small", "large", 1'700'000'000});
    const int second = n.Schedule({0, "retDay1", "Two", "Text", "small", "large", 1'700'086'400});
    EXPECT_NE(first, second);
    EXPECT_TRUE(n.Cancel(second));
    // The entry is already gone, so a second cancel has nothing to remove and says so.
    EXPECT_FALSE(n.Cancel(second));
  }
  auto e = MakeEngine(dir);
  auto& n = e->Service<engine::LocalNotifications>();
  ASSERT_EQ(n.Scheduled().size(), 1u) << "read back from notifications.json";
  EXPECT_EQ(n.Scheduled()[0].title, "Title");
  EXPECT_EQ(n.Scheduled()[0].fireTime, 1'700'000'000);
  // The second id was given out and then cancelled. Passing it by as well shows that the counter
  // is saved, not worked out from the entries that are left.
  EXPECT_GT(n.Schedule({}), first + 1) << "ids are never reused across runs";
  for (const auto& entry : fs::directory_iterator(dir.path)) {
    // No temporary file may stay behind next to the finished one.
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

// The file already uses ids 1 and 2147483647, the largest int, so counting on from the highest
// would overflow. The search goes back to the bottom, skips 1 and gives 2, 3 and 4. Together with
// the two from the file that makes five entries, and after a reload the next free id is 5.
TEST(LocalNotifications, IdsNearTheLastIntStayDistinctAndPositive) {
  TempDir dir;
  std::ofstream(dir.path / "notifications.json")
      << R"({"nextId": 2147483646, "channels": [], "notifications": [)"
      << R"({"id": 2147483647, "channel": "a", "fireTime": "2030-01-01T12:00:00"}, {"id": 1, "channel": "b"}]})";
  std::vector<int> ids;
  {
    auto e = MakeEngine(dir);
    auto& n = e->Service<engine::LocalNotifications>();
    for (int i = 0; i < 3; ++i) ids.push_back(n.Schedule({}));
    EXPECT_EQ(n.Scheduled().size(), 5u);
  }
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 4})) << "past the last int, the lowest free ids";
  auto e = MakeEngine(dir);
  auto& n = e->Service<engine::LocalNotifications>();
  EXPECT_EQ(n.Scheduled().size(), 5u) << "the file reads back";
  EXPECT_EQ(n.Schedule({}), 5);
  EXPECT_FALSE(e->Log().Contains("", engine::LogLevel::Warning));
}

TEST(LocalNotifications, AScheduleThatCannotBeWrittenIsSaidOnce) {
  TempDir dir;
  // A folder of that name cannot be opened as a file for writing, whatever rights the test runs
  // with.
  fs::create_directories(dir.path / "notifications.json");  // a folder where the file should be
  auto e = MakeEngine(dir);
  auto& n = e->Service<engine::LocalNotifications>();
  for (int i = 0; i < 10; ++i) {
    n.RegisterChannel({"retDay" + std::to_string(i), "c", "d", 4});
    n.Schedule({});
  }
  int errors = 0;
  for (const auto& line : e->Log().Captured()) errors += line.level >= engine::LogLevel::Error;
  // Twenty calls change the schedule, yet the log must hold a single error.
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(n.Scheduled().size(), 10u) << "the schedule itself goes on";
}

TEST(NetworkStatus, TheRegionComesFromTheLocaleName) {
  // The region is the part after the underscore, in upper case and without encoding or modifier:
  // en_gb.utf8@euro gives GB. A name without an underscore has no region.
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "DE"}, {"cs_CZ", "CZ"}, {"en_gb.utf8@euro", "GB"}, {"C", ""}, {"POSIX", ""}, {"en", ""}, {"", ""}};
  for (const auto& [locale, region] : cases) EXPECT_EQ(engine::NetworkStatus::RegionOfLocale(locale), region) << locale;
  engine::NetworkStatus status;
  // Set by hand, so that the result does not depend on the network of the machine.
  status.OverrideReachable(false);
  EXPECT_FALSE(status.IsNetworkReachable());
}

}  // namespace
