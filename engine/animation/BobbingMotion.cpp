#include "engine/animation/BobbingMotion.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

void BobbingMotion::SetRestPoint(Vec3 p) {
  restPoint_ = p;
  hasRestPoint_ = true;
}

void BobbingMotion::OnEnable() {
  if (!hasRestPoint_) {
    restPoint_ = useLocalSpace ? GetTransform().LocalPosition() : GetTransform().Position();
    hasRestPoint_ = true;
  }
  // Each switch-on starts a swing at the rest point, so the object never jumps mid-swing.
  phase_ = 0;
}

void BobbingMotion::Update() {
  phase_ += Time().deltaTime;
  const double f = std::isfinite(frequency) ? frequency : 0.0;
  const float s = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * f * phase_));
  const Vec3 p = restPoint_ + amplitude * s;
  if (useLocalSpace) {
    GetTransform().SetLocalPosition(p);
  } else {
    GetTransform().SetPosition(p);
  }
}

}  // namespace engine
