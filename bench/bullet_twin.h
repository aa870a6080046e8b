// A plain Bullet world holding copies of another world's objects (shapes, masses, friction,
// damping, poses, velocities, sleep state), so Bullet alone can be timed on exactly the bodies
// that the engine steps. It is the engine's kind of Bullet world (Bullet's own, less the step's
// recomputation of static bounds), so that both run the very same simulation and the difference
// is the engine's own work.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/bullet_world.h"

namespace bench {

class BulletTwin {
 public:
  BulletTwin();
  ~BulletTwin();
  BulletTwin(const BulletTwin&) = delete;
  BulletTwin& operator=(const BulletTwin&) = delete;

  // Adds a copy of every object of source not copied yet, removes the copies of those gone, and
  // gives every copy its original's current state.
  void sync(const btDiscreteDynamicsWorld& source);
  // One step of dt without substeps, as the engine steps.
  void step(btScalar dt) { world_.stepSimulation(dt, 0); }
  int object_count() const { return world_.getNumCollisionObjects(); }

 private:
  struct Copy {
    const btCollisionShape* source_shape = nullptr;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;  // the copied shape and its parts
    std::unique_ptr<btCollisionObject> object;
    bool seen = false;
  };

  Copy make_copy(const btCollisionObject& original);
  void copy_state(const btCollisionObject& from, btCollisionObject& to);
  void remove(Copy& c);

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  engine::DynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::unordered_map<const btCollisionObject*, Copy> copies_;
};

}  // namespace bench
