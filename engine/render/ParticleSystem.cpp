/*
 * Simulates particle effects on the CPU. Each Update passes its time step to Simulate, which moves
 * and ages the live particles, drops the expired ones, then emits new ones through Spawn by rate
 * and by bursts. playing_ covers the whole run including the last particles' flight, while
 * emitting_ covers only the part that creates them. Switched-on systems sit in a per-engine
 * registry, from which Colliding picks those that want collision; SweepParticles then tests the
 * path each particle has covered since the previous sweep.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/LiveList.h"

namespace engine {

namespace {

// The effects' own random stream (see the header).
struct EffectsRandom {
  // Derived from the engine's seed, so equal seeds repeat the same effects as long as spawns draw
  // in the same order.
  explicit EffectsRandom(Engine& e) : rng(e.Options().seed ^ 0x5EED0FEFFEC75ull) {}
  Random rng;
};

// The switched-on systems, so that the physics step need not walk the scene for them.
struct ParticleRegistry {
  LiveList<ParticleSystem> enabled;
};

// Bounds the burst loop when one long step spans a huge number of very short cycles.
constexpr int64_t kMaxCyclesPerUpdate = 1000;
constexpr float kGravity = 9.81f;

// NaN, infinite and negative values read as 0, which callers treat as nothing to do.
double Positive(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

}  // namespace

void ParticleSystem::Fields(FieldVisitor& v) {
  v.Field("duration", duration);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  v.Field("startLifetime", startLifetime);
  v.Field("startSpeed", startSpeed);
  v.Field("startSize", startSize);
  v.Field("startColor", startColor);
  v.Field("endColor", endColor);
  v.Field("gravityModifier", gravityModifier);
  v.Field("maxParticles", maxParticles);
  v.Field("emissionEnabled", emissionEnabled);
  v.Field("rateOverTime", rateOverTime);
  v.Field("bursts", bursts);
  v.Field("shapeAngle", shapeAngle);
  v.Field("shapeRadius", shapeRadius);
  v.Enum("simulationSpace", simulationSpace);
  v.Field("useUnscaledTime", useUnscaledTime);
  v.Field("simulationSpeed", simulationSpeed);
  v.Field("collision", collision);
  v.Field("collidesWith", collidesWith);
  v.Field("collidesWithTriggers", collidesWithTriggers);
}

void ParticleSystem::OnEnable() {
  GetEngine().Service<ParticleRegistry>().enabled.Add(this);
  if (playOnAwake) StartCycle();
}

void ParticleSystem::OnDisable() {
  if (auto* registry = GetEngine().FindService<ParticleRegistry>()) registry->enabled.Remove(this);
  // Switched off, an effect is gone; switched on again it starts afresh.
  playing_ = false;
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time().unscaledDeltaTime : Time().deltaTime); }

// Resets the clock and the emission state but leaves live particles in flight.
void ParticleSystem::StartCycle() {
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  inclusiveStart_ = true;
  rateCarry_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    // A system counts as playing until its last particle dies, so Play during that tail does
    // nothing. After Stop it begins again from time 0, even with old particles still alive.
    if (!playing_) StartCycle();
    return;
  }
  for (ParticleSystem* ps : GetObject().GetComponentsInChildren<ParticleSystem>(true)) {
    if (!ps->playing_) ps->StartCycle();
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  auto stop = [behavior](ParticleSystem& ps) {
    // Particles that are not cleared keep moving and ageing, since Simulate does that whether or
    // not the system is playing.
    ps.playing_ = false;
    ps.emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
  };
  if (!withChildren) {
    stop(*this);
    return;
  }
  for (ParticleSystem* ps : GetObject().GetComponentsInChildren<ParticleSystem>(true)) stop(*ps);
}

void ParticleSystem::Clear(bool withChildren) {
  if (!withChildren) {
    particles_.clear();
    return;
  }
  for (ParticleSystem* ps : GetObject().GetComponentsInChildren<ParticleSystem>(true)) ps->particles_.clear();
}

// Works on a stopped system too, and ignores emissionEnabled; only the particle limit and the
// lifetime restrict it.
void ParticleSystem::Emit(int count) { Spawn(count); }

float ParticleSystem::PlaybackTime() const {
  const double dur = Positive(duration);
  if (dur <= 0) return 0;
  // With a duration of 2 and 5 seconds elapsed, a looping system reads 1 and a one-shot reads 2.
  return static_cast<float>(loop ? std::fmod(time_, dur) : std::min(time_, dur));
}

void ParticleSystem::Spawn(int count) {
  // Negative when maxParticles was lowered below the live count; the check below then spawns
  // nothing.
  const int room = std::max(0, maxParticles) - ParticleCount();
  count = std::min(count, room);
  const float lifetime = std::isfinite(startLifetime) ? startLifetime : 0.0f;
  if (count <= 0 || lifetime <= 0) return;
  Random& rng = GetEngine().Service<EffectsRandom>().rng;
  const Transform& t = GetTransform();
  const float angle = std::isfinite(shapeAngle) ? std::clamp(shapeAngle, 0.0f, 180.0f) : 0.0f;
  const float cosMax = std::cos(angle * kDeg2Rad);
  const float radius = std::isfinite(shapeRadius) ? std::max(0.0f, shapeRadius) : 0.0f;
  const float speedNow = std::isfinite(startSpeed) ? startSpeed : 0.0f;
  particles_.reserve(particles_.size() + static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cone's
    // cap instead of crowding them at the axis. An angle of 0 gives exactly +z, 90 a hemisphere
    // and 180 the full sphere.
    const float cz = rng.Range(cosMax, 1.0f);
    const float sz = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
    const float phi = rng.Range(0.0f, 2 * kPi);
    const Vec3 dir{sz * std::cos(phi), sz * std::sin(phi), cz};
    // The square root spreads start points evenly over the disc; a plain random radius would crowd
    // the centre.
    const float r = radius * std::sqrt(rng.Value01());
    const float psi = rng.Range(0.0f, 2 * kPi);
    const Vec3 start{r * std::cos(psi), r * std::sin(psi), 0};
    Particle p;
    p.size = startSize;
    p.color = startColor;
    p.lifetime = lifetime;
    if (simulationSpace == ParticleSimulationSpace::World) {
      p.position = t.TransformPoint(start);
      p.velocity = t.TransformDirection(dir) * speedNow;
    } else {
      p.position = start;
      p.velocity = dir * speedNow;
    }
    // The first sweep thus starts at the spawn point.
    p.sweptFrom = WorldPosition(p);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float seconds) {
  const double dt = Positive(seconds) * Positive(simulationSpeed);
  if (dt <= 0) return;
  const float fdt = static_cast<float>(dt);

  Vec3 g = Vec3{0, -kGravity, 0} * (std::isfinite(gravityModifier) ? gravityModifier : 0.0f);
  if (simulationSpace == ParticleSimulationSpace::Local) g = GetTransform().InverseTransformDirection(g);
  // Existing particles move before new ones spawn, so a particle created below keeps age 0 and its
  // start position until the next step.
  for (auto& p : particles_) {
    p.age += fdt;
    p.velocity += g * fdt;
    p.position += p.velocity * fdt;
  }
  std::erase_if(particles_, [](const Particle& p) { return !(p.age < p.lifetime); });

  if (playing_ && emitting_) {
    const double dur = Positive(duration);
    const double t0 = time_;
    const double t1 = time_ + dt;
    const double end = loop ? t1 : std::min(t1, dur);
    const double rate = Positive(rateOverTime);
    if (emissionEnabled && rate > 0 && end > t0) {
      // The fraction carries over, so slow rates still emit: at 10 per second, a 0.25 s step
      // yields 2.5, spawns 2 and leaves 0.5 for the next step.
      rateCarry_ += rate * (end - t0);
      const double whole = std::floor(rateCarry_);
      // Limiting before the cast keeps a huge count from overflowing int. The whole part is then
      // deducted even if Spawn lacks room, so missed particles are not made up later.
      const int n = whole >= maxParticles ? std::max(0, maxParticles) : static_cast<int>(whole);
      rateCarry_ -= whole;
      Spawn(n);
    }
    if (emissionEnabled && !bursts.empty()) {
      const bool inclusive = inclusiveStart_;
      int64_t kMin = 0, kMax = 0;
      if (loop && dur > 0) {
        // Finds the cycles this step touches. With duration 2 and a step from 1.9 to 2.1, k runs
        // from 0 to 1, and a burst at time 0 fires for k = 1 at 2.0. If too many cycles are
        // covered, the latest ones are kept.
        kMin = static_cast<int64_t>(std::floor(t0 / dur));
        kMax = std::max(kMin, static_cast<int64_t>(std::floor(end / dur)));
        kMin = std::max(kMin, kMax - kMaxCyclesPerUpdate);
      }
      for (int64_t k = kMin; k <= kMax; ++k) {
        for (const auto& b : bursts) {
          const double at = static_cast<double>(k) * dur + std::clamp(static_cast<double>(std::isfinite(b.time) ? b.time : 0.0f), 0.0, dur);
          // The step's start is excluded and its end included, so a burst on the border of two
          // steps fires once. Only the first step of a run includes its start, without which a
          // burst at time 0 would be missed.
          if ((at > t0 || (inclusive && at >= t0)) && at <= end) Spawn(b.count);
        }
      }
    }
    inclusiveStart_ = false;
    time_ = t1;
    if (!loop && time_ >= dur) emitting_ = false;
  }
  // A one-shot ends here, once emission is over and the last particle has gone; from then on Play
  // can start it again.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSimulationSpace::World ? p.position : GetTransform().TransformPoint(p.position);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  const float t = p.lifetime > 0 ? math::Clamp01(p.age / p.lifetime) : 1.0f;
  const Color end{p.color.r * endColor.r, p.color.g * endColor.g, p.color.b * endColor.b, p.color.a * endColor.a};
  return Color::Lerp(p.color, end, t);
}

void ParticleSystem::SweepParticles(const std::function<bool(Vec3 from, Vec3 to)>& hit) {
  // The end point is stored before the test, so consecutive sweeps join without gaps, and several
  // Simulate calls between sweeps merge into one straight segment. Particles that have not moved
  // are not tested; those for which hit returns true are removed.
  std::erase_if(particles_, [&](Particle& p) {
    const Vec3 from = p.sweptFrom;
    const Vec3 to = WorldPosition(p);
    p.sweptFrom = to;
    return from != to && hit(from, to);
  });
}

std::vector<ParticleSystem*> ParticleSystem::Colliding(Engine& engine) {
  std::vector<ParticleSystem*> out;
  auto* registry = engine.FindService<ParticleRegistry>();
  if (!registry) return out;
  for (ParticleSystem* ps : registry->enabled.Items()) {
    if (ps->collision && ps->IsActiveAndEnabled()) out.push_back(ps);
  }
  return out;
}

}  // namespace engine
