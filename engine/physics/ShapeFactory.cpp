// Bullet shapes for our colliders, and the geometric tests the world runs on them.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine::detail {

namespace {

// The least half extent or radius, so a collider of size zero becomes tiny rather than degenerate.
constexpr float kMinExtent = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Returns a new shape that the caller must free with DestroyShape, or null after logging why.
// Scale is used without its sign except for meshes, where a negative axis has to mirror the
// points.
btCollisionShape* BuildShape(const ShapeDesc& desc, Vec3 scale, Logger& log) {
  const Vec3 s = Abs(scale);
  if (!Finite(s) || !Finite(desc.center)) {
    log.Error("Physics: a collider has a non-finite size or scale; it is left out of the world");
    return nullptr;
  }
  switch (desc.kind) {
    case ShapeDesc::Kind::Box: {
      Vec3 half = Vec3::Scale(Abs(desc.size), s) * 0.5f;
      // Finite inputs can still overflow when multiplied; leaving the switch reaches the shared
      // error at the end.
      if (!Finite(half)) break;
      half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)};
      auto* box = new btBoxShape(ToBt(half));
      // The margin sits inside the box; a thin box needs a thinner one.
      box->setMargin(std::min(kDefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
      return box;
    }
    case ShapeDesc::Kind::Sphere: {
      const float r = std::fabs(desc.radius) * std::max({s.x, s.y, s.z});
      if (!std::isfinite(r)) break;
      return new btSphereShape(std::max(r, kMinExtent));
    }
    case ShapeDesc::Kind::Capsule: {
      // Directions outside 0 to 2 are clamped, so 7 means the z axis.
      const int axis = std::clamp(desc.direction, 0, 2);
      // The radius takes the larger of the two scales across the axis, while the height takes the
      // scale along it.
      const float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
      const float r = std::max(std::fabs(desc.radius) * across, kMinExtent);
      const float total = std::fabs(desc.height) * s[axis];
      if (!std::isfinite(r) || !std::isfinite(total)) break;
      // The height includes both caps, but Bullet wants only the straight part: height 2 with
      // radius 0.5 leaves 1. A height below the diameter leaves 0, which is a sphere.
      const float cylinder = std::max(0.0f, total - 2 * r);
      if (axis == 0) return new btCapsuleShapeX(r, cylinder);
      if (axis == 2) return new btCapsuleShapeZ(r, cylinder);
      return new btCapsuleShape(r, cylinder);
    }
    case ShapeDesc::Kind::ConvexMesh: {
      if (!desc.points || desc.points->size() < 4) {
        log.Error("Physics: a mesh collider needs at least 4 points; it is left out of the world");
        return nullptr;
      }
      auto* hull = new btConvexHullShape();
      for (const Vec3& p : *desc.points) {
        if (!Finite(p)) continue;
        // The false puts off the bounding box, which is computed once after the loop and not for
        // every point.
        hull->addPoint(ToBt(Vec3::Scale(p, scale)), false);
      }
      hull->recalcLocalAabb();
      hull->optimizeConvexHull();
      hull->setMargin(0.01f);
      // Counted again, since non-finite points were skipped and the optimisation drops points
      // inside the hull.
      if (hull->getNumPoints() < 4) {
        delete hull;
        log.Error("Physics: a mesh collider's points enclose no volume; it is left out of the world");
        return nullptr;
      }
      return hull;
    }
  }
  log.Error("Physics: a collider's size is out of range; it is left out of the world");
  return nullptr;
}

void DestroyShape(btCollisionShape* shape) { delete shape; }

// Used by RebuildBody to share out mass, so the volumes matter relative to each other. A missing
// shape counts as 0.
float ShapeVolume(const btCollisionShape* shape) {
  if (!shape) return 0;
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
      return 8 * h.x() * h.y() * h.z();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const float r = static_cast<const btSphereShape*>(shape)->getRadius();
      return 4.0f / 3.0f * kPi * r * r * r;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* c = static_cast<const btCapsuleShape*>(shape);
      const float r = c->getRadius();
      // Cylinder plus the two caps as one ball: radius 0.5 and half height 0.5 give about 0.785 +
      // 0.524 = 1.309.
      return kPi * r * r * 2 * c->getHalfHeight() + 4.0f / 3.0f * kPi * r * r * r;
    }
    default: {
      btTransform id;
      id.setIdentity();
      btVector3 lo, hi;
      shape->getAabb(id, lo, hi);
      const btVector3 d = hi - lo;
      // A hull fills roughly half of its box.
      return 0.5f * std::max(d.x(), 0.0f) * std::max(d.y(), 0.0f) * std::max(d.z(), 0.0f);
    }
  }
}

ColliderCore* ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObject) return static_cast<ColliderCore*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto* b = static_cast<const BodyCore*>(object->getUserPointer());
  if (b->solids.empty()) return nullptr;
  if (b->ownShape && b->ownShape->isCompound()) {
    // Child indices follow the order of solids, as RebuildBody adds them. The check also turns
    // away a negative index.
    if (childIndex < 0 || childIndex >= static_cast<int>(b->solids.size())) return nullptr;
    return b->solids[static_cast<size_t>(childIndex)];
  }
  return b->solids.front();
}

BodyCore* BodyOf(const btCollisionObject* object) {
  if (!object) return nullptr;
  if (object->getUserIndex() == kBodyObject) return static_cast<BodyCore*>(object->getUserPointer());
  // Null for a static collider, the riding body for a trigger.
  if (object->getUserIndex() == kColliderObject) return static_cast<ColliderCore*>(object->getUserPointer())->body;
  return nullptr;
}

btTransform ShapeWorldTransform(const ColliderCore& c) {
  if (c.object) return c.object->getWorldTransform();
  // A solid on a body has no object, so its pose comes from the body's frame and its offset from
  // the centre of mass.
  if (c.body && c.body->body) return c.body->body->getWorldTransform() * MakeBtTransform(c.localPos, c.localRot);
  btTransform t;
  t.setIdentity();
  return t;
}

bool ShapesOverlap(const ColliderCore& a, const ColliderCore& b) {
  // The casts below are valid only for convex shapes; anything else counts as not overlapping.
  if (!a.shape || !b.shape || !a.shape->isConvex() || !b.shape->isConvex()) return false;
  const auto* sa = static_cast<const btConvexShape*>(a.shape);
  const auto* sb = static_cast<const btConvexShape*>(b.shape);
  const btTransform ta = ShapeWorldTransform(a), tb = ShapeWorldTransform(b);
  btGjkEpaSolver2::sResults r;
  // GJK on the shapes' cores, then the margins: no penetration depth is needed, and the
  // expensive part of a deep overlap (EPA) is never run.
  const bool separated = btGjkEpaSolver2::Distance(sa, ta, sb, tb, tb.getOrigin() - ta.getOrigin(), r);
  if (!separated) return true;  // penetrating, or GJK gave up on shapes that just touch
  // Cores 0.06 apart with margins of 0.04 each touch, as 0.06 is within 0.08. For a sphere the
  // core is its centre and the margin its radius.
  return r.distance <= sa->getMargin() + sb->getMargin();
}

// The distance is negative when the point lies inside. closest is written only on success.
bool ClosestSurfacePoint(const ColliderCore& c, Vec3 point, Vec3& closest, float& distance) {
  if (!c.shape || !c.shape->isConvex()) return false;
  btGjkEpaSolver2::sResults r;
  distance = btGjkEpaSolver2::SignedDistance(ToBt(point), 0, static_cast<const btConvexShape*>(c.shape),
                                             ShapeWorldTransform(c), r);
  // Bullet returns infinity when it finds no answer.
  if (!std::isfinite(distance)) return false;
  closest = FromBt(r.witnesses[0]);
  return true;
}

}  // namespace engine::detail
