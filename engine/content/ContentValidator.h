#pragma once
// Checks a whole content folder: every scene and every resource is loaded without anything
// waking (scenes are built into a sandbox and thrown away), and every error is collected.
// Content tests register the game's types, then expect no errors.

#include <string>
#include <vector>

namespace engine {

class Engine;

class ContentValidator {
 public:
  /// Loads scenes/index.json, every scene it lists and every other scenes/*.json, and every
  /// Resources/**/*.json of `engine`'s content folder, with `engine`'s registry and
  /// resources. Returns one line per error; empty when the folder is clean.
  static std::vector<std::string> ValidateAll(Engine& engine);
};

}  // namespace engine
