#pragma once
// Input scripts for headless runs: timed presses at screen points or on named objects, key
// presses and a quit. The format is documented in engine/input/README.md:
//
//   # a tap on the robot, then the back key
//   at 2.5 press 270 480
//   at 2.6 move 300 500
//   at 2.7 release
//   at 3.0 tap-object "Robot/Hips"
//   at 4 key escape
//
// Times are seconds of unscaled time since the engine started, and never go backwards.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/input/Key.h"

namespace engine {

enum class InputScriptAction {
  Press,        // the primary pointer goes down (at a point, or where it is)
  Release,      // the primary pointer goes up (at a point, or where it is)
  Move,         // the pointer moves to a point
  Tap,          // press, and release in the next frame
  PressObject,  // press on the screen point of a named object, through the main camera
  TapObject,    // tap on the screen point of a named object
  Key,          // a key goes down, and up in the next frame
  KeyDown,
  KeyUp,
  Quit,         // asks the run to end
};

struct InputScriptEvent {
  /// Unscaled seconds since the engine started.
  double time = 0;
  InputScriptAction action = InputScriptAction::Press;
  /// Screen pixels, bottom-left origin; for pointer actions when `hasPosition`.
  Vec2 position;
  bool hasPosition = false;
  /// For the object actions: a slash-separated path of object names ("Robot/Hips").
  std::string objectPath;
  engine::Key key = engine::Key::None;
  /// The line of the script it came from (1-based), for messages.
  int line = 0;
};

struct InputScriptError {
  /// 1-based; 0 when the file could not be read at all.
  int line = 0;
  std::string message;
};

struct InputScriptResult {
  std::vector<InputScriptEvent> events;
  /// Set when the script is malformed; `events` is then empty.
  std::optional<InputScriptError> error;
  bool Ok() const { return !error.has_value(); }
  /// "line 3: unknown action 'jump'", or "" when there is no error.
  std::string ErrorText() const;
};

/// Parses a whole script. The first malformed line stops it with an error naming that line.
InputScriptResult ParseInputScript(std::string_view text);
/// Reads and parses the file at `path`.
InputScriptResult LoadInputScript(const std::string& path);

}  // namespace engine
