#pragma once
// Plays an effect of the level's effect player for objects that carry no sound code of their
// own (animation events, buttons).

#include "engine/Component.h"
#include "game/core/MakeNoiseGorvane.h"

namespace game {

class PlaySoundGorvane : public engine::Component {
  ENGINE_COMPONENT(PlaySoundGorvane)
 public:
  int soundInd = 0;  ///< the effect PlayMySound plays; 0 plays nothing
  engine::Ref<MakeNoiseGorvane> makeNoise;  ///< found in the scene when not set

  /// Plays effect `id`.
  void PlaySoundFX(int id);
  /// Plays `soundInd` when it is not 0.
  void PlayMySound();
  void SetupP(MakeNoiseGorvane* makeNoiseIn) { makeNoise = makeNoiseIn; }

  void Fields(engine::FieldVisitor& v) override;

 private:
  MakeNoiseGorvane* Player();
};

}  // namespace game
