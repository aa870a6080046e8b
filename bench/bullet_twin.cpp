// Copies of Bullet objects and their state, shape by shape.
#include "bench/bullet_twin.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

namespace {

// Mirrors the collision objects of a source Bullet world in a private one. sync drives the rest:
// it looks up each original's copy in copies_ by address, has make_copy build missing ones, lets
// copy_state overwrite their motion, and hands stale ones to remove. A copy owns its shapes,
// children stored before their compound, while the world holds bare pointers, so an object must
// leave the world before its memory goes.
btCollisionShape* copy_shape(const btCollisionShape& s,
                             std::vector<std::unique_ptr<btCollisionShape>>& owned) {
  std::unique_ptr<btCollisionShape> made;
  switch (s.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(s);
      auto copy = std::make_unique<btBoxShape>(box.getHalfExtentsWithMargin());
      // Bullet's box keeps its full size when its margin changes, so the margin can be set after
      // the extents that include it.
      copy->setMargin(box.getMargin());
      made = std::move(copy);
      break;
    }
    case SPHERE_SHAPE_PROXYTYPE:
      made = std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(s).getRadius());
      break;
    case EMPTY_SHAPE_PROXYTYPE:
      made = std::make_unique<btEmptyShape>();
      break;
    case COMPOUND_SHAPE_PROXYTYPE: {
      const auto& compound = static_cast<const btCompoundShape&>(s);
      auto copy = std::make_unique<btCompoundShape>(true, compound.getNumChildShapes());
      for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        copy->addChildShape(compound.getChildTransform(i),
                            copy_shape(*compound.getChildShape(i), owned));
      }
      made = std::move(copy);
      break;
    }
    default:
      std::fprintf(stderr, "bullet twin: no copy for shape type %d\n", s.getShapeType());
      std::abort();
  }
  made->setLocalScaling(s.getLocalScaling());
  owned.push_back(std::move(made));
  return owned.back().get();
}

// The mass whose inverse, as Bullet takes it, is exactly the original's: a copy that differs in
// the last bit would soon follow another path and do other work.
btScalar mass_of(const btRigidBody& b) {
  const btScalar inv = b.getInvMass();
  if (inv == 0) return 0;
  btScalar mass = 1 / inv;
  // Moves mass one representable value at a time: an inverse above inv means the mass is too
  // small, so it goes up, otherwise down. Four tries bound the search.
  for (int i = 0; i < 4 && 1 / mass != inv; ++i) {
    mass = std::nextafter(mass, 1 / mass > inv ? BT_LARGE_FLOAT : btScalar(0));
  }
  return mass;
}

// Only the static and kinematic bits and the body type force a rebuild; copy_state carries the
// other flags over in place.
bool same_kind(const btCollisionObject& a, const btCollisionObject& b) {
  constexpr int kKind =
      btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT;
  return (a.getCollisionFlags() & kKind) == (b.getCollisionFlags() & kKind) &&
         (btRigidBody::upcast(&a) != nullptr) == (btRigidBody::upcast(&b) != nullptr);
}

}  // namespace

BulletTwin::BulletTwin() = default;

// world_ is destroyed after copies_ and its destructor still visits the objects it holds, so every
// copy has to leave it first.
BulletTwin::~BulletTwin() {
  for (auto& [source, copy] : copies_) remove(copy);
}

// The original must be in a world, because its collision filter is read from its broadphase
// handle.
BulletTwin::Copy BulletTwin::make_copy(const btCollisionObject& original) {
  Copy c;
  c.source_shape = original.getCollisionShape();
  btCollisionShape* shape = copy_shape(*original.getCollisionShape(), c.shapes);
  const btBroadphaseProxy* handle = original.getBroadphaseHandle();
  const int group = handle->m_collisionFilterGroup;
  const int mask = handle->m_collisionFilterMask;
  if (const btRigidBody* body = btRigidBody::upcast(&original)) {
    btRigidBody::btRigidBodyConstructionInfo info(mass_of(*body), nullptr, shape,
                                                  body->getLocalInertia());
    // In place before it joins, as the engine adds its bodies: the broadphase tree, and with it
    // the order in which pairs are found and solved, depends on where proxies start.
    info.m_startWorldTransform = body->getCenterOfMassTransform();
    auto copy = std::make_unique<btRigidBody>(info);
    copy->setCollisionFlags(body->getCollisionFlags());
    world_.addRigidBody(copy.get(), group, mask);
    c.object = std::move(copy);
  } else {
    auto copy = std::make_unique<btCollisionObject>();
    copy->setCollisionShape(shape);
    copy->setCollisionFlags(original.getCollisionFlags());
    copy->setWorldTransform(original.getWorldTransform());
    world_.addCollisionObject(copy.get(), group, mask);
    c.object = std::move(copy);
  }
  return c;
}

void BulletTwin::copy_state(const btCollisionObject& from, btCollisionObject& to) {
  to.setFriction(from.getFriction());
  to.setRollingFriction(from.getRollingFriction());
  to.setRestitution(from.getRestitution());
  to.setCollisionFlags(from.getCollisionFlags());
  // setActivationState would leave a body in DISABLE_DEACTIVATION unchanged; forcing it lets the
  // copy follow in both directions.
  to.forceActivationState(from.getActivationState());
  to.setDeactivationTime(from.getDeactivationTime());
  const btRigidBody* a = btRigidBody::upcast(&from);
  btRigidBody* b = btRigidBody::upcast(&to);
  if (!a || !b) {
    // An unmoved object skips the broadphase update; a moved one needs it here, as the step
    // doesn't recompute static bounds.
    if (!(to.getWorldTransform() == from.getWorldTransform())) {
      to.setWorldTransform(from.getWorldTransform());
      world_.updateSingleAabb(&to);
    }
    return;
  }
  b->setMassProps(mass_of(*a), a->getLocalInertia());
  // Overwrites the inverse that setMassProps just derived from the inertia, whose rounding could
  // differ in the last bit.
  b->setInvInertiaDiagLocal(a->getInvInertiaDiagLocal());
  b->setDamping(a->getLinearDamping(), a->getAngularDamping());
  b->setSleepingThresholds(a->getLinearSleepingThreshold(), a->getAngularSleepingThreshold());
  b->setCenterOfMassTransform(a->getCenterOfMassTransform());
  b->setInterpolationWorldTransform(a->getInterpolationWorldTransform());
  b->setLinearVelocity(a->getLinearVelocity());
  b->setAngularVelocity(a->getAngularVelocity());
  // Needs the mass set above, because Bullet stores gravity as a force.
  b->setGravity(a->getGravity());
  b->updateInertiaTensor();
}

// The object goes before the shapes because it points at one of them; the entry in copies_ is left
// for the caller to erase.
void BulletTwin::remove(Copy& c) {
  if (btRigidBody* body = btRigidBody::upcast(c.object.get())) {
    world_.removeRigidBody(body);
  } else {
    world_.removeCollisionObject(c.object.get());
  }
  c.object.reset();
  c.shapes.clear();
}

// Mark and sweep: with A and B copied and the source now holding A and C, A is updated, C is
// copied, and B, still unseen, is removed at the end.
void BulletTwin::sync(const btDiscreteDynamicsWorld& source) {
  world_.setGravity(source.getGravity());
  for (auto& [original, copy] : copies_) copy.seen = false;
  const btCollisionObjectArray& objects = source.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject& original = *objects[i];
    auto it = copies_.find(&original);
    // A body rebuilt with another shape or of another kind is copied anew.
    if (it != copies_.end() && (it->second.source_shape != original.getCollisionShape() ||
                                !same_kind(original, *it->second.object))) {
      remove(it->second);
      copies_.erase(it);
      it = copies_.end();
    }
    if (it == copies_.end()) it = copies_.emplace(&original, make_copy(original)).first;
    it->second.seen = true;
    copy_state(original, *it->second.object);
  }
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    remove(it->second);
    it = copies_.erase(it);
  }
}

}  // namespace bench
