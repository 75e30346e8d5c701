#pragma once
// Bookkeeping shared by the physics sources; internal to engine/physics (game code never
// includes it). Bullet classes are only named here: their headers stay in the .cpp files.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Collider.h"

class btRigidBody;
class btCollisionObject;
class btCollisionShape;
class btTypedConstraint;
class btVector3;
class btQuaternion;
class btTransform;
class btMatrix3x3;
class btDiscreteDynamicsWorld;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace engine {

class Engine;
class Logger;
class Rigidbody;
class Collider;
class Joint;

namespace detail {

class SceneSync;
class ContactTracker;

// Conversions, in one place (PhysicsConvert.cpp).
btVector3 ToBt(Vec3 v);
Vec3 FromBt(const btVector3& v);
btQuaternion ToBt(Quat q);
Quat FromBt(const btQuaternion& q);
btTransform MakeBtTransform(Vec3 p, Quat q);

/// A body's mass as simulated: at least 1e-4 kg (bad values included).
inline float SafeMass(float m) { return m > 1e-4f && m < 3.4e38f ? m : 1e-4f; }

/// What a Bullet collision object's user index says it is.
enum CoreKind : int { kBodyObject = 1, kColliderObject = 2 };

struct BodyCore;

struct ColliderCore {
  Collider* collider = nullptr;
  Ref<Collider> ref;
  /// Registration order; pairs and queries are ordered by it.
  uint64_t id = 0;
  /// The body it belongs to, or null for a static collider.
  BodyCore* body = nullptr;
  /// Built for `desc` and `scale`; null when the data cannot make a shape.
  btCollisionShape* shape = nullptr;
  ShapeDesc desc;
  Vec3 scale{1, 1, 1};
  bool shapeDirty = true;
  /// Its own collision object: static colliders and triggers (triggers on bodies follow them).
  btCollisionObject* object = nullptr;
  bool isTrigger = false;
  /// Pose of the shape in its body's centre-of-mass frame (colliders on bodies).
  Vec3 localPos;
  Quat localRot;
  /// Pose of the shape in the body object's frame, world units, to notice moves of child objects.
  Vec3 relPos;
  Quat relRot;
  uint64_t seenVersion = 0;
  int layer = 0;
  /// Placed since it was registered or lost its body (on a body, static, or shapeless).
  bool placed = false;
};

struct BodyCore {
  Rigidbody* rb = nullptr;
  uint64_t id = 0;
  btRigidBody* body = nullptr;
  /// Owned shape: the compound, or a placeholder for a body with no solid collider. Null when
  /// the single solid collider's shape is used as it is.
  btCollisionShape* ownShape = nullptr;
  /// Solid colliders in compound child order (creation order); triggers ride along separately.
  std::vector<ColliderCore*> solids;
  std::vector<ColliderCore*> triggers;
  /// Centre of mass in the object's frame, world units (object rotation, object scale applied).
  Vec3 com;
  bool dirty = true;
  bool inWorld = false;
  /// Grows when the Bullet body's frame changes meaning (centre of mass); joints rebuild then.
  uint64_t generation = 1;
  uint64_t seenVersion = 0;
  int layer = 0;
  // The settings the Bullet body was built with, to notice edits of the fields.
  float mass = 1;
  bool kinematic = false;
  bool gravity = true;
  int constraints = 0;
  int collisionDetection = 0;
  Vec3 inertia{1, 1, 1};
  // A MovePosition / MoveRotation for the coming step.
  bool hasMovePos = false;
  bool hasMoveRot = false;
  Vec3 movePos;
  Quat moveRot;
  /// Velocity before the last step, for contact reports.
  Vec3 preStepVelocity;
  /// Hierarchy depth of the object, for writing poses back parents first.
  int depth = 0;
};

struct JointCore {
  Joint* joint = nullptr;
  uint64_t id = 0;
  btTypedConstraint* constraint = nullptr;
  BodyCore* a = nullptr;
  BodyCore* b = nullptr;
  uint64_t generationA = 0;
  uint64_t generationB = 0;
  /// The connected body the rest pose was taken with.
  Ref<Rigidbody> restFor;
  bool hasRest = false;
  Quat restRel;
  /// Joint axes in this object's local space, fixed at connection.
  Quat axes;
  bool warned = false;
};

/// What a joint needs to make its constraint.
struct JointBuild {
  btRigidBody* a = nullptr;
  btRigidBody* b = nullptr;
  /// Joint frames in each body's centre-of-mass frame.
  const btTransform* frameA = nullptr;
  const btTransform* frameB = nullptr;
  btTypedConstraint* result = nullptr;
};

struct WorldCore {
  Engine* engine = nullptr;
  Logger* log = nullptr;
  btDefaultCollisionConfiguration* config = nullptr;
  btCollisionDispatcher* dispatcher = nullptr;
  btBroadphaseInterface* broadphase = nullptr;
  btSequentialImpulseConstraintSolver* solver = nullptr;
  btDiscreteDynamicsWorld* world = nullptr;
  btOverlapFilterCallback* filter = nullptr;
  std::unique_ptr<SceneSync> sync;
  std::unique_ptr<ContactTracker> contacts;

  /// Row a: the layers that layer a meets.
  uint32_t layerMask[32];

  std::vector<std::unique_ptr<BodyCore>> bodies;
  std::vector<std::unique_ptr<ColliderCore>> colliders;
  std::vector<std::unique_ptr<JointCore>> joints;
  uint64_t nextId = 1;
  /// A body or collider came or went: colliders look for their bodies again.
  bool ownersDirty = true;
  /// The collision matrix changed: pairs are filtered again.
  bool filtersDirty = false;
  /// Bodies came, went or moved in the hierarchy: the write-back order is sorted again.
  bool orderDirty = true;
  std::vector<BodyCore*> writeOrder;

  bool Meets(int layerA, int layerB) const { return (layerMask[layerA & 31] >> (layerB & 31)) & 1u; }
};

// ShapeFactory.cpp
/// A Bullet shape for `desc` at world scale `scale`; null (with an error logged) for bad data.
btCollisionShape* BuildShape(const ShapeDesc& desc, Vec3 scale, Logger& log);
void DestroyShape(btCollisionShape* shape);
/// Volume of the shape, m³, for sharing a body's mass between its colliders.
float ShapeVolume(const btCollisionShape* shape);

/// The collider behind a Bullet object (`childIndex`: the compound child, -1 when none).
ColliderCore* ColliderOf(const btCollisionObject* object, int childIndex);
/// The body behind a Bullet object: its own, or the body a trigger object rides on.
BodyCore* BodyOf(const btCollisionObject* object);
/// World pose of a collider's shape as the simulation has it.
btTransform ShapeWorldTransform(const ColliderCore& c);
/// Whether two colliders' shapes overlap or touch.
bool ShapesOverlap(const ColliderCore& a, const ColliderCore& b);
/// Signed distance from `point` to the collider's surface (negative inside); `closest` gets the
/// surface point. False when the collider has no shape.
bool ClosestSurfacePoint(const ColliderCore& c, Vec3 point, Vec3& closest, float& distance);

// Stable spring–damper drives (DriveMath.cpp). `k` is the inverse-inertia (or inverse-mass)
// matrix of the pair the drive acts on, world axes.
/// Torque (or force) of a drive with world-space stiffness `spring` and damping `damper`
/// matrices toward error `error` against relative velocity `velocity`, solved implicitly for the
/// step `dt`.
btVector3 ImplicitDrive(const btMatrix3x3& spring, const btMatrix3x3& damper, const btMatrix3x3& k,
                        const btVector3& error, const btVector3& velocity, float dt);
/// Rotation vector (axis × angle, radians) that turns `from` into `to`, shortest way.
btVector3 RotationError(const btQuaternion& from, const btQuaternion& to);
/// World inverse inertia of a body with its angular factor applied (zero when kinematic).
btMatrix3x3 InverseInertia(const btRigidBody& body);

}  // namespace detail
}  // namespace engine
