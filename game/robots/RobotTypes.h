#pragma once
// The robot kinds a spawn point chooses from, the body parts robots are built of, and the
// resource path of each robot template.

#include <string>

namespace engine {
class Random;
}

namespace game {

enum class RobotType : int { Type1_Normal = 0, Type2_Cube = 1, Type3_Cylinder = 2, Wheeler = 3, Drone = 4, Boss = 5, GoldenBoss = 6 };
/// Its name is the suffix of the template's resource path.
enum class RobotColor : int { Orange = 0, Purple = 1, Yellow = 2, Blue = 3, Green = 4, Red = 5, Random = 6 };
/// Written as its number in a boss template's resource path.
enum class BossType : int { Type1 = 0, Type2 = 1, Type3 = 2 };
/// Its value is the index of the helmet child under the head's body part.
enum class HelmetType : int { CartoonBox = 0, Samuray = 1, Tac = 2, Glass = 3, Gladyator = 4, Viking = 5, Party = 6, Baret = 7, Korsan = 8 };
/// A body part. Its value indexes a robot's piece meshes and skinned parts, and is the arms'
/// hit-piece index. A name ending in Up is the upper part of a limb.
enum class PieceProperty : int {
  LeftLeg = 0,
  LeftLegUp = 1,
  RightLeg = 2,
  RightLegUp = 3,
  LeftArm = 4,
  LeftArmUp = 5,
  Head = 6,
  RightArm = 7,
  RightArmUp = 8,
  Hips = 9,
};
inline constexpr int kPieceCount = 10;
inline constexpr int kHelmetCount = 9;

/// "Orange" … "Red"; "Random" for Random; "" for a value out of range.
const char* RobotColorName(RobotColor color);

/// The last colour a kind may take (Random draws 0 … this, inclusive); -1 for the golden boss.
int MaxColorOf(RobotType type);

/// The template path of a robot: "Robots/RobotNormal_Green", "Robots/Boss_Type2_Yellow",
/// "Robots/GoldenBoss". A Random colour is drawn from `rng` in the kind's range; a colour
/// past the range is kept as asked (the missing template is then reported by the spawner).
/// Empty for a kind out of range.
std::string RobotResourcePath(RobotType type, RobotColor color, BossType boss, engine::Random& rng);

}  // namespace game
