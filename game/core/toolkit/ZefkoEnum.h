#pragma once
// Small enumerations of the studio's toolkit.

namespace game::toolkit {

struct ZefkoEnum {
  /// Designer data stores the integer values.
  enum class AnimationType { Idle = 0, Running = 1 };

  /// True for Idle and Running (false only for a value outside the enumeration).
  static constexpr bool IsRunOrIdle(AnimationType type) {
    return type == AnimationType::Idle || type == AnimationType::Running;
  }
};

}  // namespace game::toolkit
