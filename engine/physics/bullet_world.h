// The Bullet objects of one world, owned together and torn down in reverse order of creation.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

struct BulletWorld {
  explicit BulletWorld(const btVector3& gravity) {
    world.setGravity(gravity);
    // Bounds of sleeping objects stay as they are; static colliders sleep between the steps in
    // which they are placed or moved, and a move updates their bounds itself.
    world.setForceUpdateAllAabbs(false);
  }
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

}  // namespace engine
