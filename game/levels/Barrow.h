#pragma once
// A level prop the path talks to: a key waiting at a point, a chest at the end of the road, or
// the golden drone sitting on the hand machine. This holds what the path calls today; the
// props' own behaviour arrives with them.

#include "engine/Component.h"

namespace game {

class Barrow : public engine::Component {
  ENGINE_COMPONENT(Barrow)
 public:
  /// `barrowType` of the golden drone parked on the hand machine.
  static constexpr int GoldDroneMachine = 7;

  int barrowType = 0;  ///< designer-set: which kind of prop this is

  /// The player walked past the key: it flies to the key counter.
  void CollectKey();
  /// The bolt chest at the end of the road opens.
  void BoltChestOpening();
  /// The machine's golden drone was tapped outside the machine screen.
  void GoldenDroneMachineClickOutSide();

  void Fields(engine::FieldVisitor& v) override { v.Field("barrowType", barrowType); }
};

}  // namespace game
