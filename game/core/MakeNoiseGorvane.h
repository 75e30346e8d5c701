#pragma once
// The level's sound-effect player: plays effects by numeric id from a small pool of audio
// sources made from the resource "AudioSourceGorvane", each tagged with the id it plays.
// It obeys the player record's `soundOn` and `soundFXVolume` through the hub object, which
// must be reachable when an effect plays (an ancestor, or any live hub in the scene).

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioSource.h"
#include "game/core/AudioClipsGorvane.h"
#include "game/core/AudioTagGorvane.h"

namespace game {

class ZefkoPrefabGorvane;
class GameDatasGorvane;

class MakeNoiseGorvane : public engine::Component {
  ENGINE_COMPONENT(MakeNoiseGorvane)
 public:
  std::vector<engine::Ref<engine::AudioSource>> _sources;  ///< the pool, made in Awake
  std::vector<engine::Ref<AudioTagGorvane>> _audiotagss;   ///< one tag per pool source
  int _sourceCount = 10;            ///< pool size, read once in Awake
  std::vector<AudioClipsGorvane> AudioList;  ///< the effect table
  float sfxVolume = 1;              ///< linear gain 0 … 1 over every effect
  engine::Ref<ZefkoPrefabGorvane> _zefkoPrefab;  ///< the hub object

  /// Plays every entry of `AudioList` with this id, in table order. Nothing for id 0, while
  /// the record's sound is off, or without a hub.
  void PlaySFX(int id);
  /// As PlaySFX, at `pitch` instead of the entries' own (still halved in slow motion).
  void PlaySFXPitchOverride(int id, float pitch);
  /// Stops the pool sources tagged with `id`.
  void StopSound(int id);
  /// Stops every pool source.
  void StopAllSounds();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  void Play(int id, std::optional<float> pitchOverride);
  /// Pool index for an effect `id`; -1 when the pool is empty.
  int ChooseSource(int id);
  ZefkoPrefabGorvane* Hub();
  /// The player record through the hub; null (logged once) when there is none.
  GameDatasGorvane* Record();

  bool isMissingRecordLogged_ = false;
};

}  // namespace game
