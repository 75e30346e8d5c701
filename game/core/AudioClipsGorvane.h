#pragma once
// One entry of a sound table: an id, how loud and how high it plays, and the clips it may
// play (one is chosen per play, never the same one twice in a row).

#include <memory>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/Random.h"
#include "engine/audio/AudioClip.h"

namespace game {

struct AudioClipsGorvane {
  std::string name;
  int id = 0;           ///< 0 means no sound
  float volume = 1;     ///< linear gain 0 … 1, before the player's and the record's volumes
  float pitch = 1;      ///< playback rate; below 0.1 plays at 1
  bool loop = false;
  int lastPlayed = 0;   ///< index into `clip` of the clip played last
  std::vector<std::shared_ptr<engine::AudioClip>> clip;

  void Fields(engine::FieldVisitor& v) {
    v.Field("name", name);
    v.Field("id", id);
    v.Field("volume", volume);
    v.Field("pitch", pitch);
    v.Field("loop", loop);
    v.Field("lastPlayed", lastPlayed);
    v.Field("clip", clip);
  }

  /// The clip to play next: with several clips a uniform draw among those other than
  /// `lastPlayed`, which then records the choice; with one clip, that clip. Null when the
  /// entry has no clip at all.
  std::shared_ptr<engine::AudioClip> ChooseClip(engine::Random& rng) {
    const int n = static_cast<int>(clip.size());
    if (n == 0) return nullptr;
    if (n == 1) return clip[0];
    int i;
    if (lastPlayed >= 0 && lastPlayed < n) {
      // Drawing among the n − 1 others is the same distribution as redrawing until the index
      // differs, without an unbounded loop.
      i = rng.Range(0, n - 1);
      if (i >= lastPlayed) ++i;
    } else {
      i = rng.Range(0, n);
    }
    lastPlayed = i;
    return clip[static_cast<size_t>(i)];
  }
};

}  // namespace game
