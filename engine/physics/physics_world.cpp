// The physics service: its phases in the frame, bodies and colliders joining and leaving, and a
// fresh Bullet world for each scene.
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_memory.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/proxies.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
constexpr float kAngularDamping = 0.05f;
// Before main, so that no Bullet block is made before the hook is in place.
const bool g_blocks_kept = (keep_bullet_blocks(), true);
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      bullet_(std::make_unique<BulletWorld>(to_bt(gravity_))),
      contacts_(std::make_unique<ContactTracker>()) {
  // The step runs after every fixed_update() of its fixed step, so forces added there act in it.
  engine.add_phase(Phase::FixedStep, "physics", [this] { fixed_step(); });
  engine.add_phase(Phase::PointerPress, "physics press", [this] { press(); });
  // By now the old scene's bodies have left through their disable hooks; survivors move over.
  engine.add_phase(Phase::SceneUnloaded, "physics scene", [this] { new_world(); });
}

PhysicsWorld::~PhysicsWorld() {
  // Every object is gone by now; anything left is taken out before the world it is in.
  for (auto& b : bodies_) {
    if (b->in_world) bullet_->world.removeRigidBody(b->body.get());
  }
  for (auto& c : colliders_) {
    if (c->fixed) bullet_->world.removeCollisionObject(c->fixed.get());
  }
}

PhysicsWorld& PhysicsWorld::current() {
  return Engine::current().service<PhysicsWorld>();
}

const btDiscreteDynamicsWorld& PhysicsWorld::bullet_world() const {
  return bullet_->world;
}

void PhysicsWorld::set_gravity(const Vec3& gravity) {
  gravity_ = gravity;
  bullet_->world.setGravity(to_bt(gravity));
}

void PhysicsWorld::add_body(Rigidbody& rb) {
  auto made = std::make_unique<BodyProxy>();
  BodyProxy* b = made.get();
  b->rigidbody = &rb;
  b->object = &rb.object();
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, &b->empty, btVector3(0, 0, 0));
  info.m_friction = kFriction;
  info.m_angularDamping = kAngularDamping;
  b->body = std::make_unique<btRigidBody>(info);
  b->body->setUserIndex(kBodyProxy);
  b->body->setUserPointer(b);
  const Object& o = rb.object();
  b->body->setCenterOfMassTransform(to_bt(o.position(), o.rotation()));
  b->record(o);
  // Room for its own collider now, so that joining the world at the next step needs none.
  b->colliders.reserve(1);
  rb.handle_.proxy = b;
  rb.handle_.world = this;
  bodies_.push_back(std::move(made));
  bodies_dirty_ = true;

  // Colliders below that now have this body as their nearest move into it.
  std::vector<Object*>& stack = subtree_scratch_;
  stack.assign(1, &rb.object());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    for (const auto& comp : o->components()) {
      auto* c = dynamic_cast<Collider*>(comp.get());
      if (!c || !c->handle_ || c->handle_.proxy->waiting) continue;
      if (nearest_body(*c) != b) continue;
      unplace(*c->handle_.proxy);
      c->handle_.proxy->waiting = true;
      waiting_.push_back(c->handle_.proxy);
    }
    for (Object* child : o->children()) {
      if (child->active_in_hierarchy()) stack.push_back(child);
    }
  }
}

void PhysicsWorld::remove_body(BodyProxy* b) {
  if (b->in_world) {
    wake_neighbours(b->body.get());
    bullet_->world.removeRigidBody(b->body.get());
    b->in_world = false;
  }
  // Its colliders find their place again: an ancestor's body, or static.
  for (ColliderProxy* c : b->colliders) {
    c->body = nullptr;
    c->waiting = true;
    waiting_.push_back(c);
  }
  b->rigidbody->handle_.reset();
  std::erase_if(bodies_, [b](const std::unique_ptr<BodyProxy>& p) { return p.get() == b; });
}

void PhysicsWorld::body_mode_changed(BodyProxy& b) {
  b.dirty = true;
  bodies_dirty_ = true;
}

void PhysicsWorld::add_collider(Collider& c) {
  auto made = std::make_unique<ColliderProxy>();
  ColliderProxy* p = made.get();
  p->collider = &c;
  p->id = c.creation_seq();
  p->shape = make_shape(c);
  p->waiting = true;
  c.handle_.proxy = p;
  c.handle_.world = this;
  waiting_.push_back(p);
  colliders_.push_back(std::move(made));
}

void PhysicsWorld::remove_collider(ColliderProxy* c) {
  unplace(*c);
  if (c->waiting) std::erase(waiting_, c);
  contacts_->forget(c->id);
  c->collider->handle_.reset();
  std::erase_if(colliders_, [c](const std::unique_ptr<ColliderProxy>& p) { return p.get() == c; });
}

void PhysicsWorld::collider_shape_changed(ColliderProxy& c) {
  unplace(c);
  c.shape = make_shape(*c.collider);
  if (!c.waiting) {
    c.waiting = true;
    waiting_.push_back(&c);
  }
}

BodyProxy* PhysicsWorld::nearest_body(const Collider& c) const {
  for (const Object* o = c.object_or_null(); o; o = o->parent()) {
    for (const auto& comp : o->components()) {
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->handle_) {
        return rb->handle_.proxy;
      }
    }
  }
  return nullptr;
}

void PhysicsWorld::new_world() {
  for (auto& b : bodies_) {
    if (b->in_world) bullet_->world.removeRigidBody(b->body.get());
    b->in_world = false;
    b->dirty = true;
    bodies_dirty_ = true;
  }
  for (auto& c : colliders_) {
    if (c->fixed) bullet_->world.removeCollisionObject(c->fixed.get());
  }
  bullet_ = std::make_unique<BulletWorld>(to_bt(gravity_));
  for (auto& c : colliders_) {
    if (c->fixed) {
      bullet_->world.addCollisionObject(
          c->fixed.get(), btBroadphaseProxy::StaticFilter,
          btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
  }
}

}  // namespace engine
