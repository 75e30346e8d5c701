// The browser opener: which addresses it opens, and what a headless run or a missing opener does.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/os/UrlOpener.h"

namespace {

using engine::UrlOpener;

// Checks the address filter alone, through a static call that needs no engine, and then the whole
// opening path. The second test changes one service step by step, from logging only, through a
// refusal, to a launch that fails, so its order matters.
TEST(UrlOpener, OpensOnlyWebAddressesWithAHost) {
  struct Row {
    const char* url;
    bool opens;
  };
  const Row rows[] = {
      {"https://example.org/store?id=1", true},
      {"HTTP://Example.org", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {"--help", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {"", false},
  };
  for (const Row& r : rows) EXPECT_EQ(UrlOpener::IsOpenableAddress(r.url), r.opens) << r.url;
}

TEST(UrlOpener, HeadlessLogsInsteadAndARefusalOrAMissingOpenerIsAWarning) {
  engine::Engine e;  // headless
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  e.Log().SetCapture(true);
  auto& urls = e.Service<UrlOpener>();
  // With a program name that is not expected to exist, the launch attempted further down fails and
  // no browser starts.
  urls.SetOpenerProgram("boltyard-no-such-opener");
  EXPECT_TRUE(urls.Open("https://example.org/"));
  EXPECT_TRUE(e.Log().Contains("would open https://example.org/"));
  EXPECT_FALSE(urls.Open("file:///etc/passwd"));
  EXPECT_TRUE(e.Log().Contains("refused"));
  urls.SetOpensWhenHeadless(true);
  EXPECT_FALSE(urls.Open("https://example.org/"));
  EXPECT_TRUE(e.Log().Contains("cannot start boltyard-no-such-opener"));
  // The failed launch leaves nothing counted as running.
  EXPECT_EQ(urls.RunningOpeners(), 0);
}

}  // namespace
