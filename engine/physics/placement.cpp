// Where colliders go (into the nearest body, or static) and how a body is built from its
// colliders, mass and mode. Changes only mark what is stale; settle() brings Bullet up to date
// before the next step or query, so a scene build rebuilds each body once.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/proxies.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
// A body with no collider turns like a solid ball half a unit across.
btVector3 ball_inertia(float mass) {
  const float i = 0.4f * mass * 0.25f;
  return btVector3(i, i, i);
}

// A body whose parts change leaves the world until settle() builds it again, so Bullet never
// holds a compound that names a shape which is gone.
void take_out(btDiscreteDynamicsWorld& world, BodyProxy& b) {
  if (b.in_world) {
    world.removeRigidBody(b.body.get());
    b.in_world = false;
  }
  b.body->setCollisionShape(&b.empty);
  b.compound.reset();
  b.sole = nullptr;
  b.sole_id = 0;
  b.dirty = true;
}
}  // namespace

void PhysicsWorld::unplace(ColliderProxy& c) {
  if (BodyProxy* b = c.body) {
    if (b->in_world) wake_neighbours(b->body.get());
    take_out(bullet_->world, *b);
    std::erase(b->colliders, &c);
    c.body = nullptr;
    bodies_dirty_ = true;
  }
  if (c.fixed) {
    wake_neighbours(c.fixed.get());
    bullet_->world.removeCollisionObject(c.fixed.get());
    c.fixed.reset();
  }
}

void PhysicsWorld::place(ColliderProxy& c) {
  c.waiting = false;
  if (BodyProxy* b = nearest_body(*c.collider)) {
    take_out(bullet_->world, *b);
    b->colliders.push_back(&c);
    c.body = b;
    bodies_dirty_ = true;
    return;
  }
  auto fixed = std::make_unique<btCollisionObject>();
  fixed->setCollisionShape(c.shape.get());
  fixed->setWorldTransform(collider_pose(*c.collider));
  fixed->setCollisionFlags(fixed->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  fixed->setFriction(kFriction);
  fixed->setUserIndex(kStaticProxy);
  fixed->setUserPointer(&c);
  bullet_->world.addCollisionObject(fixed.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  c.fixed = std::move(fixed);
}

void PhysicsWorld::rebuild(BodyProxy& b) {
  take_out(bullet_->world, b);
  const Rigidbody& rb = *b.rigidbody;
  const Object& o = rb.object();
  const btTransform pose = to_bt(o.position(), o.rotation());
  btRigidBody& body = *b.body;
  btCollisionShape* shape = &b.empty;
  const btTransform to_local = pose.inverse();
  const Collider* only = b.colliders.size() == 1 ? b.colliders[0]->collider : nullptr;
  if (only && only->object_or_null() == &o && only->center() == Vec3(0.0f)) {
    // The common case, a body with one centred collider of its own, skips the compound.
    shape = b.colliders[0]->shape.get();
  } else if (!b.colliders.empty()) {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
    for (ColliderProxy* c : b.colliders) {
      b.compound->addChildShape(to_local * collider_pose(*c->collider), c->shape.get());
    }
    shape = b.compound.get();
  }
  body.setCollisionShape(shape);
  if (rb.kinematic_) {
    body.setMassProps(0.0f, btVector3(0, 0, 0));
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Bullet derives a kinematic body's velocity from its moves; the dynamic body starts at rest.
    if (body.isKinematicObject()) {
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
    }
    btVector3 inertia = ball_inertia(rb.mass_);
    if (shape != &b.empty) shape->calculateLocalInertia(rb.mass_, inertia);
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(rb.mass_, inertia);
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0.0f);
  }
  body.setCenterOfMassTransform(pose);
  body.updateInertiaTensor();
  bullet_->world.addRigidBody(&body);
  b.in_world = true;
  b.dirty = false;
  b.sole = b.colliders.size() == 1 ? b.colliders.front() : nullptr;
  b.sole_id = b.sole ? b.sole->id : 0;
  b.record(o);
}

void PhysicsWorld::settle() {
  for (ColliderProxy* c : waiting_) place(*c);
  waiting_.clear();
  if (!bodies_dirty_) return;
  for (auto& b : bodies_) {
    if (b->dirty) rebuild(*b);
  }
  bodies_dirty_ = false;
}

void PhysicsWorld::wake_neighbours(const void* collision_object) {
  // Bullet leaves sleeping bodies where they are when what they rest on goes away.
  btDispatcher& d = bullet_->dispatcher;
  for (int i = 0; i < d.getNumManifolds(); ++i) {
    const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    const btCollisionObject* other = m->getBody0() == collision_object   ? m->getBody1()
                                     : m->getBody1() == collision_object ? m->getBody0()
                                                                         : nullptr;
    if (other) const_cast<btCollisionObject*>(other)->activate(true);
  }
}

}  // namespace engine
