/*
 * Turns the argument list into an Options value in one pass and works out the fallback data
 * folder. A non-empty error in the result marks failure, and options read before it stay filled
 * in, so callers check the error first. The parser leaves dataDir empty when the flag is absent,
 * and Run then asks DefaultDataDir for the folder.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  auto r = std::from_chars(b, e, out);
  // The whole text must be used up: "12x" stops at the x and fails, though out already holds 12.
  // Empty text, a leading space or a leading plus fails too.
  return r.ec == std::errc() && r.ptr == e;
}

}  // namespace

const char* Usage() {
  return "usage: boltyard [--headless] [--seconds S | --frames N] [--data-dir DIR] [--seed N]\n"
         "                [--script FILE] [--screenshot FILE]\n"
         "  --headless         run without a window (also the default when there is no display)\n"
         "  --seconds S        stop after S simulated seconds (S > 0)\n"
         "  --frames N         stop after N frames (N > 0)\n"
         "  --data-dir DIR     where preferences, the saved record and log.txt live\n"
         "                     (default: $XDG_DATA_HOME/boltyard or ~/.local/share/boltyard)\n"
         "  --seed N           seed of the random source (default: a fixed seed)\n"
         "  --script FILE      headless input script (timed presses, moves, releases, keys)\n"
         "  --screenshot FILE  save the last frame as a PNG\n"
         "  --help             show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  auto need = [&](size_t& i, const std::string& flag, std::string& value) {
    if (i + 1 >= args.size()) {
      r.error = flag + " needs a value";
      return false;
    }
    // Advancing i here keeps the loop from reading the value as a flag. The next argument is taken
    // whatever it looks like, even "--headless".
    value = args[++i];
    return true;
  };
  // Stops at the first error, so that is the one reported. A repeated flag overwrites its earlier
  // value.
  for (size_t i = 0; i < args.size() && r.error.empty(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--seconds") {
      if (!need(i, a, v)) break;
      double s = 0;
      // from_chars accepts "inf" and "nan" for a double, and nan would pass the s <= 0 test, hence
      // isfinite.
      if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0) {
        r.error = "--seconds needs a positive number, got '" + v + "'";
      } else {
        o.seconds = s;
      }
    } else if (a == "--frames") {
      if (!need(i, a, v)) break;
      int64_t n = 0;
      if (!ParseNumber(v, n) || n <= 0) {
        r.error = "--frames needs a positive whole number, got '" + v + "'";
      } else {
        o.frames = n;
      }
    } else if (a == "--data-dir") {
      if (!need(i, a, v)) break;
      if (v.empty()) {
        r.error = "--data-dir needs a folder";
      } else {
        o.dataDir = v;
      }
    } else if (a == "--seed") {
      if (!need(i, a, v)) break;
      if (!ParseNumber(v, o.seed)) {
        r.error = "--seed needs a whole number, got '" + v + "'";
      } else {
        // Tells an explicit --seed 0 from no seed at all, for which Run uses 1.
        o.seedGiven = true;
      }
    } else if (a == "--script") {
      if (!need(i, a, v)) break;
      o.scriptPath = v;
    } else if (a == "--screenshot") {
      if (!need(i, a, v)) break;
      o.screenshotPath = v;
    } else {
      r.error = "unknown option '" + a + "'";
    }
  }
  // Checked after the loop so that the order of the two flags does not matter.
  if (r.error.empty() && o.seconds && o.frames) r.error = "--seconds and --frames exclude each other";
  return r;
}

std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules ignore relative paths in the variable.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/boltyard";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/boltyard";
  return "boltyard-data";
}

}  // namespace app
