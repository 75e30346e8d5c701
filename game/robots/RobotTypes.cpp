/*
 * Turns a robot's kind, colour and boss type into a template path, with MaxColorOf bounding only
 * the random draw.
 */
#include "game/robots/RobotTypes.h"

#include "engine/Random.h"

namespace game {

const char* RobotColorName(RobotColor color) {
  switch (color) {
    case RobotColor::Orange: return "Orange";
    case RobotColor::Purple: return "Purple";
    case RobotColor::Yellow: return "Yellow";
    case RobotColor::Blue: return "Blue";
    case RobotColor::Green: return "Green";
    case RobotColor::Red: return "Red";
    case RobotColor::Random: return "Random";
  }
  // Reached only by a value cast from outside the enum, as every named colour returns above.
  return "";
}

int MaxColorOf(RobotType type) {
  switch (type) {
    case RobotType::Type1_Normal: return 5;
    case RobotType::Type2_Cube: return 2;
    case RobotType::Type3_Cylinder:
    case RobotType::Wheeler:
    case RobotType::Drone: return 3;
    case RobotType::Boss: return 2;
    case RobotType::GoldenBoss: return -1;
  }
  return -1;
}

std::string RobotResourcePath(RobotType type, RobotColor color, BossType boss, engine::Random& rng) {
  // Handled before the range check, since its -1 would otherwise end in the empty path; it also
  // uses no random draw.
  if (type == RobotType::GoldenBoss) return "Robots/GoldenBoss";
  const int top = MaxColorOf(type);
  if (top < 0) return "";
  // Range excludes its upper bound, hence the + 1: for a cube, top is 2, so 0, 1 or 2 comes out,
  // and 2 gives "Robots/RobotCube_Yellow".
  if (color == RobotColor::Random) color = static_cast<RobotColor>(rng.Range(0, top + 1));
  const std::string name = RobotColorName(color);
  switch (type) {
    case RobotType::Type1_Normal: return "Robots/RobotNormal_" + name;
    case RobotType::Type2_Cube: return "Robots/RobotCube_" + name;
    case RobotType::Type3_Cylinder: return "Robots/RobotCylinder_" + name;
    case RobotType::Wheeler: return "Robots/RobotWheeler_" + name;
    case RobotType::Drone: return "Robots/Drone_" + name;
    case RobotType::Boss: return "Robots/Boss_Type" + std::to_string(static_cast<int>(boss)) + "_" + name;
    case RobotType::GoldenBoss: break;
  }
  return "";
}

}  // namespace game
