/*
 * Plays chest-room sounds as one-shots, with a cap on how many plays of the same sound overlap.
 * PlaySound starts HoldSlot as a routine, which checks the cap, the audio source and clip, and the
 * player's sound settings, then plays and keeps a slot until its wait ends. The counter lives in
 * each Sound, so one busy sound does not block another. The instance and both events are held in
 * an engine service, not in the component.
 */
#include "game/core/SoundManager.h"

#include "engine/Engine.h"
#include "game/core/ZefkoPrefabGorvane.h"

namespace game {

namespace {
/// Share of a clip's length a play keeps its slot.
constexpr float kHoldShare = 0.7f;

struct SoundManagerStatics {
  engine::Ref<SoundManager> instance;
  engine::Event muteStatusChanged;
  engine::Event musicStatusChanged;
};
}  // namespace

SoundManager* SoundManager::Instance(engine::Engine& engine) {
  return engine.Service<SoundManagerStatics>().instance.Get();
}

engine::Event& SoundManager::MuteStatusChanged(engine::Engine& engine) {
  return engine.Service<SoundManagerStatics>().muteStatusChanged;
}

engine::Event& SoundManager::MusicStatusChanged(engine::Engine& engine) {
  return engine.Service<SoundManagerStatics>().musicStatusChanged;
}

void SoundManager::Fields(engine::FieldVisitor& v) {
  v.Field("maxSimultaneousSounds", maxSimultaneousSounds);
  v.Field("OpenChestRoom", OpenChestRoom);
  v.Field("OpenChest", OpenChest);
  v.Field("AddKey", AddKey);
  v.Field("chestLocked", chestLocked);
  v.Field("KeyCollect", KeyCollect);
}

void SoundManager::Awake() {
  auto& slot = GetEngine().Service<SoundManagerStatics>().instance;
  // A second manager that wakes while the first still lives leaves the slot alone.
  if (!slot) slot = this;
}

void SoundManager::Start() { audioSource = GetComponent<engine::AudioSource>(); }

void SoundManager::PlaySound(Sound& sound) { StartRoutine(HoldSlot(&sound)); }

engine::Routine SoundManager::HoldSlot(Sound* sound) {
  // With the default of 7, an eighth overlapping play is dropped, not queued.
  if (sound->simultaneousPlayCount >= maxSimultaneousSounds) co_return;
  // A play asked for in the frame the room appears comes before Start.
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource || !sound->clip) {
    Log().Error(std::string("SoundManager on ") + GetObject().Name() +
                (audioSource ? ": a sound without a clip" : ": no AudioSource on its object"));
    co_return;
  }
  // Full volume holds when the scene has no hub or the hub has no player record.
  float volume = 1;
  if (auto* hub = GetEngine().FindObjectOfType<ZefkoPrefabGorvane>(); hub && hub->gameData) {
    if (!hub->gameData->soundOn) co_return;
    volume = hub->gameData->soundFXVolume;
  }
  // Counted only after every early exit, so a refused play never takes a slot.
  ++sound->simultaneousPlayCount;
  audioSource->PlayOneShot(sound->clip, volume);
  // A 2-second clip frees its slot after 1.4 seconds, while its tail is still sounding.
  co_await engine::WaitSeconds(kHoldShare * sound->clip->Length());
  --sound->simultaneousPlayCount;
}

}  // namespace game
