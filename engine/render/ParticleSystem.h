#pragma once
// A particle effect, simulated simply so a renderer can draw each particle as a billboard:
// particles leave a disc along a cone around the object's +z, fall with scaled gravity and
// die at the end of their lifetime.
//
// Play state, as game code sees it:
//   Play()       starts a cycle of `duration` seconds (a no-op while playing); with
//                `playOnAwake` this happens whenever the object is switched on
//   emission     `rateOverTime` particles a second and the `bursts`, while playing and
//                `emissionEnabled`; a looping system starts a new cycle at each end, a
//                non-looping one stops emitting after one cycle
//   IsPlaying()  from Play until Stop, or, without `loop`, until the cycle is over and its
//                last particle has died
//   Stop()       ends emission at once (IsPlaying turns false); the particles alive fly on
//                unless the stop clears them
//   Emit(n)      n particles now, playing or not
// Time is scaled time (frozen at time scale 0) unless `useUnscaledTime`. Randomness comes
// from a stream of the engine's own, seeded from the engine's seed and used only by
// effects: the same seed gives the same particles, and effects never shift the draws that
// game code makes from the engine's random source.
//
// With `collision` on, the physics world sweeps each particle's movement since its last step
// as a ray against the colliders on the `collidesWith` layers (triggers only with
// `collidesWithTriggers`). A particle that hits dies, and after the step both sides hear of it
// through Component::OnParticleCollision (see engine/physics/PhysicsWorld.h). The sweep runs
// in physics steps: no steps (time scale 0), no collisions.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

struct Particle {
  /// World space, or the system's local space with a Local simulation.
  Vec3 position;
  Vec3 velocity;
  Color color = Color::White();
  /// Diameter, world units.
  float size = 1;
  /// Seconds lived, and seconds to live.
  float age = 0;
  float lifetime = 1;
  /// World position at the last collision sweep (or at birth): where the next sweep starts.
  Vec3 sweptFrom;
};

struct ParticleBurst {
  /// Seconds into each cycle.
  float time = 0;
  int count = 10;

  void Fields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("count", count);
  }
};

enum class ParticleSimulationSpace { Local = 0, World = 1 };
enum class ParticleStopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

class ParticleSystem : public Component {
  ENGINE_COMPONENT(ParticleSystem)

 public:
  /// Seconds of one emission cycle.
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  /// Seconds a particle lives.
  float startLifetime = 5;
  /// Units per second along its direction.
  float startSpeed = 5;
  /// Diameter, world units.
  float startSize = 1;
  Color startColor = Color::White();
  /// The colour a particle fades to by the end of its life (times `startColor`).
  Color endColor = Color::White();
  /// Times the world's gravity (9.81 units per second², downwards); 0 floats.
  float gravityModifier = 0;
  int maxParticles = 1000;
  /// The emission switch: rate and bursts only act while it is on.
  bool emissionEnabled = true;
  /// Particles per second while emitting.
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  /// Half-angle of the cone of directions around +z, degrees (0 a jet, 90 a hemisphere, 180 all round).
  float shapeAngle = 25;
  /// Radius of the disc particles start from, world units.
  float shapeRadius = 0.5f;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool useUnscaledTime = false;
  /// Playback rate (1 = normal).
  float simulationSpeed = 1;
  /// Whether the physics world sweeps the particles against colliders (see above).
  bool collision = false;
  /// Layer mask of the colliders particles hit; every layer but "Ignore Raycast" by default.
  int collidesWith = ~(1 << kLayerIgnoreRaycast);
  /// Whether particles hit trigger colliders too.
  bool collidesWithTriggers = false;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Starts playing (also the particle systems below it when `withChildren`).
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  /// Removes every particle (playing goes on).
  void Clear(bool withChildren = true);
  /// Spawns `count` particles now, up to `maxParticles` alive.
  void Emit(int count);
  /// Advances by `seconds` now, as the update does with the frame time.
  void Simulate(float seconds);

  bool IsPlaying() const { return playing_; }
  /// Playing and within an emitting cycle (whether or not the emission switch is on).
  bool IsEmitting() const { return playing_ && emitting_; }
  /// Not playing and no particle left.
  bool IsStopped() const { return !playing_ && particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float PlaybackTime() const;
  const std::vector<Particle>& Particles() const { return particles_; }
  /// A particle's position in world space.
  Vec3 WorldPosition(const Particle& p) const;
  /// A particle's colour at its age (startColor toward endColor).
  Color ColorOf(const Particle& p) const;

  /// For the physics step: hands `hit` each particle's world movement since the last sweep
  /// (particles that have not moved are skipped); a particle for which it answers true dies.
  void SweepParticles(const std::function<bool(Vec3 from, Vec3 to)>& hit);
  /// The enabled particle systems of `engine` with `collision` on, in the order they were
  /// switched on.
  static std::vector<ParticleSystem*> Colliding(Engine& engine);

 private:
  void Spawn(int count);
  void StartCycle();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  double time_ = 0;  // seconds since Play
  bool inclusiveStart_ = true;
  double rateCarry_ = 0;
};

}  // namespace engine
