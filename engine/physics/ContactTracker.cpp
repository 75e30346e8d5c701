/*
 * Compares the touching collider pairs of two successive steps and turns the differences into
 * enter, stay and exit calls on components. Gather moves the last list to previous_, then rebuilds
 * points_ and current_ from solid contacts and trigger overlaps, sorted by collider id. Dispatch
 * merges the two sorted lists, so it belongs after Gather, once per Gather. Particle hits take a
 * separate path through particleHits_, filled by GatherParticles and emptied by DispatchParticles.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsQueries.h"

namespace engine::detail {

namespace {

template <class F>
void Deliver(Object* o, F call) {
  // An inactive object misses the report; nothing is queued for when it becomes active again.
  if (!o || !o->IsAlive() || !o->ActiveInHierarchy()) return;
  // A snapshot: callbacks may add components (destruction waits for the end of the frame).
  for (Component* comp : o->GetComponents<Component>()) {
    // Checked per component, because a callback earlier in this loop may have destroyed a later
    // one.
    if (comp->IsAlive()) call(*comp);
  }
}

// Orders id pairs by a, then by b: (2, 9) comes before (3, 1). The sorts in Gather and the merge
// in Dispatch must share this order.
bool KeyLess(uint64_t a0, uint64_t b0, uint64_t a1, uint64_t b1) { return a0 != a1 ? a0 < a1 : b0 < b1; }

}  // namespace

ContactTracker::ContactTracker(WorldCore& core) : c_(core) {}

ContactTracker::Pair ContactTracker::MakePair(ColliderCore& a, ColliderCore& b, bool trigger) const {
  auto side = [](ColliderCore& c) {
    Side s;
    // Refs, not core pointers: an exit is sent from the previous step's pair, when the collider or
    // body may already be gone.
    s.collider = c.ref;
    if (c.body) {
      s.body = c.body->rb;
      s.velocity = c.body->preStepVelocity;
    }
    return s;
  };
  // A kinematic body counts as awake whatever Bullet's activation state says. A collider without a
  // body does not, so a sleeping body resting on a static floor gets no stays.
  auto awake = [](const ColliderCore& c) { return c.body && (c.body->kinematic || c.body->body->isActive()); };
  Pair p;
  p.a = a.id;
  p.b = b.id;
  p.sa = side(a);
  p.sb = side(b);
  p.trigger = trigger;
  p.awake = awake(a) || awake(b);
  return p;
}

void ContactTracker::Gather() {
  // After the swap, begin and end in previous_ index points that are cleared below, which is why
  // SendCollision reads no contacts for an exit.
  previous_.swap(current_);
  current_.clear();
  points_.clear();

  btCollisionDispatcher& d = *c_.dispatcher;
  const int manifolds = d.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;  // in contact = the manifold has points
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    for (int k = 0; k < n; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      // The child index picks one collider of a compound, so a single manifold can yield points
      // for several collider pairs.
      ColliderCore* c0 = ColliderOf(o0, pt.m_index0);
      ColliderCore* c1 = ColliderOf(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      Point q;
      // Bullet's normal points from object 1 toward object 0. It is flipped when the ids run the
      // other way, so that it points toward a: with ids 7 and 3, a is 3 and the normal is negated.
      const Vec3 n1to0 = FromBt(pt.m_normalWorldOnB);
      const bool inOrder = c0->id < c1->id;
      q.ca = inOrder ? c0 : c1;
      q.cb = inOrder ? c1 : c0;
      q.a = q.ca->id;
      q.b = q.cb->id;
      q.normal = inOrder ? n1to0 : -n1to0;
      q.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      q.separation = pt.getDistance();
      q.impulse = pt.getAppliedImpulse();
      points_.push_back(q);
    }
  }
  // Brings the points of one pair together even when they come from different manifolds; a stable
  // sort keeps their manifold order within the pair.
  std::stable_sort(points_.begin(), points_.end(), [](const Point& x, const Point& y) { return KeyLess(x.a, x.b, y.a, y.b); });
  // Cuts the sorted points into runs of equal keys, one pair per run: (1,2), (1,2), (1,5) gives
  // the ranges [0,2) and [2,3).
  for (size_t i = 0; i < points_.size();) {
    size_t j = i + 1;
    while (j < points_.size() && points_[j].a == points_[i].a && points_[j].b == points_[i].b) ++j;
    Pair p = MakePair(*points_[i].ca, *points_[i].cb, false);
    p.begin = i;
    p.end = j;
    current_.push_back(std::move(p));
    i = j;
  }
  GatherTriggers();
  // Trigger pairs were appended after the solid ones, so the whole list is sorted again for the
  // merge in Dispatch.
  std::stable_sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return KeyLess(x.a, x.b, y.a, y.b); });
}

void ContactTracker::GatherTriggers() {
  // Bullet computes no contacts for triggers (see the world's near callback): their overlaps
  // are tested here, on the broadphase's candidate pairs, with GJK only.
  btBroadphasePairArray& pairs = c_.broadphase->getOverlappingPairCache()->getOverlappingPairArray();
  std::vector<ColliderCore*> la, lb;
  auto collect = [](const btCollisionObject* o, std::vector<ColliderCore*>& out) {
    out.clear();
    if (o->getUserIndex() == kColliderObject) {
      out.push_back(static_cast<ColliderCore*>(o->getUserPointer()));
    } else if (o->getUserIndex() == kBodyObject) {
      // A body's object stands for its solid colliders here; its triggers have collision objects
      // of their own.
      const auto* b = static_cast<const BodyCore*>(o->getUserPointer());
      out.insert(out.end(), b->solids.begin(), b->solids.end());
    }
  };
  for (int i = 0; i < pairs.size(); ++i) {
    const auto* o0 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    // When both objects respond to contacts, the pair is left to the manifolds read in Gather.
    if (o0->hasContactResponse() && o1->hasContactResponse()) continue;
    collect(o0, la);
    collect(o1, lb);
    for (ColliderCore* x : la) {
      for (ColliderCore* y : lb) {
        // Skips a collider against itself, two solids, and two colliders of one body. The null
        // test matters: without it, two colliders with no body would count as sharing one.
        if (x == y || (!x->isTrigger && !y->isTrigger) || (x->body && x->body == y->body)) continue;
        if (!ShapesOverlap(*x, *y)) continue;
        current_.push_back(x->id < y->id ? MakePair(*x, *y, true) : MakePair(*y, *x, true));
      }
    }
  }
}

// The collider must still be alive, as it is dereferenced unchecked; the callers test it first.
// The second receiver is null when there is no body or it sits on the same object, so nobody hears
// a report twice.
void ContactTracker::Receivers(const Side& s, Object*& first, Object*& second) {
  first = &s.collider.Get()->GetObject();
  Rigidbody* rb = s.body.Get();
  second = rb && &rb->GetObject() != first ? &rb->GetObject() : nullptr;
}

void ContactTracker::SendCollision(const Pair& p, Kind kind, const std::vector<Point>& points) {
  for (int side = 0; side < 2; ++side) {
    const Side& me = side == 0 ? p.sa : p.sb;
    const Side& other = side == 0 ? p.sb : p.sa;
    Collider* mine = me.collider.Get();
    Collider* theirs = other.collider.Get();
    if (!mine || !theirs) return;  // a destroyed side: nothing to report, nothing dangling
    Collision c;
    c.collider = theirs;
    c.rigidbody = other.body.Get();
    c.object = &theirs->GetObject();
    c.thisCollider = mine;
    // The other side's motion as seen from this one, using velocities from before the step. With
    // this side at 2 and the other at -3 along x it is -5, and the second pass reports 5.
    c.relativeVelocity = other.velocity - me.velocity;
    if (kind != Kind::Exit) {
      // Stored normals point toward a, so side b takes them negated. Two points with normal
      // (0,1,0) and impulses 2 and 3 sum to (0,5,0) for a and (0,-5,0) for b.
      const float sign = side == 0 ? 1.0f : -1.0f;
      for (size_t i = p.begin; i < p.end; ++i) {
        const Point& q = points[i];
        c.contacts.push_back({q.point, q.normal * sign, q.separation, mine, theirs});
        c.impulse += q.normal * (sign * q.impulse);
      }
    }
    Object* first;
    Object* second;
    Receivers(me, first, second);
    auto call = [&](Component& comp) {
      if (kind == Kind::Enter) comp.OnCollisionEnter(c);
      if (kind == Kind::Stay) comp.OnCollisionStay(c);
      if (kind == Kind::Exit) comp.OnCollisionExit(c);
    };
    Deliver(first, call);
    Deliver(second, call);
  }
}

void ContactTracker::SendTrigger(const Pair& p, Kind kind) {
  for (int side = 0; side < 2; ++side) {
    const Side& me = side == 0 ? p.sa : p.sb;
    const Side& other = side == 0 ? p.sb : p.sa;
    if (!me.collider || !other.collider) return;
    Object* first;
    Object* second;
    Receivers(me, first, second);
    auto call = [&](Component& comp) {
      // Looked up again for each component, since the callback before it may have destroyed the
      // collider.
      Collider* theirs = other.collider.Get();
      if (!theirs) return;
      if (kind == Kind::Enter) comp.OnTriggerEnter(*theirs);
      if (kind == Kind::Stay) comp.OnTriggerStay(*theirs);
      if (kind == Kind::Exit) comp.OnTriggerExit(*theirs);
    };
    Deliver(first, call);
    Deliver(second, call);
  }
}

void ContactTracker::Dispatch() {
  // Classify first, send afterwards: callbacks may change the scene but not these lists.
  std::vector<const Pair*> exits, enters, stays;
  size_t i = 0, j = 0;
  // A key found only in previous_ is an exit, only in current_ an enter, in both a stay. Previous
  // (1,2), (1,4) against current (1,4), (2,3) gives exit (1,2), stay (1,4), enter (2,3).
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() ||
        (i < previous_.size() && KeyLess(previous_[i].a, previous_[i].b, current_[j].a, current_[j].b))) {
      exits.push_back(&previous_[i++]);
    } else if (i == previous_.size() || KeyLess(current_[j].a, current_[j].b, previous_[i].a, previous_[i].b)) {
      enters.push_back(&current_[j++]);
    } else if (previous_[i].trigger != current_[j].trigger) {
      // A collider switched between trigger and solid: one contact ends, another begins.
      exits.push_back(&previous_[i++]);
      enters.push_back(&current_[j++]);
    } else {
      // A sleeping pair sends no stay but remains in current_, so waking up does not cause a
      // second enter.
      if (current_[j].awake) stays.push_back(&current_[j]);
      ++i;
      ++j;
    }
  }
  // Collision reports go out before trigger reports, and each group runs exits, enters, stays.
  for (bool triggers : {false, true}) {
    for (const Pair* p : exits) {
      if (p->trigger == triggers) triggers ? SendTrigger(*p, Kind::Exit) : SendCollision(*p, Kind::Exit, points_);
    }
    for (const Pair* p : enters) {
      if (p->trigger == triggers) triggers ? SendTrigger(*p, Kind::Enter) : SendCollision(*p, Kind::Enter, points_);
    }
    for (const Pair* p : stays) {
      if (p->trigger == triggers) triggers ? SendTrigger(*p, Kind::Stay) : SendCollision(*p, Kind::Stay, points_);
    }
  }
}

void ContactTracker::GatherParticles() {
  particleHits_.clear();
  if (!c_.engine) return;
  for (ParticleSystem* ps : ParticleSystem::Colliding(*c_.engine)) {
    // Limits the duplicate search below to this system's own hits, so two systems can both report
    // the same collider.
    const size_t firstOfSystem = particleHits_.size();
    const int mask = ps->collidesWith;
    const bool triggers = ps->collidesWithTriggers;
    ps->SweepParticles([&](Vec3 from, Vec3 to) {
      const Vec3 move = to - from;
      const float length = move.Magnitude();
      // A particle that has not moved, or whose position is not finite, gives no usable ray and
      // counts as a miss.
      if (!std::isfinite(length) || !(length > 0) || !std::isfinite(from.x) || !std::isfinite(from.y) ||
          !std::isfinite(from.z)) {
        return false;
      }
      auto hits = PhysicsQueries::Raycast(c_, Ray(from, move), length, mask, triggers, false);
      if (hits.empty() || !hits.front().collider) return false;
      Collider* col = hits.front().collider;
      // One report per system and collider per step: a stream of particles is one contact.
      const bool known = std::any_of(particleHits_.begin() + static_cast<std::ptrdiff_t>(firstOfSystem),
                                     particleHits_.end(),
                                     [col](const ParticleHit& h) { return h.hit.collider.Get() == col; });
      if (!known) {
        ParticleHit h;
        h.system = ps;
        h.hit.collider = col;
        h.hit.body = hits.front().rigidbody;
        particleHits_.push_back(std::move(h));
      }
      // True even when the collider was already known: the particle has hit, though it adds no new
      // report.
      return true;
    });
  }
}

void ContactTracker::DispatchParticles() {
  // Swapped out first: a callback may run queries, never a step, but keep the list ours.
  std::vector<ParticleHit> hits;
  hits.swap(particleHits_);
  for (const ParticleHit& h : hits) {
    ParticleSystem* ps = h.system.Get();
    Collider* col = h.hit.collider.Get();
    if (!ps || !col) continue;  // destroyed by an earlier callback: nothing dangling
    Object* first;
    Object* second;
    Receivers(h.hit, first, second);
    auto toHit = [&h](Component& comp) {
      // Resolved at each call, because an earlier callback for this same hit may have destroyed
      // the system.
      if (ParticleSystem* s = h.system.Get()) comp.OnParticleCollision(s->GetObject());
    };
    Deliver(first, toHit);
    Deliver(second, toHit);
    // The system's own object hears about the hit as well, with the collider's object as the
    // argument.
    auto toSystem = [&h](Component& comp) {
      if (Collider* c = h.hit.collider.Get()) comp.OnParticleCollision(c->GetObject());
    };
    if (ParticleSystem* s = h.system.Get()) Deliver(&s->GetObject(), toSystem);
  }
}

}  // namespace engine::detail
