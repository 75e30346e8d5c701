// The beam effect's fade-out: it takes its time in unscaled time, then switches off what the
// beam draws, and repeated calls change nothing.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/BeamEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

TEST(BeamEffect, FadesOutInUnscaledTimeThenSwitchesItsPartsOff) {
  engine::Engine e;
  auto* beam = e.CreateObject("LaserBeam");
  auto* fx = beam->AddComponent<engine::BeamEffect>();
  auto* glow = e.CreateObject("Glow", &beam->GetTransform())->AddComponent<engine::MeshRenderer>();
  auto* sparks = beam->AddComponent<engine::ParticleSystem>();
  e.SetTimeScale(0);  // a paused game still finishes a fade its delayed call started
  e.Step(0.1f);
  EXPECT_EQ(fx->Alpha(), 1);
  fx->FadeOut();
  e.Step(0.15f);
  EXPECT_TRUE(fx->IsFading());
  EXPECT_NEAR(fx->Alpha(), 0.5f, 1e-4f);
  EXPECT_TRUE(glow->Enabled());
  fx->FadeOut();  // a second call does not restart it
  e.Step(0.15f);
  EXPECT_TRUE(fx->IsFadedOut());
  EXPECT_EQ(fx->Alpha(), 0);
  EXPECT_EQ(fx->FadeOutCount(), 2);
  EXPECT_FALSE(glow->Enabled());
  EXPECT_FALSE(sparks->IsPlaying());
  EXPECT_TRUE(beam->ActiveSelf());  // its owner destroys it
}

TEST(BeamEffect, ZeroFadeTimeFinishesAtOnce) {
  engine::Engine e;
  auto* fx = e.CreateObject("LaserBeam")->AddComponent<engine::BeamEffect>();
  fx->fadeOutTime = 0;
  fx->FadeOut();
  EXPECT_TRUE(fx->IsFadedOut());
}

}  // namespace
