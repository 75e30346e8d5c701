#pragma once
// The chest room's sound player: five named sounds played once over one audio source, each
// at most `maxSimultaneousSounds` times at once. A play holds its slot for 0.7 × the clip's
// length of scaled time. Sounds follow the player record's sound switch and effect volume
// when a hub object is in the scene.

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/audio/AudioSource.h"

namespace game {

class SoundManager : public engine::Component {
  ENGINE_COMPONENT(SoundManager)
 public:
  /// One named sound and how many of its plays are holding a slot now.
  struct Sound {
    std::shared_ptr<engine::AudioClip> clip;
    int simultaneousPlayCount = 0;

    void Fields(engine::FieldVisitor& v) {
      v.Field("clip", clip);
      v.Field("simultaneousPlayCount", simultaneousPlayCount);
    }
  };

  int maxSimultaneousSounds = 7;  ///< plays of one sound at once
  Sound OpenChestRoom;
  Sound OpenChest;
  Sound AddKey;
  Sound chestLocked;
  Sound KeyCollect;
  engine::Ref<engine::AudioSource> audioSource;  ///< the source on this object, taken in Start

  /// The engine's chest-room sound player: the first one created while none lived, or null.
  static SoundManager* Instance(engine::Engine& engine);
  /// Raised by nothing; kept for listeners that subscribe to it.
  static engine::Event& MuteStatusChanged(engine::Engine& engine);
  static engine::Event& MusicStatusChanged(engine::Engine& engine);

  /// Plays `sound` once unless it already plays `maxSimultaneousSounds` times. `sound` must
  /// outlive this component: pass one of its five sounds.
  void PlaySound(Sound& sound);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

 private:
  engine::Routine HoldSlot(Sound* sound);
};

}  // namespace game
