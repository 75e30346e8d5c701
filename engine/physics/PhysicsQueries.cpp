/*
 * Runs ray, sphere-sweep and overlap queries on the Bullet world and turns the results into engine
 * hits and colliders. Bullet hands each candidate to a collector or to the overlap loop, which
 * finds the ColliderCore behind it and passes it through one shared filter for shape, liveness,
 * triggers and layer. Ray and sweep collectors steer Bullet through the hit fraction they return,
 * while overlaps take boxes from the broadphase and then measure exactly. Ties and overlap results
 * are ordered by collider id, so the order does not depend on how Bullet walks its trees.
 */
#include "engine/physics/PhysicsQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine::detail {

namespace {

// A null core is a normal input here and is refused. The layer picks one bit of the mask: layer 5
// with mask 0x20 shifts down to 1 and passes, with mask 0x10 it gives 0. The cast to unsigned
// makes a mask of -1 accept all 32 layers.
bool Accept(const ColliderCore* c, int mask, bool triggers) {
  if (!c || !c->shape || !c->collider->IsAlive()) return false;
  if (c->isTrigger && !triggers) return false;
  return (static_cast<uint32_t>(mask) >> (c->collider->GetObject().Layer() & 31)) & 1u;
}

RaycastHit MakeHit(ColliderCore& c, Vec3 point, Vec3 normal, float distance) {
  RaycastHit h;
  h.point = point;
  h.normal = normal.Normalized();
  h.distance = distance;
  h.collider = c.collider;
  // A collider without a body gives a hit whose rigidbody is null.
  h.rigidbody = c.body ? c.body->rb : nullptr;
  h.object = &c.collider->GetObject();
  return h;
}

/// Whether a point lies inside (or on) a collider's shape.
bool Contains(const ColliderCore& c, Vec3 p) {
  Vec3 closest;
  float d;
  return ClosestSurfacePoint(c, p, closest, d) && d <= 1e-4f;
}

// Bullet skips whatever lies beyond the fraction that addSingleResult returns. Nearest-only mode
// shrinks that fraction with each better hit; `all` mode leaves it alone, so farther hits keep
// coming.
struct RayCollector : btCollisionWorld::RayResultCallback {
  Ray ray;
  float length = 0;
  int mask = 0;
  bool triggers = true;
  bool all = false;
  std::vector<RaycastHit> hits;
  std::vector<uint64_t> ids;

  bool needsCollision(btBroadphaseProxy*) const override { return true; }  // filtered per collider below

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound shape Bullet passes the child's index in m_triangleIndex; -1 means there was
    // no local shape info.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderCore* c = ColliderOf(r.m_collisionObject, child);
    if (!Accept(c, mask, triggers)) return m_closestHitFraction;
    // `length` must be the length the ray was cast with: a fraction of 0.25 on a 40 unit ray is a
    // distance of 10.
    const float distance = r.m_hitFraction * length;
    // A ray that starts inside a collider does not hit it.
    if (distance <= 1e-3f && Contains(*c, ray.origin)) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h = MakeHit(*c, ray.GetPoint(distance), FromBt(n), distance);
    if (all) {
      hits.push_back(h);
      ids.push_back(c->id);
      return m_closestHitFraction;
    }
    // The empty test lets in a first hit at fraction 1, which is not below the starting value of
    // 1. On a tie the hit reported first stays.
    if (hits.empty() || r.m_hitFraction < m_closestHitFraction) {
      hits.assign(1, h);
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
    }
    return m_closestHitFraction;
  }
};

// Keeps the nearest acceptable hit only, and narrows the sweep to it through the returned
// fraction.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  Ray ray;
  float length = 0;
  int mask = 0;
  bool triggers = true;
  std::optional<RaycastHit> hit;

  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderCore* c = ColliderOf(r.m_hitCollisionObject, child);
    // Colliders the sphere already overlaps where it starts are not hits.
    if (!Accept(c, mask, triggers) || r.m_hitFraction <= 0) return m_closestHitFraction;
    if (hit && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Despite its name, m_hitPointLocal is in world space. The distance is how far the sphere's
    // centre travelled: a sphere of radius 0.5 sent at a wall 10 away reports 9.5.
    hit = MakeHit(*c, FromBt(r.m_hitPointLocal), FromBt(n), r.m_hitFraction * length);
    m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
};

struct AabbCollector : btBroadphaseAabbCallback {
  std::vector<const btCollisionObject*> objects;
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

}  // namespace

std::vector<RaycastHit> PhysicsQueries::Raycast(WorldCore& w, const Ray& ray, float length, int mask, bool triggers,
                                                bool all) {
  RayCollector cb;
  cb.ray = ray;
  cb.length = length;
  cb.mask = mask;
  cb.triggers = triggers;
  cb.all = all;
  w.world->rayTest(ToBt(ray.origin), ToBt(ray.GetPoint(length)), cb);
  if (all) {
    // `hits` and `ids` run in parallel, so indices are sorted instead of the hits. Distances {7,
    // 3, 3} with ids {1, 9, 4} give the order {2, 1, 0}.
    std::vector<size_t> order(cb.hits.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
      return cb.hits[x].distance != cb.hits[y].distance ? cb.hits[x].distance < cb.hits[y].distance : cb.ids[x] < cb.ids[y];
    });
    std::vector<RaycastHit> sorted;
    sorted.reserve(order.size());
    for (size_t i : order) sorted.push_back(cb.hits[i]);
    return sorted;
  }
  return cb.hits;
}

std::optional<RaycastHit> PhysicsQueries::SphereCast(WorldCore& w, const Ray& ray, float radius, float length, int mask,
                                                     bool triggers) {
  btSphereShape sphere(radius);
  SweepCollector cb;
  cb.ray = ray;
  cb.length = length;
  cb.mask = mask;
  cb.triggers = triggers;
  const btTransform from = MakeBtTransform(ray.origin, Quat::Identity());
  const btTransform to = MakeBtTransform(ray.GetPoint(length), Quat::Identity());
  w.world->convexSweepTest(&sphere, from, to, cb);
  return cb.hit;
}

std::vector<Collider*> PhysicsQueries::Overlap(WorldCore& w, Vec3 center, float radius, int mask, bool triggers,
                                               bool firstOnly) {
  AabbCollector boxes;
  const Vec3 r{radius, radius, radius};
  w.broadphase->aabbTest(ToBt(center - r), ToBt(center + r), boxes);
  std::vector<ColliderCore*> found;
  btSphereShape point(0);
  const btTransform at = MakeBtTransform(center, Quat::Identity());
  auto test = [&](ColliderCore* c) {
    // The cast below holds only for convex shapes, so any other shape leaves here.
    if (!Accept(c, mask, triggers) || !c->shape->isConvex()) return;
    const auto* shape = static_cast<const btConvexShape*>(c->shape);
    const btTransform tr = ShapeWorldTransform(*c);
    btGjkEpaSolver2::sResults res;
    // GJK on the cores, then the margins: the sphere is a point with the query's radius.
    const bool separated = btGjkEpaSolver2::Distance(&point, at, shape, tr, tr.getOrigin() - at.getOrigin(), res);
    // Overlapping cores count as touching without a distance. Otherwise, with radius 2 and margin
    // 0.04, a core distance of 2.03 touches and 2.05 does not.
    if (!separated || res.distance <= radius + shape->getMargin()) found.push_back(c);
  };
  for (const btCollisionObject* o : boxes.objects) {
    if (o->getUserIndex() == kColliderObject) {
      test(static_cast<ColliderCore*>(o->getUserPointer()));
    } else if (o->getUserIndex() == kBodyObject) {
      // A body's user pointer leads to its BodyCore, so each of its solids is tested on its own.
      for (ColliderCore* c : static_cast<const BodyCore*>(o->getUserPointer())->solids) test(c);
    }
  }
  // Sorting by id also puts repeats of a collider side by side, which std::unique needs: ids {8,
  // 3, 8} end as {3, 8}.
  std::sort(found.begin(), found.end(), [](const ColliderCore* x, const ColliderCore* y) { return x->id < y->id; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<Collider*> out;
  for (ColliderCore* c : found) {
    out.push_back(c->collider);
    // Stopping only after the sort makes the single result the earliest created match.
    if (firstOnly) break;
  }
  return out;
}

}  // namespace engine::detail
