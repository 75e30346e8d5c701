#pragma once
// Blinks a few objects faster and faster, then switches its own object off: 3 s after start
// (scaled) it blinks for about 4 s, each object of GFX on while sin(game time × speed) < 0,
// the speed easing from flickerSpeedStart to flickerSpeedEnd.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace game {

class Flicker : public engine::Component {
  ENGINE_COMPONENT(Flicker)
 public:
  float flickerSpeedStart = 15;  ///< radians of the blink wave per second at the start
  float flickerSpeedEnd = 35;    ///< … and at the end
  std::vector<engine::Ref<engine::Object>> GFX;

  /// The blink speed at progress t (0 … 1).
  float SpeedAt(float t) const;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("flickerSpeedStart", flickerSpeedStart);
    v.Field("flickerSpeedEnd", flickerSpeedEnd);
    v.Field("GFX", GFX);
  }
  void Start() override;

 private:
  engine::Routine Blink();
};

}  // namespace game
