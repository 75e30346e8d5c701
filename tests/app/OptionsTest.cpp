/*
 * Checks the command line parser and the default data folder without starting the game.
 * ParseOptions reports trouble through its error text, so the tests read an empty error as success
 * and look at the options only after that.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Options.h"

namespace {

// One command line that must be refused; why is printed when it is accepted, to tell which row
// failed.
struct BadCase {
  std::vector<std::string> args;
  const char* why;
};

TEST(Options, RejectsMalformedCommandLines) {
  const BadCase cases[] = {
      {{"--no-such-option"}, "unknown option"},
      {{"--seconds"}, "missing value"},
      {{"--seconds", "abc"}, "not a number"},
      {{"--seconds", "-1"}, "negative"},
      {{"--seconds", "0"}, "zero"},
      {{"--seconds", "nan"}, "not finite"},
      {{"--frames", "1.5"}, "fractional frames"},
      {{"--frames", "0"}, "zero frames"},
      {{"--seed", "-3"}, "negative seed"},
      {{"--seconds", "2", "--frames", "3"}, "both limits"},
      {{"--data-dir", ""}, "empty folder"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(app::ParseOptions(c.args).error.empty()) << c.why;
  }
}

TEST(Options, ReadsEveryOption) {
  auto r = app::ParseOptions({"--headless", "--seconds", "2.5", "--data-dir", "/tmp/x", "--seed", "42", "--script", "s.txt",
                              "--screenshot", "a.png"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
  // Frames stays unset because seconds was given; a command line with both is refused in the test
  // above.
  EXPECT_FALSE(r.options.frames.has_value());
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_TRUE(r.options.seedGiven);
  EXPECT_EQ(r.options.scriptPath, "s.txt");
  EXPECT_EQ(r.options.screenshotPath, "a.png");
}

TEST(Options, DataFolderFollowsXdgRules) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied into a string because the setenv calls below may invalidate the pointer from getenv.
  // Afterwards oldXdg is only tested for null.
  std::string saved = oldXdg ? oldXdg : "";
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(app::DefaultDataDir(), "/data/home/boltyard");
  // A relative path does not count, so the folder has to come from HOME instead.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(app::DefaultDataDir(), "/home/p/.local/share/boltyard");
  // Tells unset from empty, so later tests in this process find the variable as it was.
  if (oldXdg) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
