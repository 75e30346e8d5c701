#pragma once
// The stage-music player: one looping audio source (from the resource "AudioSourceGorvane")
// playing an entry of `stageMusics`, under the player record's `music` switch and
// `musicVolume`. Ending the music lets it fade out exponentially instead of cutting it.

#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioSource.h"
#include "game/core/StageMusicGorvane.h"

namespace game {

class ZefkoPrefabGorvane;
class GameDatasGorvane;

class GiveMeTheMusicGorvane : public engine::Component {
  ENGINE_COMPONENT(GiveMeTheMusicGorvane)
 public:
  std::vector<StageMusicGorvane> stageMusics;  ///< 0: the stage music every level starts with
  engine::Ref<engine::AudioSource> audioSource;  ///< made in Awake
  bool musicEnd = false;          ///< fading out
  engine::Ref<ZefkoPrefabGorvane> _zefkoPrefab;
  float currentVolume = 0;        ///< entry volume × record music volume of the last PlayMusic
  int stageMusicIndGlobal = 0;    ///< the entry playing (or last played)

  /// Plays entry `stageMusicInd` from its beginning, unless it is already playing and not
  /// fading (then nothing changes). An index outside `stageMusics` is refused (logged).
  void PlayMusic(int stageMusicInd);
  /// Lets the music fade out.
  void EndMusic() { musicEnd = true; }

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  ZefkoPrefabGorvane* Hub();
  GameDatasGorvane* Record();
  const MusicClassGorvane* Current() const;

  bool isMissingRecordLogged_ = false;
};

}  // namespace game
