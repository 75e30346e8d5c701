#pragma once
// The toolkit's designer list of sound clips, looked up by position or by name. (Not the
// chest room's sound player, which is a component of its own.)

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game::toolkit {

class SoundManager : public engine::Asset {
  ENGINE_ASSET(SoundManager)

 public:
  std::vector<std::shared_ptr<engine::AudioClip>> soundList;

  /// The clip at `index`; null when out of range.
  std::shared_ptr<engine::AudioClip> Get(int index) const;
  /// The first clip whose name contains `text`; null when none does.
  std::shared_ptr<engine::AudioClip> Find(std::string_view text) const;

  void Fields(engine::FieldVisitor& v) override { v.Field("soundList", soundList); }
};

}  // namespace game::toolkit
