#pragma once
// One entry of the music player's list: a name for designers and the music it plays.

#include <string>

#include "engine/Fields.h"
#include "game/core/MusicClassGorvane.h"

namespace game {

struct StageMusicGorvane {
  std::string name;
  MusicClassGorvane music;

  void Fields(engine::FieldVisitor& v) {
    v.Field("name", name);
    v.Field("music", music);
  }
};

}  // namespace game
