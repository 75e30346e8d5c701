/*
 * Plays effects on a pool of sources that Awake clones under this object, with two parallel lists
 * pairing each source with the tag for the id it carries. A play request passes through Play,
 * which checks the player record, lets ChooseSource pick and tag a pool slot, then sets up and
 * starts that source. StopSound finds sources through the same tags, and Update clears the tag of
 * a source that has gone quiet. Requests made before Awake find an empty pool and play nothing.
 */
#include "game/core/MakeNoiseGorvane.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "game/core/ZefkoPrefabGorvane.h"

namespace game {

namespace {
// Lowest entry pitch taken as set: an entry at 0 plays at 1.0, one at 0.1 plays at 0.1.
constexpr float kMinimumPitch = 0.1f;
}  // namespace

void MakeNoiseGorvane::Fields(engine::FieldVisitor& v) {
  v.Field("_sourceCount", _sourceCount);
  v.Field("AudioList", AudioList);
  v.Field("sfxVolume", sfxVolume);
}

void MakeNoiseGorvane::Awake() {
  _zefkoPrefab = Hub();
  auto& resources = GetEngine().Service<engine::Resources>();
  engine::Object* original = _sourceCount > 0 ? resources.Load("AudioSourceGorvane") : nullptr;
  for (int i = 0; original && i < _sourceCount; ++i) {
    engine::Object* copy = resources.Instantiate(original, &GetTransform());
    if (!copy) break;
    copy->GetTransform().SetLocalPosition(engine::Vec3::Zero());
    auto* source = copy->GetComponent<engine::AudioSource>();
    auto* tag = copy->GetComponent<AudioTagGorvane>();
    // Both parts are needed to keep the two lists in step by index. The loop ends here because
    // further copies of the same original would lack the part too.
    if (!source || !tag) {
      Log().Error("MakeNoiseGorvane: \"AudioSourceGorvane\" needs an AudioSource and an AudioTagGorvane");
      GetEngine().Destroy(copy);
      break;
    }
    _sources.push_back(source);
    _audiotagss.push_back(tag);
  }
}

// Looks among the ancestors first, then across the scene, and keeps the result, so the search
// repeats only while the reference is empty.
ZefkoPrefabGorvane* MakeNoiseGorvane::Hub() {
  if (!_zefkoPrefab) {
    ZefkoPrefabGorvane* hub = GetObject().GetComponentInParent<ZefkoPrefabGorvane>();
    _zefkoPrefab = hub ? hub : GetEngine().FindObjectOfType<ZefkoPrefabGorvane>();
  }
  return _zefkoPrefab.Get();
}

GameDatasGorvane* MakeNoiseGorvane::Record() {
  ZefkoPrefabGorvane* hub = Hub();
  GameDatasGorvane* record = hub ? hub->gameData.get() : nullptr;
  if (!record && !isMissingRecordLogged_) {
    isMissingRecordLogged_ = true;
    Log().Error("MakeNoiseGorvane: no hub object with a player record; sound effects stay silent");
  }
  return record;
}

void MakeNoiseGorvane::PlaySFX(int id) { Play(id, std::nullopt); }

void MakeNoiseGorvane::PlaySFXPitchOverride(int id, float pitch) { Play(id, pitch); }

// Takes the first slot that is idle or already plays this id, in pool order. With slot 0 busy on
// 5, slot 1 idle and slot 2 busy on 7, a request for 7 gets slot 1 and the old 7 keeps playing.
int MakeNoiseGorvane::ChooseSource(int id) {
  const int n = static_cast<int>(std::min(_sources.size(), _audiotagss.size()));
  for (int i = 0; i < n; ++i) {
    engine::AudioSource* source = _sources[static_cast<size_t>(i)].Get();
    AudioTagGorvane* tag = _audiotagss[static_cast<size_t>(i)].Get();
    if (!source || !tag) continue;
    if (!source->IsPlaying()) {
      tag->_id = id;
      return i;
    }
    if (tag->_id == id) {
      source->Stop();
      return i;
    }
  }
  if (n == 0 || !_sources[0] || !_audiotagss[0]) return -1;
  // Every source is busy: source 0 is cut. It takes the new id, so StopSound still finds a
  // looping effect that landed here (a hold loop that could not be stopped would play on).
  _audiotagss[0]->_id = id;
  return 0;
}

void MakeNoiseGorvane::Play(int id, std::optional<float> pitchOverride) {
  if (id == 0) return;
  GameDatasGorvane* record = Record();
  if (!record || !record->soundOn) return;
  // Record() has just filled `_zefkoPrefab` through Hub(), so the member can be read directly.
  const bool isSlowMotion = _zefkoPrefab && _zefkoPrefab->slowMotionEffect;
  for (AudioClipsGorvane& entry : AudioList) {
    if (entry.id != id) continue;
    // An entry without clips has nothing to play; it must not cut a sound either.
    if (entry.clip.empty()) continue;
    const int index = ChooseSource(id);
    if (index < 0) return;
    engine::AudioSource& source = *_sources[static_cast<size_t>(index)];
    // The three gains multiply: 0.8 × 0.5 × 0.5 plays at 0.2.
    source.volume = entry.volume * sfxVolume * record->soundFXVolume;
    source.loop = entry.loop;
    float pitch = pitchOverride ? *pitchOverride : (entry.pitch >= kMinimumPitch ? entry.pitch : 1.0f);
    if (isSlowMotion) pitch *= 0.5f;
    source.pitch = pitch;
    source.clip = entry.ChooseClip(Rng());
    source.Play();
  }
}

void MakeNoiseGorvane::StopSound(int id) {
  const size_t n = std::min(_sources.size(), _audiotagss.size());
  for (size_t i = 0; i < n; ++i) {
    if (_sources[i] && _audiotagss[i] && _audiotagss[i]->_id == id) _sources[i]->Stop();
  }
}

void MakeNoiseGorvane::StopAllSounds() {
  for (auto& source : _sources) {
    if (source) source->Stop();
  }
}

// Runs the mute check each frame, so switching the sound off also ends loops already playing.
void MakeNoiseGorvane::Update() {
  GameDatasGorvane* record = Record();
  if (!record || !record->soundOn) {
    StopAllSounds();
    return;
  }
  const size_t n = std::min(_sources.size(), _audiotagss.size());
  for (size_t i = 0; i < n; ++i) {
    // Without this reset a finished effect's id would stay on its idle source.
    if (_sources[i] && _audiotagss[i] && !_sources[i]->IsPlaying()) _audiotagss[i]->_id = -1;
  }
}

}  // namespace game
