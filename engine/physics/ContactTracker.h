#pragma once
// Turns Bullet's manifolds and the trigger overlaps after a step into enter / stay / exit
// reports, and sends them. Internal to engine/physics.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

class Object;
class ParticleSystem;

namespace detail {

struct WorldCore;
struct ColliderCore;

class ContactTracker {
 public:
  explicit ContactTracker(WorldCore& core);

  /// Reads the contacts and trigger overlaps of the step just taken.
  void Gather();
  /// Sends the reports of the last Gather. Callbacks may change the scene freely.
  void Dispatch();
  /// Sweeps the particles of colliding particle systems against the world as it stands after
  /// the step; particles that hit die.
  void GatherParticles();
  /// Sends the particle hits of the last GatherParticles.
  void DispatchParticles();
  /// Collider pairs in contact after the last Gather.
  int PairCount() const { return static_cast<int>(current_.size()); }

 private:
  struct Side {
    Ref<Collider> collider;
    Ref<Rigidbody> body;
    Vec3 velocity;
  };
  struct Pair {
    uint64_t a = 0, b = 0;  // collider ids, a < b
    Side sa, sb;
    bool trigger = false;
    /// A body on either side is kinematic or awake (stays are not sent between sleepers).
    bool awake = false;
    // Range in points_ (collisions).
    size_t begin = 0, end = 0;
  };
  struct Point {
    uint64_t a = 0, b = 0;
    ColliderCore* ca = nullptr;
    ColliderCore* cb = nullptr;
    Vec3 point;
    Vec3 normal;  // toward a
    float separation = 0;
    float impulse = 0;
  };
  struct ParticleHit {
    Ref<ParticleSystem> system;
    Side hit;
  };
  enum class Kind { Enter, Stay, Exit };

  Pair MakePair(ColliderCore& a, ColliderCore& b, bool trigger) const;
  void GatherTriggers();
  void SendCollision(const Pair& p, Kind kind, const std::vector<Point>& points);
  void SendTrigger(const Pair& p, Kind kind);
  /// The objects that hear about a collider: its own, and its body's when that is another.
  static void Receivers(const Side& s, Object*& first, Object*& second);

  WorldCore& c_;
  std::vector<Point> points_;
  std::vector<Pair> current_;
  std::vector<Pair> previous_;
  std::vector<ParticleHit> particleHits_;
};

}  // namespace detail
}  // namespace engine
