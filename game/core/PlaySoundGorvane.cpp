/*
 * Forwards effect ids to a MakeNoiseGorvane that is looked up on demand and then kept; when the
 * scene has none, a request does nothing and the next one searches again.
 */
#include "game/core/PlaySoundGorvane.h"

#include "engine/Engine.h"

namespace game {

void PlaySoundGorvane::Fields(engine::FieldVisitor& v) {
  v.Field("soundInd", soundInd);
  v.Field("makeNoise", makeNoise);
}

MakeNoiseGorvane* PlaySoundGorvane::Player() {
  if (!makeNoise) makeNoise = GetEngine().FindObjectOfType<MakeNoiseGorvane>();
  return makeNoise.Get();
}

void PlaySoundGorvane::PlaySoundFX(int id) {
  if (MakeNoiseGorvane* player = Player()) player->PlaySFX(id);
}

void PlaySoundGorvane::PlayMySound() {
  if (soundInd != 0) PlaySoundFX(soundInd);
}

}  // namespace game
