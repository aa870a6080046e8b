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

// What the contact tracker needs of one side of a manifold, read in one look at its proxy.
struct Side {
  ColliderProxy* sole = nullptr;  // the one collider every point names, if there is one
  std::uint64_t sole_id = 0;
  bool asleep = false;  // asleep when the step began
};

Side side_of(const btCollisionObject* object) {
  if (object->getUserIndex() == kStaticProxy) {
    auto* c = static_cast<ColliderProxy*>(object->getUserPointer());
    return {c, c->id, false};
  }
  if (object->getUserIndex() != kBodyProxy) return {};
  const auto* body = static_cast<const BodyProxy*>(object->getUserPointer());
  return {body->sole, body->sole_id, body->asleep_in_step};
}

std::size_t hash(std::uint64_t a, std::uint64_t b) {
  std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
  return static_cast<std::size_t>(h ^ (h >> 31));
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

void ContactTracker::note(ColliderProxy* c0, std::uint64_t id0, ColliderProxy* c1,
                          std::uint64_t id1, const btPersistentManifold& m, int point,
                          bool asleep) {
  const bool swapped = id0 > id1;
  if (swapped) {
    std::swap(c0, c1);
    std::swap(id0, id1);
  }
  const Key key{id0, id1};
  // The pair's slot is far from anything the step touched: it is fetched while the touches
  // before it are looked up, and they are looked up in the order they came.
  if (!slots_.empty()) __builtin_prefetch(&slots_[hash(id0, id1) & (slots_.size() - 1)]);
  ahead_[ahead_count_++] = {{key, c0, c1, &m, point, swapped}, asleep};
  if (ahead_count_ == kAhead) look_up_ahead();
}

void ContactTracker::look_up_ahead() {
  for (std::size_t i = 0; i < ahead_count_; ++i) {
    const Touch& t = ahead_[i].touch;
    if (Slot* s = find(t.key); s && s->step + 1 >= step_) {
      s->step = step_;
      continue;
    }
    // Bullet left a sleeping pair's points as they were, and they began nothing before.
    if (!ahead_[i].asleep) fresh_.push_back(t);
  }
  ahead_count_ = 0;
}

void ContactTracker::add_touches(const btPersistentManifold& m) {
  const int points = m.getNumContacts();
  if (points == 0) return;
  const btCollisionObject* o0 = m.getBody0();
  const btCollisionObject* o1 = m.getBody1();
  const Side s0 = side_of(o0);
  const Side s1 = side_of(o1);
  const bool asleep = s0.asleep && s1.asleep;
  if (s0.sole && s1.sole) {
    if (s0.sole != s1.sole) note(s0.sole, s0.sole_id, s1.sole, s1.sole_id, m, -1, asleep);
    return;
  }
  for (int p = 0; p < points; ++p) {
    const btManifoldPoint& pt = m.getContactPoint(p);
    ColliderProxy* c0 = collider_of(o0, pt.m_index0);
    ColliderProxy* c1 = collider_of(o1, pt.m_index1);
    if (c0 && c1 && c0 != c1) note(c0, c0->id, c1, c1->id, m, p, asleep);
  }
}

void ContactTracker::collect(btDispatcher& dispatcher) {
  ++step_;
  drop_forgotten();
  fresh_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) add_touches(*dispatcher.getManifoldByIndexInternal(m));
  look_up_ahead();
  // By key, so that episodes begin, and are delivered, in one order whatever Bullet's is.
  std::sort(fresh_.begin(), fresh_.end(),
            [](const Touch& x, const Touch& y) { return x.key < y.key; });
  for (std::size_t i = 0; i < fresh_.size();) {
    std::size_t j = i + 1;
    while (j < fresh_.size() && fresh_[j].key == fresh_[i].key) ++j;
    begin_if_touching(&fresh_[i], fresh_.data() + j);
    i = j;
  }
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
  insert(first->key);
  Event e;
  e.collider[0] = first->a->collider;
  e.collider[1] = first->b->collider;
  // Each collider sits in its nearest body since the world settled before the step.
  e.body[0] = first->a->body ? first->a->body->rigidbody : nullptr;
  e.body[1] = first->b->body ? first->b->body->rigidbody : nullptr;
  e.point = to_glm((deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) * 0.5f);
  // Bullet's normal points from body 1 towards body 0.
  const Vec3 normal = to_glm(deepest->m_normalWorldOnB);
  e.normal = swapped ? -normal : normal;
  events_.push_back(std::move(e));
}

void ContactTracker::forget(std::uint64_t collider_id) {
  forgotten_.push_back(collider_id);
}

void ContactTracker::drop_forgotten() {
  if (forgotten_.empty()) return;
  std::sort(forgotten_.begin(), forgotten_.end());
  auto gone = [this](std::uint64_t id) {
    return std::binary_search(forgotten_.begin(), forgotten_.end(), id);
  };
  for (Slot& s : slots_) {
    if (s.key.a != 0 && (gone(s.key.a) || gone(s.key.b))) s.step = 0;
  }
  forgotten_.clear();
}

ContactTracker::Slot* ContactTracker::find(const Key& k) {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash(k.a, k.b) & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.key == k) return &s;
    if (s.key.a == 0) return nullptr;
  }
}

void ContactTracker::insert(const Key& k) {
  // A pair whose earlier episode is over still has its slot: probing stops at the first match.
  if (Slot* s = find(k)) {
    s->step = step_;
    return;
  }
  if ((used_ + 1) * 2 > slots_.size()) {
    std::size_t live = 0;
    for (const Slot& s : slots_) live += s.key.a != 0 && s.step == step_;
    std::size_t capacity = 64;
    while (capacity < 4 * (live + 1)) capacity *= 2;
    rebuild(capacity);
  }
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash(k.a, k.b) & mask;
  while (slots_[i].key.a != 0) i = (i + 1) & mask;
  slots_[i] = {k, step_};
  ++used_;
}

void ContactTracker::rebuild(std::size_t capacity) {
  spare_.assign(capacity, Slot{});
  const std::size_t mask = capacity - 1;
  used_ = 0;
  for (const Slot& s : slots_) {
    if (s.key.a == 0 || s.step != step_) continue;
    std::size_t i = hash(s.key.a, s.key.b) & mask;
    while (spare_[i].key.a != 0) i = (i + 1) & mask;
    spare_[i] = s;
    ++used_;
  }
  slots_.swap(spare_);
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
