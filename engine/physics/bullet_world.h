// The Bullet objects of one world, owned together and torn down in reverse order of creation.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's world, less its recomputation of every static collider's bounds at each step: a static
// collider moves only with its object, and that move updates its bounds before the step.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* o = m_collisionObjects[i];
      // A kinematic body counts as static to Bullet, and it moves.
      if (!o->isStaticObject() || o->isKinematicObject()) updateSingleAabb(o);
    }
  }
};

struct BulletWorld {
  explicit BulletWorld(const btVector3& gravity) { world.setGravity(gravity); }
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

}  // namespace engine
