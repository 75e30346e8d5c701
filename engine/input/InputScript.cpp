/*
 * Turns script text into a list of timed events, or into one error and no events. LoadInputScript
 * reads a file and hands its text to ParseInputScript, which goes line by line: Tokenize splits
 * the line, ParseLine fills an event from the tokens, and the event's time is checked against the
 * one before it. The helpers return messages without a position; ParseInputScript attaches the
 * line number and ErrorText prints it.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Quoting is remembered because ParseLine refuses a quoted "at" or action name, while an object
// path may be quoted to hold spaces.
struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into words and "quoted strings"; '#' outside quotes starts a comment.
// Returns false (with `error`) on an unterminated quote.
bool Tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    if (c == '"') {
      const size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) {
        error = "unterminated quote";
        return false;
      }
      // The text between the quotes is kept as it is, including blanks and '#'. There are no
      // escapes, so it cannot contain a quote; "" yields an empty token, which still counts as an
      // argument.
      out.push_back({std::string(line.substr(i + 1, close - i - 1)), true});
      i = close + 1;
      continue;
    }
    // A quote or '#' also ends a word, so ab"c d" becomes two tokens, ab and c d.
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != '#' && line[end] != '"') ++end;
    out.push_back({std::string(line.substr(i, end - i)), false});
    i = end;
  }
  return true;
}

// Shortest round-trip text, whatever the process locale.
std::string FormatNumber(double v) {
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, ptr) : std::string("?");
}

bool ParseNumber(const std::string& s, double& out) {
  const char* first = s.data();
  const char* last = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(first, last, out);
  // Requiring ptr == last rejects trailing text such as "2.5s". The finite test is needed because
  // from_chars accepts "inf" and "nan".
  return ec == std::errc() && ptr == last && std::isfinite(out);
}

struct ActionName {
  std::string_view name;
  InputScriptAction action;
};
constexpr ActionName kActions[] = {
    {"press", InputScriptAction::Press},          {"release", InputScriptAction::Release},
    {"move", InputScriptAction::Move},            {"tap", InputScriptAction::Tap},
    {"press-object", InputScriptAction::PressObject}, {"tap-object", InputScriptAction::TapObject},
    {"key", InputScriptAction::Key},              {"key-down", InputScriptAction::KeyDown},
    {"key-up", InputScriptAction::KeyUp},         {"quit", InputScriptAction::Quit},
};

// Parses one non-empty line's tokens into `e`; returns "" or the error message.
std::string ParseLine(const std::vector<Token>& t, InputScriptEvent& e) {
  // t[0] is read without a size check, so the caller must skip lines that have no tokens.
  if (t[0].quoted || t[0].text != "at") return "expected 'at <seconds> <action>', found '" + t[0].text + "'";
  if (t.size() < 2) return "missing time after 'at'";
  if (!ParseNumber(t[1].text, e.time) || e.time < 0) return "bad time '" + t[1].text + "' (seconds, 0 or more)";
  if (t.size() < 3) return "missing action after the time";
  const std::string& verb = t[2].text;
  bool known = false;
  for (const auto& a : kActions) {
    if (verb == a.name) {
      e.action = a.action;
      known = true;
    }
  }
  if (!known || t[2].quoted) return "unknown action '" + verb + "'";
  // The first three tokens are "at", the time and the action: "at 2.5 press 270 480" has five
  // tokens, so argc is 2 and the arguments start at t[3].
  const size_t argc = t.size() - 3;
  auto point = [&](bool optional) -> std::string {
    // Leaves hasPosition false, which marks a press or release at the pointer's current place.
    if (argc == 0 && optional) return "";
    if (argc != 2) return "'" + verb + "' takes " + (optional ? "no arguments or " : "") + "x and y in pixels";
    double x = 0, y = 0;
    if (!ParseNumber(t[3].text, x)) return "bad x '" + t[3].text + "'";
    if (!ParseNumber(t[4].text, y)) return "bad y '" + t[4].text + "'";
    e.position = {static_cast<float>(x), static_cast<float>(y)};
    e.hasPosition = true;
    return "";
  };
  switch (e.action) {
    case InputScriptAction::Press:
    case InputScriptAction::Release:
      return point(true);
    case InputScriptAction::Move:
    case InputScriptAction::Tap:
      return point(false);
    case InputScriptAction::PressObject:
    case InputScriptAction::TapObject:
      if (argc != 1) return "'" + verb + "' takes one object path, such as \"Robot/Hips\"";
      if (t[3].text.empty()) return "empty object path";
      e.objectPath = t[3].text;
      return "";
    case InputScriptAction::Key:
    case InputScriptAction::KeyDown:
    case InputScriptAction::KeyUp: {
      if (argc != 1) return "'" + verb + "' takes one key name, such as escape or v";
      auto k = KeyFromName(t[3].text);
      if (!k || *k == Key::None) return "unknown key '" + t[3].text + "'";
      e.key = *k;
      return "";
    }
    case InputScriptAction::Quit:
      if (argc != 0) return "'quit' takes no arguments";
      return "";
  }
  return "unknown action '" + verb + "'";
}

}  // namespace

std::string InputScriptResult::ErrorText() const {
  if (!error) return "";
  if (error->line <= 0) return error->message;
  return "line " + std::to_string(error->line) + ": " + error->message;
}

InputScriptResult ParseInputScript(std::string_view text) {
  InputScriptResult result;
  int lineNo = 0;
  double lastTime = 0;
  size_t pos = 0;
  // With <=, empty text and the part after a final newline each pass through as one blank line,
  // which is skipped. For "a\n", pos goes 0, 2, 3 and the loop ends.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    const std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNo;
    std::vector<Token> tokens;
    std::string message;
    if (!Tokenize(line, tokens, message)) {
      // Events parsed from earlier lines are discarded, so a caller never gets a partial script.
      result.events.clear();
      result.error = InputScriptError{lineNo, message};
      return result;
    }
    if (tokens.empty()) continue;
    InputScriptEvent e;
    e.line = lineNo;
    message = ParseLine(tokens, e);
    // Equal times are allowed and keep their script order. A line at 2.5 after one at 3 fails with
    // "time 2.5 is before the previous line's 3". An earlier message takes precedence over this
    // one.
    if (message.empty() && e.time < lastTime) {
      message = "time " + FormatNumber(e.time) + " is before the previous line's " + FormatNumber(lastTime);
    }
    if (!message.empty()) {
      result.events.clear();
      result.error = InputScriptError{lineNo, message};
      return result;
    }
    lastTime = e.time;
    result.events.push_back(std::move(e));
  }
  return result;
}

InputScriptResult LoadInputScript(const std::string& path) {
  // Binary mode may leave a '\r' at line ends, which Tokenize treats as a blank.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    InputScriptResult r;
    r.error = InputScriptError{0, "cannot read input script '" + path + "'"};
    return r;
  }
  std::ostringstream all;
  all << in.rdbuf();
  return ParseInputScript(all.str());
}

}  // namespace engine
