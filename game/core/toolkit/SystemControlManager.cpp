/*
 * Answers layout questions from a device model string and from the screen's proportions.
 */
#include "game/core/toolkit/SystemControlManager.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"

namespace game::toolkit {

bool SystemControlManager::IsIpad(std::string_view deviceModel) {
  return deviceModel.find("iPad") != std::string_view::npos;
}

bool SystemControlManager::AboveIphone8(engine::Engine& engine) {
  const engine::Screen& screen = engine.Service<engine::Screen>();
  const float ratio = static_cast<float>(screen.Height()) / static_cast<float>(screen.Width());
  // 1920 × 1080 gives about 1.78, so false; 2436 × 1125 (2.17) and 2048 × 1536 (1.33) both give
  // true.
  return !(ratio > 1.7f && ratio < 1.8f);
}

}  // namespace game::toolkit
