#include "engine/tween/TweenManager.h"

namespace engine {
void TweenManager::AdvanceFrame(float, float) {}
void TweenManager::AdvanceFixed(float) {}
void TweenManager::KillOwner(const Tracked*) {}
}  // namespace engine
