#pragma once
// Where the aiming finger presses: the body of the nearest living robot, as the level's camera
// shows it; at a closed door, the door's button.

#include <optional>

#include "engine/Math.h"

namespace engine {
class Engine;
}
namespace game {
class TurretController;
}

namespace autoplay {

/// The screen point (pixels, bottom-left origin) of the button of the closed door at the player's
/// point, else of the hips of the living robot nearest to the main camera that is in front of it
/// and on the screen; empty when there is neither.
std::optional<engine::Vec2> AimPoint(engine::Engine& engine);

/// The world point of the hips of the living robot nearest to the main camera that is on the
/// screen; empty when there is none.
std::optional<engine::Vec3> NearestRobotBody(engine::Engine& engine);

/// The screen point a finger held down on `turret`'s aim moves to so that the barrel points at
/// `target`: the turret turns by how far the finger has moved since it went down (its yaw and
/// pitch per unit across and up, on the turret's own camera). Empty without the turret's barrel,
/// base or camera.
std::optional<engine::Vec2> TurretFingerFor(const game::TurretController& turret, engine::Vec3 target);

}  // namespace autoplay
