// One physics step: transforms that game code changed go to Bullet, Bullet steps, the bodies'
// poses come back to their objects, and the contacts that began are delivered.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/proxies.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
int depth_of(const Object& o) {
  int d = 0;
  for (const Object* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

void write_pose(BodyProxy& b, Object& o) {
  const btTransform& t = b.body->getWorldTransform();
  o.set_position(to_glm(t.getOrigin()));
  o.set_rotation(to_glm(t.getRotation()));
  b.record(o);
}
}  // namespace

void PhysicsWorld::sync_before_step() {
  for (auto& b : bodies_) {
    if (!b->in_world) continue;
    const Object& o = *b->object;
    btRigidBody& body = *b->body;
    if (body.isKinematicObject()) {
      // Bullet turns the move into the velocity with which it pushes dynamic bodies.
      body.setWorldTransform(to_bt(o.position(), o.rotation()));
    } else if (o.local_position() != b->written_position ||
               o.local_rotation() != b->written_rotation || o.parent() != b->written_parent) {
      body.setCenterOfMassTransform(to_bt(o.position(), o.rotation()));
      body.activate(true);
      b->record(o);
    }
    b->asleep_in_step = !body.isActive();
  }
  for (auto& c : colliders_) {
    if (!c->fixed) continue;
    const btTransform pose = collider_pose(*c->collider);
    if (pose == c->fixed->getWorldTransform()) continue;
    c->fixed->setWorldTransform(pose);
    // The world leaves static bounds alone at its step.
    bullet_->world.updateSingleAabb(c->fixed.get());
  }
}

void PhysicsWorld::write_back() {
  // Parents first: a child body's pose is written as local to a parent that is already in place.
  // Bodies on root objects depend on no other and go at once.
  write_order_.clear();
  for (auto& b : bodies_) {
    if (!b->in_world || b->body->isKinematicObject() || !b->body->isActive()) continue;
    Object& o = *b->object;
    if (!o.parent()) {
      write_pose(*b, o);
    } else {
      write_order_.push_back({depth_of(o), o.creation_seq(), b.get()});
    }
  }
  std::sort(write_order_.begin(), write_order_.end(), [](const WriteOrder& x, const WriteOrder& y) {
    return x.depth != y.depth ? x.depth < y.depth : x.seq < y.seq;
  });
  for (const WriteOrder& w : write_order_) write_pose(*w.body, *w.body->object);
}

void PhysicsWorld::fixed_step() {
  settle();
  sync_before_step();
  // No substeps: one step of exactly the fixed length, so a force acts over that length.
  bullet_->world.stepSimulation(static_cast<btScalar>(engine_.fixed_delta_time()), 0);
  write_back();
  contacts_->collect(bullet_->dispatcher);
  contacts_->deliver();
}

}  // namespace engine
