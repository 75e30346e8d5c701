#pragma once
// The robots' faces, drawn by the game: small pixel images of a calm, struck, held and hurt
// face. The registry's face list holds texture assets by face index (4 calm, 5 struck,
// 6 held, 7 hurt; the entries before 4 are spare calm faces); one without pixels gets its
// face drawn on first use, in its own flat colour as the background.

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace game {

enum class RobotFace : int { Calm = 4, Struck = 5, Held = 6, Hurt = 7 };

/// Draws face `index` (a RobotFace value; others draw calm) into `texture` (32 × 32).
void DrawRobotFace(engine::Texture& texture, int index);
/// Draws every entry of the list that has no pixels yet.
void EnsureRobotFaces(const std::vector<std::shared_ptr<engine::Texture>>& list);

}  // namespace game
