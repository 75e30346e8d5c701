/*
 * Creates one looping audio source, starts the chosen stage entry on it and recomputes the volume
 * each frame from the entry and the player record. `PlayMusic` picks the entry and clears the fade
 * flag; `Update` then either follows the record's volume or, once the flag is set, lets the sound
 * decay. The hub object is looked up lazily and supplies both the record and the slow-motion flag.
 */
#include "game/core/GiveMeTheMusicGorvane.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "game/core/ZefkoPrefabGorvane.h"

namespace game {

namespace {
/// Share of the remaining volume the fade takes away per second of frame time.
constexpr float kFadeRate = 0.35f;
constexpr float kSlowMotionPitch = 0.5f;
}  // namespace

void GiveMeTheMusicGorvane::Fields(engine::FieldVisitor& v) { v.Field("stageMusics", stageMusics); }

void GiveMeTheMusicGorvane::Awake() {
  _zefkoPrefab = Hub();
  auto& resources = GetEngine().Service<engine::Resources>();
  if (engine::Object* copy = resources.Instantiate(resources.Load("AudioSourceGorvane"), &GetTransform())) {
    copy->GetTransform().SetLocalPosition(engine::Vec3::Zero());
    audioSource = copy->GetComponent<engine::AudioSource>();
  }
  if (audioSource) {
    audioSource->loop = true;
  } else {
    Log().Error("GiveMeTheMusicGorvane: no audio source from \"AudioSourceGorvane\"; no music");
  }
}

// Searches again whenever the cached reference is empty, trying the parents before the whole
// engine, so a hub that appears later is still found.
ZefkoPrefabGorvane* GiveMeTheMusicGorvane::Hub() {
  if (!_zefkoPrefab) {
    ZefkoPrefabGorvane* hub = GetObject().GetComponentInParent<ZefkoPrefabGorvane>();
    _zefkoPrefab = hub ? hub : GetEngine().FindObjectOfType<ZefkoPrefabGorvane>();
  }
  return _zefkoPrefab.Get();
}

GameDatasGorvane* GiveMeTheMusicGorvane::Record() {
  ZefkoPrefabGorvane* hub = Hub();
  GameDatasGorvane* record = hub ? hub->gameData.get() : nullptr;
  // `Update` asks for the record every frame, so the flag limits the error to one log line.
  if (!record && !isMissingRecordLogged_) {
    isMissingRecordLogged_ = true;
    Log().Error("GiveMeTheMusicGorvane: no hub object with a player record; no music");
  }
  return record;
}

// Null for an index outside the list, which covers an empty `stageMusics` with the default index
// 0.
const MusicClassGorvane* GiveMeTheMusicGorvane::Current() const {
  if (stageMusicIndGlobal < 0 || static_cast<size_t>(stageMusicIndGlobal) >= stageMusics.size()) return nullptr;
  return &stageMusics[static_cast<size_t>(stageMusicIndGlobal)].music;
}

void GiveMeTheMusicGorvane::PlayMusic(int stageMusicInd) {
  if (stageMusicInd < 0 || static_cast<size_t>(stageMusicInd) >= stageMusics.size()) {
    Log().Error("GiveMeTheMusicGorvane: no stage music " + std::to_string(stageMusicInd) + " (" +
                std::to_string(stageMusics.size()) + " entries)");
    return;
  }
  // Stored before the source check and the early return below, so `Update` uses the new entry's
  // volume even when the clip is not restarted.
  stageMusicIndGlobal = stageMusicInd;
  if (!audioSource) return;
  const MusicClassGorvane& music = stageMusics[static_cast<size_t>(stageMusicInd)].music;
  // A fading clip fails this test and starts over at full volume.
  if (audioSource->IsPlaying() && audioSource->PlayingClip() == music.clip && !musicEnd) return;
  GameDatasGorvane* record = Record();
  // An entry volume of 0.8 with a record volume of 0.5 gives 0.4.
  currentVolume = music.volume * (record ? record->musicVolume : 1.0f);
  audioSource->clip = music.clip;
  // With the music switched off the next Update would silence it anyway; starting silent
  // keeps the first frame from being heard.
  audioSource->volume = record && record->music ? currentVolume : 0.0f;
  audioSource->Play();
  // Cleared only here, since the test above needs the old value.
  musicEnd = false;
}

void GiveMeTheMusicGorvane::Update() {
  if (!audioSource) return;
  GameDatasGorvane* record = Record();
  if (!record || !record->music) {
    // Only the volume drops; the source is not stopped, so switching the music back on needs no
    // new `PlayMusic`.
    audioSource->volume = 0;
    return;
  }
  // `Record` has just refreshed `_zefkoPrefab` through `Hub`, so the member can be read directly.
  audioSource->pitch = _zefkoPrefab && _zefkoPrefab->slowMotionEffect ? kSlowMotionPitch : 1.0f;
  if (!musicEnd) {
    // Rewritten each frame, so a changed volume setting is heard without restarting the clip.
    if (const MusicClassGorvane* music = Current()) audioSource->volume = music->volume * record->musicVolume;
  } else {
    // Each frame takes the same share of what is left: an exponential fade from wherever the
    // volume stood, stopped while the time scale is 0.
    audioSource->volume -= audioSource->volume * std::clamp(Time().deltaTime * kFadeRate, 0.0f, 1.0f);
  }
}

}  // namespace game
