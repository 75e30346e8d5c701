#pragma once
// A level prop the path talks to: a key waiting at a point, a chest at the end of the road, or
// the golden drone sitting on the hand machine. This holds what the path calls today; the
// props' own behaviour arrives with them.

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

class Barrow : public engine::Component {
  ENGINE_COMPONENT(Barrow)
 public:
  /// `barrowType` of the golden drone parked on the hand machine.
  static constexpr int GoldDroneMachine = 7;

  /// `barrowType` of a prop the arms aim at where the ray hit it, not at its pivot.
  static constexpr int Temp = 9;
  /// `barrowType` of the golden drone flying in the level.
  static constexpr int GoldDrone = 7;

  int barrowType = 0;  ///< designer-set: which kind of prop this is
  /// Designer-set: the point the arms aim at (keep the prop's colliders off this object).
  engine::Ref<engine::Object> pivotPoint;

  /// A hand struck the prop; `isLeftArm`: the left arm's.
  void HitObject(bool isLeftArm);
  /// An arm picked the golden drone.
  void GoldenDroneTrigger();

  /// The player walked past the key: it flies to the key counter.
  void CollectKey();
  /// The bolt chest at the end of the road opens.
  void BoltChestOpening();
  /// The machine's golden drone was tapped outside the machine screen.
  void GoldenDroneMachineClickOutSide();

  void Fields(engine::FieldVisitor& v) override { 
    v.Field("barrowType", barrowType);
    v.Field("pivotPoint", pivotPoint);
  }
};

}  // namespace game
