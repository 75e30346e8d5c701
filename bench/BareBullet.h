#pragma once
// What the benchmarks' bare Bullet worlds share: the world itself, built as the engine builds
// its own, and the pull of a full pin toward a fixed point with gravity cancelled (the least a
// puppet does to each of its bodies every step).
#include <btBulletDynamicsCommon.h>

namespace bench {

struct BareBulletWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

inline void PullToward(btRigidBody& b, const btVector3& pin, const btVector3& gravity, float dt) {
  const float kp = 100, kd = 20, d = kp * dt + kd;
  const btVector3 err = pin - b.getWorldTransform().getOrigin();
  const btVector3 dv = (err * kp - b.getLinearVelocity() * d) * (dt / (1 + dt * d)) - gravity * dt;
  b.setLinearVelocity(b.getLinearVelocity() + dv);
}

}  // namespace bench
