#pragma once
// The interface's buttons a finger could press now: active, interactable, with their centre on
// the screen and not covered there by another control (the press would land on them).

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Engine;
namespace ui {
class Button;
}
}  // namespace engine

namespace autoplay {

struct ShownButton {
  engine::ui::Button* button = nullptr;
  std::string path;  ///< "ZefkoPrefabGorvane/GameUI/GameOver/Panel/Retry"
  engine::Vec2 at;   ///< screen pixels, bottom-left origin
};

/// The pressable buttons, sorted by path (the same screen lists them in the same order).
std::vector<ShownButton> ShownButtons(engine::Engine& engine);

/// `path` ends with `suffix` at a name boundary ("Panel/Retry" matches ".../GameOver/Panel/Retry").
bool PathEndsWith(const std::string& path, const std::string& suffix);

}  // namespace autoplay
