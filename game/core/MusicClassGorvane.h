#pragma once
// A music clip and the volume it plays at.

#include <memory>

#include "engine/Fields.h"
#include "engine/audio/AudioClip.h"

namespace game {

struct MusicClassGorvane {
  std::shared_ptr<engine::AudioClip> clip;
  float volume = 1;  ///< linear gain 0 … 1, before the record's music volume

  void Fields(engine::FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("volume", volume);
  }
};

}  // namespace game
