#pragma once
// Fixed names the studio's toolkit and scenes share.

#include <filesystem>
#include <string>

namespace game::toolkit {

struct ZefkoStatics {
  static constexpr const char* ACTIVE_LEVEL = "Level";
  static constexpr const char* GAME_SCENE = "GameScene";
  static constexpr const char* LEVELS = "Levels";
  static constexpr const char* LEVELSTABIL = "Level";
  /// "Levels" and "Level" joined by the platform's path separator ("Levels/Level" here); a
  /// level number appended gives a resource path.
  static inline const std::string LEVELS_PATH =
      std::string(LEVELS) + static_cast<char>(std::filesystem::path::preferred_separator) + LEVELSTABIL;
};

}  // namespace game::toolkit
