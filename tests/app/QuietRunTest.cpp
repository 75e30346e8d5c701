// What a normal run says on the terminal: its summary, and nothing a user need not act on.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameProcess.h"

namespace {

TEST(QuietRun, ANormalHeadlessRunPrintsOnlyItsSummaryAndLogsTheExpectedStates) {
  // A fresh install, and one in a consent region (the panel waits; nothing is agreed).
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale);
    const auto dir = apptest::FreshDir("quiet");
    const apptest::GameRun run =
        apptest::RunGame({"--headless", "--seconds", "8", "--data-dir", dir.string()}, dir, std::nullopt, {}, locale);
    EXPECT_TRUE(run.exited && run.status == 0) << run.status;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "boltyard: ran 480 frames, 8.000 simulated seconds\n");
    const std::string log = apptest::ReadFile(dir / "log.txt");
    EXPECT_NE(log.find("[info] RegionIdentifier: no probe or IP lookup address is set; using the system region"), std::string::npos)
        << log;
    if (std::string(locale) == "C") {
      EXPECT_NE(log.find("[info] RemoteConfig: no " + (dir / "remote-config.json").string() + "; the defaults hold"),
                std::string::npos)
          << log;
    } else {
      EXPECT_EQ(log.find("MediationManager: consent"), std::string::npos) << "the kit waits for the answer: " << log;
    }
    apptest::fs::remove_all(dir);
  }
}

}  // namespace
