#pragma once
// A designer list of particle effects, looked up by position or by name.

#include <string_view>
#include <vector>

#include "engine/render/ParticleSystem.h"

namespace game::toolkit {

class ParticleManager : public engine::Asset {
  ENGINE_ASSET(ParticleManager)

 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particlesList;

  /// The effect at `index`; null when out of range or destroyed.
  engine::ParticleSystem* Get(int index) const;
  /// The first effect whose object's name contains `text`; null when none does.
  engine::ParticleSystem* Find(std::string_view text) const;

  void Fields(engine::FieldVisitor& v) override { v.Field("particlesList", particlesList); }
};

}  // namespace game::toolkit
