#pragma once
// The kinds of turret a turret point can show, in the order of the point's models.

namespace game {

enum class TurretType : int { GunTurret = 0, LaserTurret = 1, BombTurret = 2, DoubleTurret = 3 };

}  // namespace game
