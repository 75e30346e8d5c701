#pragma once
// The world map's confetti: bound in the map's data (an animation event), it switches every
// particle object on.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "game/core/Singleton.h"

namespace game {

class BossMapConfettiController : public Singleton<BossMapConfettiController>, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(BossMapConfettiController)
 public:
  std::vector<engine::Ref<engine::Object>> particle;

  void PlayConffettiParticles() {
    for (const auto& p : particle) {
      if (p) p->SetActive(true);
    }
  }
  bool OnAnimationEvent(const engine::AnimationEvent& e) override {
    if (e.functionName != "PlayConffettiParticles") return false;
    PlayConffettiParticles();
    return true;
  }
  void Fields(engine::FieldVisitor& v) override { v.Field("particle", particle); }
};

}  // namespace game
