#pragma once
// The arm rig with what the hand types and the props reach for: the registry's hand effects
// (hold spark, magnet, drill and dragon flames, fireball, bomb, heart, laser drag point), a
// level builder holding a sound player whose pool tells which effect ids played, and helpers
// to equip a hand on the left arm (whose turn comes first).

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/AudioTagGorvane.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/MoveAndRotate.h"
#include "game/levels/ManagerJX.h"
#include "tests/game/arms/ArmRig.h"

namespace armtest {

class HandRig : public ArmRig {
 protected:
  HandRig() {
    auto effect = [&](const std::string& name, bool on = false) {
      engine::Object* o = e.CreateObject(name);
      o->SetActive(on);
      return o;
    };
    engine::Object* holdSpark = effect("HoldSpark");
    e.CreateObject("HoldSparkA", &holdSpark->GetTransform());
    e.CreateObject("HoldSparkB", &holdSpark->GetTransform());
    om->leftElectricalHoldParticle = holdSpark;
    om->rightElectricalHoldParticle = effect("RightHoldSpark");
    om->leftMagnetParticleHit = effect("MagnetFx");
    om->leftDrillParticle = effect("DrillFx");
    om->leftDragonParticleIdle = effect("DragonIdle", true);
    om->leftDragonParticleIdle->GetTransform().SetPosition({-0.6f, 1, 1});
    om->leftDragonParticleHit = effect("DragonFlame");
    engine::Object* melt = effect("MeltFx", true);
    melt->AddComponent<engine::ParticleSystem>()->emissionEnabled = false;
    om->leftDragonMeltParticle = melt;
    om->dragonFireBallShootParticle = effect("FireBall");
    om->bombHoldPreafab = effect("Bomb");
    om->heartForRobot = effect("Heart");
    engine::Object* dragPoint = effect("LaserDragPoint");
    auto* dragBody = dragPoint->AddComponent<engine::Rigidbody>();
    dragBody->isKinematic = true;
    dragBody->useGravity = false;
    om->laserDragHelper = dragPoint;
    om->deathParticle = effect("DeathFx");
    om->damageImage = effect("DamageImage");
    // The hand models' parts the types use: the magnet's spinner (child 0) and the bomb in
    // the hand (child 1) are already there; the spinner gets its motion.
    for (engine::Object* parent : {om->leftHandParent.Get(), om->rightHandParent.Get()}) {
      engine::Transform* magnet = parent->GetTransform().GetChild(4);
      magnet->GetChild(0)->GetObject().AddComponent<game::MoveAndRotate>();
    }

    engine::Object* builder = e.CreateObject("LevelBuilder");
    manager = builder->AddComponent<game::ManagerJX>();
    manager->SetEnabled(false);  // registered as the level's builder, but it builds nothing
    noise = e.CreateObject("Sounds")->AddComponent<game::MakeNoiseGorvane>();
    for (int i = 0; i < 24; ++i) {
      engine::Object* s = e.CreateObject("Source" + std::to_string(i), &noise->GetTransform());
      noise->_sources.emplace_back(s->AddComponent<engine::AudioSource>());
      noise->_audiotagss.emplace_back(s->AddComponent<game::AudioTagGorvane>());
    }
    for (int id = 1; id <= 45; ++id) {
      game::AudioClipsGorvane entry;
      entry.id = id;
      entry.clip = {engine::AudioClip::CreateSilent("sfx" + std::to_string(id), 30)};
      noise->AudioList.push_back(entry);
    }
    manager->_makeNoise = noise;
    manager->_zefkoPrefab = record;
    right->managerJX = manager;
    left->managerJX = manager;
  }

  /// The effect ids playing now (each effect's clip outlasts every test).
  std::set<int> Played() const {
    std::set<int> ids;
    for (size_t i = 0; i < noise->_sources.size(); ++i) {
      if (noise->_sources[i] && noise->_sources[i]->IsPlaying()) ids.insert(noise->_audiotagss[i]->_id);
    }
    return ids;
  }
  void ClearSounds() { noise->StopAllSounds(); }

  /// The left arm carries hand `type` (its set-up takes 0.2 s).
  void EquipLeft(int type) {
    record->gameData->leftHandId = type;
    left->SetUpLeftArm();
    e.StepSeconds(0.3f, kFrame);
    left->managerJX = manager;
    left->laserDragHelper = om->laserDragHelper;  // the arms took the registry before it had one
  }
  void EquipRight(int type) {
    record->gameData->rightHandId = type;
    right->SetUpRightArm();
    e.StepSeconds(0.3f, kFrame);
    right->managerJX = manager;
    right->laserDragHelper = om->laserDragHelper;
  }

  game::ManagerJX* manager = nullptr;
  game::MakeNoiseGorvane* noise = nullptr;
};

}  // namespace armtest
