#pragma once
// One point of a level's path. Its flags say what happens when the player arrives; a point with
// none of the first five set is walked through. A key point's child 0 is its key prop; a turret
// point's child 0 holds one turret model per turret type, in order.

#include "engine/Component.h"

namespace game {

class PointControl : public engine::Component {
  ENGINE_COMPONENT(PointControl)
 public:
  bool isDoor = false;
  bool isStop = false;
  bool isWinScreen = false;
  bool isMachine = false;
  bool isBoss = false;
  bool isGoldenDrone = false;
  bool isTurret = false;
  bool isKey = false;
  bool isHostage = false;

#define POINT_FLAG(field, Prop) \
  bool Prop() const { return field; } \
  void Set##Prop(bool on) { field = on; }
  POINT_FLAG(isDoor, IsDoor)
  POINT_FLAG(isStop, IsStop)
  POINT_FLAG(isWinScreen, IsWinScreen)
  POINT_FLAG(isMachine, IsMachine)
  POINT_FLAG(isBoss, IsBoss)
  POINT_FLAG(isGoldenDrone, IsGoldenDrone)
  POINT_FLAG(isTurret, IsTurret)
  POINT_FLAG(isKey, IsKey)
  POINT_FLAG(isHostage, IsHostage)
#undef POINT_FLAG

  /// None of door, stop, win, machine or boss.
  bool IsWalkThrough() const { return !isDoor && !isStop && !isWinScreen && !isMachine && !isBoss; }

  void Fields(engine::FieldVisitor& v) override {
    v.Field("isDoor", isDoor);
    v.Field("isStop", isStop);
    v.Field("isWinScreen", isWinScreen);
    v.Field("isMachine", isMachine);
    v.Field("isBoss", isBoss);
    v.Field("isGoldenDrone", isGoldenDrone);
    v.Field("isTurret", isTurret);
    v.Field("isKey", isKey);
    v.Field("isHostage", isHostage);
  }
};

}  // namespace game
