// Contact episodes: which pairs began touching in a step, and their delivery after it.
#include "engine/physics/contact_tracker.h"

#include <algorithm>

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
}  // namespace

void ContactTracker::collect(btDispatcher& dispatcher) {
  seen_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(m);
    // The points of one manifold nearly always name one pair: merge runs of them here, so the
    // sort below sees one entry per manifold rather than one per point.
    std::size_t run = seen_.size();
    for (int p = 0; p < pm->getNumContacts(); ++p) {
      const btManifoldPoint& pt = pm->getContactPoint(p);
      ColliderProxy* c0 = collider_of(pm->getBody0(), pt.m_index0);
      ColliderProxy* c1 = collider_of(pm->getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Bullet's normal points from body 1 towards body 0.
      Vec3 normal = to_glm(pt.m_normalWorldOnB);
      if (c0->id > c1->id) {
        std::swap(c0, c1);
        normal = -normal;
      }
      const float d = pt.getDistance();
      if (run < seen_.size() && seen_[run].a == c0 && seen_[run].b == c1) {
        Touch& t = seen_[run];
        t.begins = t.begins || d <= kBeginDistance;
        if (d >= t.distance) continue;
        t.distance = d;
        t.point = to_glm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        t.normal = normal;
        continue;
      }
      run = seen_.size();
      const Vec3 point = to_glm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      seen_.push_back({{c0->id, c1->id}, d <= kBeginDistance, d, c0, c1, point, normal});
    }
  }
  // One entry per pair: the deepest point, and whether any point begins an episode.
  std::sort(seen_.begin(), seen_.end(), [](const Touch& x, const Touch& y) {
    if (x.key != y.key) return x.key < y.key;
    return x.distance < y.distance;
  });
  next_.clear();
  for (std::size_t i = 0; i < seen_.size();) {
    const Touch& first = seen_[i];
    bool begins = false;
    std::size_t j = i;
    for (; j < seen_.size() && seen_[j].key == first.key; ++j) begins = begins || seen_[j].begins;
    const bool was = std::binary_search(touching_.begin(), touching_.end(), first.key);
    if (was || begins) next_.push_back(first.key);
    if (!was && begins) {
      Event e;
      e.collider[0] = first.a->collider;
      e.collider[1] = first.b->collider;
      e.body[0] = first.a->collider->attached_rigidbody();
      e.body[1] = first.b->collider->attached_rigidbody();
      e.point = first.point;
      e.normal = first.normal;
      events_.push_back(std::move(e));
    }
    i = j;
  }
  touching_.swap(next_);
}

void ContactTracker::forget(std::uint64_t collider_id) {
  std::erase_if(touching_,
                [collider_id](const Key& k) { return k.a == collider_id || k.b == collider_id; });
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

  Collision c;
  c.collider = theirs;
  c.object = &theirs->object();
  c.rigidbody = e.body[1 - side];
  Rigidbody* their_body = e.body[1 - side].get();
  c.body = their_body ? &their_body->object() : &theirs->object();
  c.point = e.point;
  c.normal = side == 0 ? e.normal : -e.normal;

  // The collider's object hears of it, and so does its body's object when that is another one.
  Ref<Object> receivers[2] = {&mine->object(), nullptr};
  if (Rigidbody* my_body = e.body[side].get(); my_body && &my_body->object() != &mine->object()) {
    receivers[1] = &my_body->object();
  }
  for (const Ref<Object>& receiver : receivers) {
    call_components(receiver, [&c](Component& comp) { comp.on_collision_enter(c); });
  }
}

}  // namespace engine
