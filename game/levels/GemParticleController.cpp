/*
 * Flies a gem from where it was switched on to a target that may move, then pulses the target and
 * reports the reward. OnEnable sets up each flight, Update advances it and Arrive ends it.
 */
#include "game/levels/GemParticleController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/meta/ChestManager.h"

namespace game {

// Resets the whole flight, so a gem can be reused; it must be at its starting place before it is
// switched on.
void GemParticleController::OnEnable() {
  startPos = GetTransform().Position();
  time = 0;
  x = Rng().Range(-3.0f, 3.0f);
}

void GemParticleController::Update() {
  // Without a target the clock stands still too, so the flight waits.
  if (!targetTransform) return;
  time += Time().deltaTime;
  const float t = time * kSpeed;
  const engine::Vec3 target = targetTransform->GetTransform().Position();
  pos = engine::Vec3::Lerp(startPos, target, std::clamp(t, 0.0f, 1.0f));
  pos.x += moveCurveX.Evaluate(t) * x;
  GetTransform().SetPosition(pos);
  const float dx = pos.x - target.x, dy = pos.y - target.y;
  // Squared distances avoid a square root. The fallback lands the gem about 1.04 s after switch-on
  // (1.25 / 1.2).
  if (dx * dx + dy * dy < kArriveDistance * kArriveDistance || t >= kLatestArrival) Arrive();
}

void GemParticleController::Arrive() {
  engine::Transform& target = targetTransform->GetTransform();
  engine::TweenManager& tweens = GetEngine().Tweens();
  // The pulse belongs to the target, not to the gem, which is switched off just below.
  engine::Sequence pulse = tweens.CreateSequence(targetTransform.Get());
  pulse.Append(tweens.Scale(target, 1.1f, 0.05f)).Append(tweens.Scale(target, 1.0f, 0.05f));
  GetObject().SetActive(false);
  if (chestManager) {
    chestManager->UpdateCoinOnCompleteAnimate(this, rewardPrice);
  } else {
    Log().Warning("GemParticleController: a gem landed with no chest room to book it");
  }
}

}  // namespace game
