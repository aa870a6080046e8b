// Contact episodes: which pairs began touching in a step, and their delivery after it.
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/component_calls.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
// Bullet keeps points a little apart from contact; only a point at or inside the surfaces
// starts an episode, while any kept point continues one.
constexpr float kBeginDistance = 0.0f;

// The one collider that every point of the object names, or nullptr when its points may name
// different ones (a body of several colliders).
ColliderProxy* sole_collider(const btCollisionObject* object) {
  if (object->getUserIndex() == kStaticProxy) {
    return static_cast<ColliderProxy*>(object->getUserPointer());
  }
  if (object->getUserIndex() != kBodyProxy) return nullptr;
  const auto* body = static_cast<const BodyProxy*>(object->getUserPointer());
  return body->colliders.size() == 1 ? body->colliders.front() : nullptr;
}

const btCollisionObject* object_in_world(const ColliderProxy& c) {
  if (c.body) return c.body->in_world ? c.body->body.get() : nullptr;
  return c.fixed.get();
}

// Whether a component on the object hears of contacts at all; whether it is running is asked
// when the call is made.
bool has_receiver(const Object& o) {
  for (const auto& c : o.components()) {
    if (c->type().receives_contacts) return true;
  }
  return false;
}
}  // namespace

bool ContactTracker::asleep(const Pair& p) {
  const btCollisionObject* a = object_in_world(*p.a);
  const btCollisionObject* b = object_in_world(*p.b);
  return a && b && asleep_in_step(a) && asleep_in_step(b);
}

void ContactTracker::add_touches(const btPersistentManifold& m) {
  const int points = m.getNumContacts();
  if (points == 0) return;
  const btCollisionObject* o0 = m.getBody0();
  const btCollisionObject* o1 = m.getBody1();
  // Bullet did not look at this pair in the step; its episode, if any, is carried over.
  if (asleep_in_step(o0) && asleep_in_step(o1)) return;
  auto add = [this, &m](ColliderProxy* c0, ColliderProxy* c1, int point) {
    const bool swapped = c0->id > c1->id;
    if (swapped) std::swap(c0, c1);
    seen_.push_back({{{c0->id, c1->id}, c0, c1}, &m, point, swapped});
  };
  ColliderProxy* s0 = sole_collider(o0);
  ColliderProxy* s1 = sole_collider(o1);
  if (s0 && s1) {
    if (s0 != s1) add(s0, s1, -1);
    return;
  }
  for (int p = 0; p < points; ++p) {
    const btManifoldPoint& pt = m.getContactPoint(p);
    ColliderProxy* c0 = collider_of(o0, pt.m_index0);
    ColliderProxy* c1 = collider_of(o1, pt.m_index1);
    if (c0 && c1 && c0 != c1) add(c0, c1, p);
  }
}

void ContactTracker::collect(btDispatcher& dispatcher) {
  seen_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) add_touches(*dispatcher.getManifoldByIndexInternal(m));
  std::sort(seen_.begin(), seen_.end(),
            [](const Touch& x, const Touch& y) { return x.pair.key < y.pair.key; });

  // Both lists are sorted: one walk matches each pair seen with its state before the step.
  next_.clear();
  auto before = touching_.cbegin();
  auto carry_sleepers_until = [&](const Key* key) {
    for (; before != touching_.cend() && (!key || before->key < *key); ++before) {
      if (asleep(*before)) next_.push_back(*before);
    }
  };
  for (std::size_t i = 0; i < seen_.size();) {
    const Pair& pair = seen_[i].pair;
    std::size_t j = i + 1;
    while (j < seen_.size() && seen_[j].pair.key == pair.key) ++j;
    carry_sleepers_until(&pair.key);
    if (before != touching_.cend() && before->key == pair.key) {
      ++before;
      next_.push_back(pair);
    } else {
      begin_if_touching(&seen_[i], seen_.data() + j);
    }
    i = j;
  }
  carry_sleepers_until(nullptr);
  touching_.swap(next_);
}

void ContactTracker::begin_if_touching(const Touch* first, const Touch* end) {
  const btManifoldPoint* deepest = nullptr;
  bool swapped = false;
  bool begins = false;
  float best = std::numeric_limits<float>::infinity();
  for (const Touch* t = first; t != end; ++t) {
    const int from = t->point < 0 ? 0 : t->point;
    const int to = t->point < 0 ? t->manifold->getNumContacts() : t->point + 1;
    for (int p = from; p < to; ++p) {
      const btManifoldPoint& pt = t->manifold->getContactPoint(p);
      const float d = pt.getDistance();
      begins = begins || d <= kBeginDistance;
      if (d < best) {
        best = d;
        deepest = &pt;
        swapped = t->swapped;
      }
    }
  }
  if (!begins) return;
  const Pair& pair = first->pair;
  next_.push_back(pair);
  Event e;
  e.collider[0] = pair.a->collider;
  e.collider[1] = pair.b->collider;
  // Each collider sits in its nearest body since the world settled before the step.
  e.body[0] = pair.a->body ? pair.a->body->rigidbody : nullptr;
  e.body[1] = pair.b->body ? pair.b->body->rigidbody : nullptr;
  e.point = to_glm((deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) * 0.5f);
  // Bullet's normal points from body 1 towards body 0.
  const Vec3 normal = to_glm(deepest->m_normalWorldOnB);
  e.normal = swapped ? -normal : normal;
  events_.push_back(std::move(e));
}

void ContactTracker::forget(std::uint64_t collider_id) {
  std::erase_if(touching_, [collider_id](const Pair& p) {
    return p.key.a == collider_id || p.key.b == collider_id;
  });
}

void ContactTracker::deliver() {
  delivering_.swap(events_);
  for (const Event& e : delivering_) {
    deliver_side(e, 0);
    deliver_side(e, 1);
  }
  delivering_.clear();
}

void ContactTracker::deliver_side(const Event& e, int side) {
  // A callback may have destroyed either side (a scene load removes objects at once).
  Collider* mine = e.collider[side].get();
  Collider* theirs = e.collider[1 - side].get();
  if (!mine || !theirs || !mine->attached() || !theirs->attached()) return;

  // The collider's object hears of it, and so does its body's object when that is another one.
  Ref<Object> receivers[2] = {&mine->object(), nullptr};
  if (Rigidbody* my_body = e.body[side].get(); my_body && &my_body->object() != &mine->object()) {
    receivers[1] = &my_body->object();
  }
  if (!has_receiver(*receivers[0]) && !(receivers[1] && has_receiver(*receivers[1]))) return;

  Collision c;
  c.collider = theirs;
  c.object = &theirs->object();
  c.rigidbody = e.body[1 - side];
  Rigidbody* their_body = e.body[1 - side].get();
  c.body = their_body ? &their_body->object() : &theirs->object();
  c.point = e.point;
  c.normal = side == 0 ? e.normal : -e.normal;
  for (const Ref<Object>& receiver : receivers) {
    call_components(receiver, [&c](Component& comp) { comp.on_collision_enter(c); });
  }
}

}  // namespace engine
