// Particle systems: play state across a cycle (looping or not), Stop and Emit, the emission
// switch and bursts, time scale 0, reactivation, and determinism from the engine's seed.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"

namespace {

struct Fx {
  engine::Engine engine;
  engine::Object* object = nullptr;
  engine::ParticleSystem* ps = nullptr;
  explicit Fx(bool playOnAwake = true, uint64_t seed = 1) : engine(engine::EngineOptions{.seed = seed}) {
    object = engine.CreateObject("Sparks");
    // Fields first, then the component wakes (as a loader does).
    engine::Engine::ConstructionScope scope(engine);
    ps = object->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->duration = 1;
    ps->loop = false;
    ps->startLifetime = 0.5f;
    ps->rateOverTime = 20;
  }
};

TEST(ParticleSystem, OneShotPlaysForItsDurationThenUntilTheLastParticleDies) {
  Fx f;
  EXPECT_TRUE(f.ps->IsPlaying());  // played on awake
  f.engine.StepFrames(4, 0.125f);  // 0.5 s
  EXPECT_TRUE(f.ps->IsEmitting());
  EXPECT_GT(f.ps->ParticleCount(), 0);
  f.engine.StepFrames(4, 0.125f);  // 1.0 s: the cycle is over
  EXPECT_FALSE(f.ps->IsEmitting());
  EXPECT_TRUE(f.ps->IsPlaying());  // its particles still fly
  f.engine.StepFrames(4, 0.125f);  // 1.5 s: the last ones have died
  EXPECT_EQ(f.ps->ParticleCount(), 0);
  EXPECT_FALSE(f.ps->IsPlaying());
  EXPECT_TRUE(f.ps->IsStopped());
}

TEST(ParticleSystem, RateEmitsTheRightNumberPerSecond) {
  Fx f;
  f.ps->startLifetime = 10;
  f.engine.StepFrames(60, 1.0f / 60);  // one whole cycle at 20 a second
  EXPECT_EQ(f.ps->ParticleCount(), 20);
}

TEST(ParticleSystem, LoopingSystemKeepsPlayingUntilStopped) {
  Fx f;
  f.ps->loop = true;
  f.engine.StepFrames(40, 0.125f);  // five cycles
  EXPECT_TRUE(f.ps->IsPlaying());
  EXPECT_TRUE(f.ps->IsEmitting());
  const int alive = f.ps->ParticleCount();
  f.ps->Stop();
  EXPECT_FALSE(f.ps->IsPlaying());
  EXPECT_EQ(f.ps->ParticleCount(), alive);  // stopping emission leaves the particles
  f.ps->Play();
  f.ps->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(f.ps->IsStopped());
}

TEST(ParticleSystem, EmitWorksWithoutPlayingAndRespectsTheCap) {
  Fx f(/*playOnAwake=*/false);
  f.ps->maxParticles = 5;
  EXPECT_FALSE(f.ps->IsPlaying());
  f.ps->Emit(3);
  EXPECT_EQ(f.ps->ParticleCount(), 3);
  f.ps->Emit(10);
  EXPECT_EQ(f.ps->ParticleCount(), 5);
  f.engine.StepFrames(3, 0.125f);  // they fly even though the system is not playing
  EXPECT_GT(f.ps->Particles()[0].age, 0.3f);
  f.ps->Emit(-4);
  EXPECT_EQ(f.ps->ParticleCount(), 5);
}

TEST(ParticleSystem, EmissionSwitchAndBursts) {
  Fx f(/*playOnAwake=*/false);
  f.ps->rateOverTime = 0;
  f.ps->startLifetime = 10;
  f.ps->bursts = {{0, 4}, {0.5f, 2}};
  f.ps->emissionEnabled = false;
  f.ps->Play();
  f.engine.StepFrames(2, 0.125f);
  EXPECT_EQ(f.ps->ParticleCount(), 0);  // the emission switch holds bursts back too
  f.ps->Stop();
  f.ps->emissionEnabled = true;
  f.ps->Play();
  f.engine.StepFrames(8, 0.125f);  // the whole cycle: both bursts, once each
  EXPECT_EQ(f.ps->ParticleCount(), 6);
}

TEST(ParticleSystem, TimeScaleZeroFreezesItUnlessUnscaled) {
  Fx f;
  f.engine.SetTimeScale(0);
  f.engine.StepFrames(30, 1.0f / 60);
  EXPECT_EQ(f.ps->ParticleCount(), 0);
  EXPECT_TRUE(f.ps->IsEmitting());
  f.ps->useUnscaledTime = true;
  f.engine.StepFrames(30, 1.0f / 60);
  EXPECT_EQ(f.ps->ParticleCount(), 10);
}

TEST(ParticleSystem, SwitchingTheObjectOnAgainRestartsIt) {
  Fx f;
  f.engine.StepFrames(12, 0.125f);
  ASSERT_FALSE(f.ps->IsPlaying());
  f.object->SetActive(false);
  f.object->SetActive(true);
  EXPECT_TRUE(f.ps->IsPlaying());
  EXPECT_EQ(f.ps->PlaybackTime(), 0);
}

TEST(ParticleSystem, PlayReachesChildSystems) {
  Fx f(/*playOnAwake=*/false);
  auto* child = f.engine.CreateObject("Smoke", &f.object->GetTransform())->AddComponent<engine::ParticleSystem>();
  child->playOnAwake = false;
  f.ps->Play();
  EXPECT_TRUE(child->IsPlaying());
  f.ps->Stop();
  EXPECT_FALSE(child->IsPlaying());
  f.ps->Play(/*withChildren=*/false);
  EXPECT_FALSE(child->IsPlaying());
}

std::vector<float> Xs(uint64_t seed, bool drawFromGameFirst) {
  Fx f(true, seed);
  if (drawFromGameFirst) f.engine.Rng().NextU64();
  f.engine.StepFrames(10, 1.0f / 60);
  std::vector<float> out;
  for (const auto& p : f.ps->Particles()) out.push_back(p.position.x);
  return out;
}

TEST(ParticleSystem, SameSeedSameParticlesAndTheGameStreamIsUntouched) {
  EXPECT_EQ(Xs(7, false), Xs(7, false));
  EXPECT_NE(Xs(7, false), Xs(8, false));
  // Game draws do not shift the effects, and effects do not shift the game's draws.
  EXPECT_EQ(Xs(7, false), Xs(7, true));
  engine::Engine plain(engine::EngineOptions{.seed = 7});
  Fx f(true, 7);
  f.engine.StepFrames(10, 1.0f / 60);
  EXPECT_EQ(f.engine.Rng().NextU64(), plain.Rng().NextU64());
}

}  // namespace
