#pragma once
// A 3-vector together with the space it is meant in: a speed that moves or turns an object
// along its own axes or the world's.

#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace game {

struct Vector3andSpace {
  engine::Vec3 value;
  /// Self: the object's own axes; World: the world's. Designer data: 0 Self, 1 World.
  engine::Space space = engine::Space::Self;

  void Fields(engine::FieldVisitor& v) {
    v.Field("value", value);
    v.Enum("space", space);
  }
};

}  // namespace game
