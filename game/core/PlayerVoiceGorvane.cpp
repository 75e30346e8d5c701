/*
 * Speaks lines through one source made in Awake, where a request is dropped while another line
 * plays instead of cutting it. Speech and Update both read the sound switch from the record that
 * Hub leads to, so muting blocks new lines and also ends the current one.
 */
#include "game/core/PlayerVoiceGorvane.h"

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "game/core/ZefkoPrefabGorvane.h"

namespace game {

void PlayerVoiceGorvane::Fields(engine::FieldVisitor& v) {
  v.Field("AudioList", AudioList);
  v.Field("sfxVolume", sfxVolume);
}

void PlayerVoiceGorvane::Awake() {
  _zefkoPrefab = Hub();
  auto& resources = GetEngine().Service<engine::Resources>();
  if (engine::Object* copy = resources.Instantiate(resources.Load("AudioSourceGorvane"), &GetTransform())) {
    copy->GetTransform().SetLocalPosition(engine::Vec3::Zero());
    _source = copy->GetComponent<engine::AudioSource>();
  }
  if (!_source) Log().Error("PlayerVoiceGorvane: no audio source from \"AudioSourceGorvane\"; the voice stays silent");
}

ZefkoPrefabGorvane* PlayerVoiceGorvane::Hub() {
  if (!_zefkoPrefab) {
    ZefkoPrefabGorvane* hub = GetObject().GetComponentInParent<ZefkoPrefabGorvane>();
    _zefkoPrefab = hub ? hub : GetEngine().FindObjectOfType<ZefkoPrefabGorvane>();
  }
  return _zefkoPrefab.Get();
}

// Runs on every request, so the flag limits the error to one log entry; the lookup itself is still
// retried, and a hub that appears later is used.
GameDatasGorvane* PlayerVoiceGorvane::Record() {
  ZefkoPrefabGorvane* hub = Hub();
  GameDatasGorvane* record = hub ? hub->gameData.get() : nullptr;
  if (!record && !isMissingRecordLogged_) {
    isMissingRecordLogged_ = true;
    Log().Error("PlayerVoiceGorvane: no hub object with a player record; the voice stays silent");
  }
  return record;
}

void PlayerVoiceGorvane::Speech(int id) {
  GameDatasGorvane* record = Record();
  if (!record || !record->soundOn || !_source || _source->IsPlaying()) return;
  for (AudioClipsGorvane& entry : AudioList) {
    if (entry.id != id) continue;
    // With an entry at 1.0, the default 0.5 and a record volume of 0.8, the line plays at 0.4.
    _source->volume = entry.volume * sfxVolume * record->soundFXVolume;
    _source->loop = entry.loop;
    // A one-shot: the line plays once whatever the loop flag says.
    _source->PlayOneShot(entry.ChooseClip(Rng()));
    // Only the first entry with the id speaks; later duplicates are ignored.
    return;
  }
}

void PlayerVoiceGorvane::StopTalking() {
  if (_source) _source->Stop();
}

void PlayerVoiceGorvane::Update() {
  // A silent voice leaves here, before any hub search.
  if (!_source || !_source->IsPlaying()) return;
  GameDatasGorvane* record = Record();
  if (!record || !record->soundOn) _source->Stop();
}

}  // namespace game
