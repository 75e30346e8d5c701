#pragma once
// Keeps the Bullet world in step with the scene: places colliders on their bodies, builds
// compound shapes and mass properties, connects joints, follows moved objects and writes
// simulated poses back. Internal to engine/physics.

#include <vector>

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Collider;

namespace detail {

struct WorldCore;
struct BodyCore;
struct ColliderCore;
struct JointCore;

class SceneSync {
 public:
  explicit SceneSync(WorldCore& core);
  ~SceneSync();
  SceneSync(const SceneSync&) = delete;
  SceneSync& operator=(const SceneSync&) = delete;

  /// Brings Bullet up to date with the scene: before each step and each query.
  void SyncIn();
  /// After a step: dynamic bodies move their objects (parents first), kinematic bodies that
  /// were moved land, triggers on bodies follow, and the transform versions are noted.
  void SyncOut();

  /// Takes a collider out of Bullet and off its body (its core stays registered).
  void Detach(ColliderCore& c);
  /// Takes a body out of Bullet with its joints' constraints; its colliders become homeless.
  void RemoveBody(BodyCore& b);
  void DropConstraint(JointCore& j);
  /// Shapes may still be referenced by a compound until its body is rebuilt: freed later.
  void RetireShape(btCollisionShape* shape);
  /// Every object re-enters the broadphase with the current layer masks.
  void RefreshFilters();

 private:
  BodyCore* FindOwner(const Collider& c) const;
  void Place(ColliderCore& c, BodyCore* owner);
  void EnsureShape(ColliderCore& c);
  btCollisionObject* MakeObject(ColliderCore& c, bool ridesBody);
  void UpdateStaticPose(ColliderCore& c);
  void RebuildBody(BodyCore& b);
  void TeleportBody(BodyCore& b);
  void FollowBody(BodyCore& b);
  void ApplyGravity(BodyCore& b);
  void ApplyFactors(BodyCore& b);
  void ApplyCollisionDetection(BodyCore& b);
  void AddBodyToWorld(BodyCore& b);
  void ReaddObject(ColliderCore& c);
  void SyncJoints();
  void SortWriteOrder();

  WorldCore& c_;
  std::vector<btCollisionShape*> retired_;
};

}  // namespace detail
}  // namespace engine
