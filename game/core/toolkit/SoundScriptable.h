/*
 * Holds shared references to sound clips as a data asset and hands the list to the field visitor;
 * it has no lookup of its own.
 */
#pragma once
// A designer list of sound clips.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/toolkit/ScriptableManager.h"

namespace game::toolkit {

class SoundScriptable : public ScriptableManager {
  ENGINE_ASSET(SoundScriptable)

 public:
  std::vector<std::shared_ptr<engine::AudioClip>> audioClipsList;

  void Fields(engine::FieldVisitor& v) override { v.Field("audioClipsList", audioClipsList); }
};

}  // namespace game::toolkit
