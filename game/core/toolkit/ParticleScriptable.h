#pragma once
// A designer list of particle effects (prefab templates' particle systems).

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/core/toolkit/ScriptableManager.h"

namespace game::toolkit {

class ParticleScriptable : public ScriptableManager {
  ENGINE_ASSET(ParticleScriptable)

 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particlesList;

  void Fields(engine::FieldVisitor& v) override { v.Field("particlesList", particlesList); }
};

}  // namespace game::toolkit
