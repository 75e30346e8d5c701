/*
 * Looks up particle effects in a designer list, by index or by part of the object's name.
 */
#include "game/core/toolkit/ParticleManager.h"

#include <string>

#include "engine/Object.h"

namespace game::toolkit {

engine::ParticleSystem* ParticleManager::Get(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= particlesList.size()) return nullptr;
  return particlesList[static_cast<size_t>(index)].Get();
}

engine::ParticleSystem* ParticleManager::Find(std::string_view text) const {
  for (const auto& p : particlesList) {
    // Entries that are empty or destroyed are skipped before their name is read; the match is
    // case-sensitive.
    if (p && p->GetObject().Name().find(text) != std::string::npos) return p.Get();
  }
  return nullptr;
}

}  // namespace game::toolkit
