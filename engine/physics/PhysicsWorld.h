#pragma once
// The physics of one engine, on Bullet: `engine.Service<PhysicsWorld>()`.
//
// Each fixed step (see engine/Engine.h), after FixedUpdate and the physics-step tweens:
//   1. step listeners (ragdoll puppets) set their forces and joint targets;
//   2. bodies and colliders catch up with changes made since the last step: components added,
//      removed, switched or edited, objects moved, re-parented, rescaled or moved to another
//      layer (a body follows its object when code moved the object);
//   3. joint drives, drag and speed limits act, and Bullet integrates one step of `dt`;
//   4. dynamic bodies move their objects (parents before children);
//   5. contacts are gathered from Bullet's manifolds and trigger overlaps, and reported to the
//      components of both objects (and of each collider's body object, when the collider sits
//      on a child): for each pair, in order of the colliders' creation, first the collision
//      exits, enters and stays, then the trigger exits, enters and stays. Reports go to every
//      live component of an active object, enabled or not. Callbacks may destroy objects and
//      add or remove bodies: the rest of the reports still go out, to the objects still alive;
//   6. the particles of colliding particle systems (engine/render/ParticleSystem.h) are swept
//      from where the last step saw them to where they are, as rays against the world of this
//      step (gathered with the contacts, before any callback); a particle that hits dies, and
//      after the other reports each system and collider hit hears OnParticleCollision, in the
//      order the systems were switched on and the colliders were first hit.
// A pair is in contact while Bullet's manifold for it has points (its breaking distance gives
// hysteresis); stays are not reported while neither side is awake or kinematic. A pair that ends because a collider was removed or switched off reports its exit
// at the next step, when both colliders still exist; otherwise nothing is sent.
//
// Layers: objects are on layers 0..31; two colliders meet only when the collision matrix lets
// their layers meet (a body uses its own object's layer). Queries take a layer mask and test
// each collider's own object's layer. Collisions need a dynamic body on one side; triggers need
// a body (dynamic or kinematic) on one side.
//
// Everything runs on the main thread, in a fixed order: the same inputs give the same result.

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/LiveList.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/System.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Engine;
class Rigidbody;
class Collider;
class Joint;
class PhysicsStepListener;
}  // namespace engine

class btDiscreteDynamicsWorld;

namespace engine {
namespace detail {
struct WorldCore;
}

/// Every layer.
inline constexpr int kAllLayers = -1;
/// Every layer but "Ignore Raycast".
inline constexpr int kDefaultRaycastLayers = ~(1 << kLayerIgnoreRaycast);
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

class PhysicsWorld : public System {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// m/s²; default (0, −9.81, 0).
  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 g);

  /// Whether objects on layers `a` and `b` collide (and touch triggers). All pairs do by default.
  void SetLayerCollision(int a, int b, bool collide);
  bool GetLayerCollision(int a, int b) const;

  /// Whether queries asked with QueryTriggerInteraction::UseGlobal see triggers.
  bool queriesHitTriggers = true;

  // --- Queries ------------------------------------------------------------------------------
  // Queries first bring the world up to date with the scene, as a step does. A ray that starts
  // inside a collider does not hit that collider. Infinite distances are capped at 100 km.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfiniteDistance,
                                    int layerMask = kDefaultRaycastLayers,
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                    int layerMask = kDefaultRaycastLayers,
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfiniteDistance,
                                     int layerMask = kDefaultRaycastLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// A sphere of `radius` swept along the ray; colliders it overlaps at the start are not hit.
  std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfiniteDistance,
                                       int layerMask = kDefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Colliders touching or inside the sphere, in order of creation. Pointers are good until the
  /// end of the frame at most.
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = kAllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  bool CheckSphere(Vec3 center, float radius, int layerMask = kDefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /// Brings bodies and colliders up to date with the scene now (queries and steps do it too).
  void SyncTransforms();

  /// Listeners act in each step before integration, in the order added. A listener that is a
  /// component leaves the list by itself when it is destroyed; any other must remove itself.
  void AddStepListener(PhysicsStepListener* listener);
  void RemoveStepListener(PhysicsStepListener* listener);

  // --- State, for tests and tools ---------------------------------------------------------
  int BodyCount() const;
  int ColliderCount() const;
  /// Constraints currently in the Bullet world.
  int ConstraintCount() const;
  /// Collider pairs in contact (collisions and trigger overlaps) after the last step.
  int ContactPairCount() const;
  /// The Bullet world behind this one, for the benchmark that copies a scene into a bare
  /// Bullet world to weigh what the engine adds. Game code never touches it.
  btDiscreteDynamicsWorld* BulletWorldForBenchmarks() const;

  // System.
  void PhysicsStep(float dt) override;

 private:
  friend class Rigidbody;
  friend class Collider;
  friend class Joint;
  void Register(Rigidbody& rb);
  void Unregister(Rigidbody& rb);
  void Register(Collider& c);
  void Unregister(Collider& c);
  void Register(Joint& j);
  void Unregister(Joint& j);

  Engine& engine_;
  Vec3 gravity_{0, -9.81f, 0};
  std::unique_ptr<detail::WorldCore> core_;
  LiveList<PhysicsStepListener> listeners_;
};

}  // namespace engine
