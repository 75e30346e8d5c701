/*
 * Runs one routine that waits, toggles the listed objects from a sine of game time whose speed
 * rises with progress, and finally switches off its own object.
 */
#include "game/levels/Flicker.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "game/arms/MathUtilities.h"

namespace game {

float Flicker::SpeedAt(float t) const {
  // The clamp keeps the speed between the start and end values.
  const float c = std::clamp(MathUtilities::Coserp(0, 1, t), 0.0f, 1.0f);
  return flickerSpeedStart + (flickerSpeedEnd - flickerSpeedStart) * c;
}

void Flicker::Start() { StartRoutine(Blink()); }

engine::Routine Flicker::Blink() {
  co_await engine::WaitSeconds(3.0f);
  for (float t = 0; t < 1;) {
    const float speed = SpeedAt(t);
    const bool on = std::sin(Time().time * speed) < 0;
    for (const auto& o : GFX) {
      if (o) o->SetActive(on);
    }
    // Progress grows by a quarter per scaled second, hence the four seconds of blinking.
    t += Time().deltaTime * 0.25f;
    co_await engine::NextFrame();
  }
  GetObject().SetActive(false);
}

}  // namespace game
