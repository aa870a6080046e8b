// The Bullet objects of one world, owned together and torn down in reverse order of creation.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

struct BulletWorld {
  explicit BulletWorld(const btVector3& gravity) { world.setGravity(gravity); }
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

}  // namespace engine
