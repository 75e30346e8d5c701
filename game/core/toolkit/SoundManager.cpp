/*
 * Picks sound clips from a designer list, by index or by part of the name.
 */
#include "game/core/toolkit/SoundManager.h"

#include <string>

namespace game::toolkit {

std::shared_ptr<engine::AudioClip> SoundManager::Get(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= soundList.size()) return nullptr;
  // A list entry that holds no clip comes back as null too.
  return soundList[static_cast<size_t>(index)];
}

std::shared_ptr<engine::AudioClip> SoundManager::Find(std::string_view text) const {
  for (const auto& clip : soundList) {
    if (clip && clip->Name().find(text) != std::string::npos) return clip;
  }
  return nullptr;
}

}  // namespace game::toolkit
