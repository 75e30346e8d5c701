// The input script parser: a valid script with every action, and each kind of malformed
// line reported with its line number.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/input/InputScript.h"

namespace {

using engine::InputScriptAction;

// Feeds script text to the parser and checks the events or the single error that come back. A good
// script gives one event per command line, in order, with comments and blank lines skipped but
// still counted in the line numbers. The bad scripts run as a parameterised table, one test per
// row. The last two tests go through a file, where the reader can fail before there is any line to
// name.
TEST(InputScript, ParsesEveryAction) {
  const auto r = engine::ParseInputScript(
      "# demo\n"
      "\n"
      "at 2.5 press 270 480   # finger down\n"
      "at 2.6 move 300 500\n"
      "at 2.7 release\n"
      "at 2.7 release 10 20\n"
      "at 3 tap 1 2\n"
      "at 3.0 press-object \"Robot/Hips # not a comment\"\n"
      "at 3.1 tap-object Door\r\n"
      "at 4 key escape\n"
      "at 4.5 key-down V\n"
      "at 4.6 key-up left-shift\n"
      "at 60 quit");
  ASSERT_TRUE(r.Ok()) << r.ErrorText();
  // Thirteen lines, less the comment and the blank one.
  ASSERT_EQ(r.events.size(), 11u);
  EXPECT_EQ(r.events[0].action, InputScriptAction::Press);
  EXPECT_DOUBLE_EQ(r.events[0].time, 2.5);
  EXPECT_TRUE(r.events[0].hasPosition);
  EXPECT_EQ(r.events[0].position, (engine::Vec2{270, 480}));
  EXPECT_EQ(r.events[0].line, 3);
  EXPECT_EQ(r.events[2].action, InputScriptAction::Release);
  // A release may leave out its position. The flag tells that from a release at a given point, as
  // in the next event, which also shares its time of 2.7.
  EXPECT_FALSE(r.events[2].hasPosition);
  EXPECT_TRUE(r.events[3].hasPosition);
  EXPECT_EQ(r.events[4].action, InputScriptAction::Tap);
  EXPECT_EQ(r.events[5].action, InputScriptAction::PressObject);
  // Inside quotes a # belongs to the path and does not start a comment.
  EXPECT_EQ(r.events[5].objectPath, "Robot/Hips # not a comment");
  // This line ends in a carriage return and a newline, and the return must not end up in the path.
  EXPECT_EQ(r.events[6].objectPath, "Door");
  EXPECT_EQ(r.events[7].key, engine::Key::Escape);
  EXPECT_EQ(r.events[8].key, engine::Key::V);
  EXPECT_EQ(r.events[9].key, engine::Key::LeftShift);
  EXPECT_EQ(r.events[10].action, InputScriptAction::Quit);
}

// One row of the table: the label becomes part of the test's name, and mentions is text that the
// error message must contain.
struct BadLine {
  const char* label;
  const char* script;
  int line;
  const char* mentions;
};

// GoogleTest finds this by argument-dependent lookup and prints the script when a row fails,
// instead of the raw bytes of the struct.
void PrintTo(const BadLine& b, std::ostream* os) { *os << '"' << b.script << '"'; }

class InputScriptError : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptError, NamesTheLineAndTheProblem) {
  const auto r = engine::ParseInputScript(GetParam().script);
  ASSERT_FALSE(r.Ok()) << GetParam().script;
  // An error leaves no events at all, not even those of the valid lines before it. TimeGoingBack,
  // for one, has a good first line.
  EXPECT_TRUE(r.events.empty());
  EXPECT_EQ(r.error->line, GetParam().line) << r.ErrorText();
  EXPECT_NE(r.ErrorText().find(GetParam().mentions), std::string::npos) << r.ErrorText();
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test.
  EXPECT_EQ(r.ErrorText().rfind("line " + std::to_string(GetParam().line) + ":", 0), 0u) << r.ErrorText();
}

// The lambda at the end builds the test names from the labels, so a label must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InputScriptError,
    ::testing::Values(BadLine{"NoAtWord", "press 1 2", 1, "expected 'at"},
                      BadLine{"MissingTimeOnLineTwo", "# ok\nat", 2, "missing time"},
                      BadLine{"WordForTime", "at soon press 1 2", 1, "bad time 'soon'"},
                      BadLine{"NegativeTime", "at -1 press 1 2", 1, "bad time"},
                      BadLine{"NotANumberTime", "at nan press 1 2", 1, "bad time"},
                      BadLine{"MissingAction", "at 1", 1, "missing action"},
                      BadLine{"UnknownAction", "at 1 jump", 1, "unknown action 'jump'"},
                      BadLine{"PressWithOneCoordinate", "at 1 press 1", 1, "x and y"},
                      BadLine{"PressWithThreeCoordinates", "at 1 press 1 2 3", 1, "x and y"},
                      BadLine{"MoveWithoutCoordinates", "at 1 move", 1, "x and y"},
                      BadLine{"WordForY", "at 1 tap 1 two", 1, "bad y 'two'"},
                      BadLine{"PressObjectWithoutPath", "at 1 press-object", 1, "object path"},
                      BadLine{"EmptyObjectPath", "at 1 press-object \"\"", 1, "empty object path"},
                      BadLine{"UnterminatedQuote", "at 1 tap-object \"Robot/Hips", 1, "unterminated quote"},
                      BadLine{"UnknownKey", "at 1 key escp", 1, "unknown key 'escp'"},
                      BadLine{"KeyWithoutName", "at 1 key", 1, "key name"},
                      BadLine{"QuitWithArgument", "at 1 quit now", 1, "no arguments"},
                      BadLine{"TimeGoingBack", "at 4 key v\nat 3 key b", 2, "before the previous line's 4"}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(InputScript, MissingFileIsAnErrorWithoutALine) {
  const auto r = engine::LoadInputScript("/nonexistent/dir/script.txt");
  ASSERT_FALSE(r.Ok());
  EXPECT_EQ(r.error->line, 0);
  EXPECT_NE(r.ErrorText().find("cannot read"), std::string::npos);
}

TEST(InputScript, LoadsAFile) {
  const std::string path = ::testing::TempDir() + "/boltyard_input_script.txt";
  {
    // The inner block closes the stream, and so flushes it, before the file is read.
    std::ofstream out(path);
    out << "at 1 tap 10 10\nat 2 key escape\n";
  }
  const auto r = engine::LoadInputScript(path);
  // Removed before the assertions, so a failing test leaves no file behind.
  std::remove(path.c_str());
  ASSERT_TRUE(r.Ok()) << r.ErrorText();
  EXPECT_EQ(r.events.size(), 2u);
}

}  // namespace
