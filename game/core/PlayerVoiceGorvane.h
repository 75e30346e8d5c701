#pragma once
// The voice player: one audio source (from the resource "AudioSourceGorvane") that speaks one
// line at a time, under the player record's sound switch and effect volume.

#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioSource.h"
#include "game/core/AudioClipsGorvane.h"

namespace game {

class ZefkoPrefabGorvane;
class GameDatasGorvane;

class PlayerVoiceGorvane : public engine::Component {
  ENGINE_COMPONENT(PlayerVoiceGorvane)
 public:
  std::vector<AudioClipsGorvane> AudioList;  ///< the voice lines
  engine::Ref<engine::AudioSource> _source;   ///< made in Awake
  float sfxVolume = 0.5f;                     ///< linear gain 0 … 1 over every line
  engine::Ref<ZefkoPrefabGorvane> _zefkoPrefab;

  /// Speaks the first line with this id, once. Nothing while the sound is off, while a line
  /// is still playing, or without a hub.
  void Speech(int id);
  void StopTalking();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  ZefkoPrefabGorvane* Hub();
  GameDatasGorvane* Record();

  bool isMissingRecordLogged_ = false;
};

}  // namespace game
