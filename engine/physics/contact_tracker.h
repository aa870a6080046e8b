// Contact episodes between pairs of colliders. After each step the manifolds say which pairs
// touch; a pair that was not touching before and now has a point at or inside contact begins an
// episode, which is buffered and delivered after the step. The episode lasts while Bullet keeps
// any point for the pair, so a box resting on the ground reports once, and again only after it
// has lifted off far enough for Bullet to drop the contact.
//
// A step costs little per touching pair: a pair already in an episode is found by its key and only
// needs to still have a point, a pair whose bodies both slept through the step keeps its state
// (Bullet did not touch its points either), and points are read only for a pair that was in no
// episode, the point and normal only when one begins. An episode that no component on either
// side hears of is tracked like any other, so a listener added later hears only of the next one,
// and its delivery stops before anything is built for it.
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/proxies.h"

namespace engine {

class Collider;
class Rigidbody;

class ContactTracker {
 public:
  // Reads the manifolds of the step that has just run.
  void collect(btDispatcher& dispatcher);
  // Calls on_collision_enter() for the episodes that began in that step.
  void deliver();
  // A collider left the world: its pairs end, so it reports again when it comes back.
  void forget(std::uint64_t collider_id);

 private:
  struct Key {
    std::uint64_t a, b;  // collider ids, a < b; ids start at 1, so a == 0 marks an empty slot
    friend bool operator==(const Key&, const Key&) = default;
    friend auto operator<=>(const Key&, const Key&) = default;
  };
  // A pair in an episode at the end of step `step`; an older step means the episode is over.
  struct Slot {
    Key key{0, 0};
    std::uint64_t step = 0;
  };
  // Points of one manifold that name a pair which was in no episode before this step.
  struct Touch {
    Key key;
    ColliderProxy* a;  // valid until the world next changes
    ColliderProxy* b;
    const btPersistentManifold* manifold;
    int point;     // that point alone, or -1 for all of them
    bool swapped;  // the manifold's body 0 is side b
  };
  struct Event {
    Ref<Collider> collider[2];
    Ref<Rigidbody> body[2];
    Vec3 point;
    Vec3 normal;  // from side 1 towards side 0
  };

  void add_touches(const btPersistentManifold& m);
  // Queues the touch for look_up_ahead(), which runs when the queue is full.
  void note(ColliderProxy* c0, std::uint64_t id0, ColliderProxy* c1, std::uint64_t id1,
            const btPersistentManifold& m, int point, bool asleep);
  // For each queued touch, in order: an episode that was going on goes on; otherwise the touch
  // is kept for begin_if_touching().
  void look_up_ahead();
  // The touches of one pair that was not in an episode: one begins if a point is in contact.
  void begin_if_touching(const Touch* first, const Touch* end);
  static void deliver_side(const Event& e, int side);

  // The pairs in an episode, by key: open addressing in a power-of-two table that is rebuilt,
  // without the pairs whose episode is over, when it fills up.
  Slot* find(const Key& k);
  void insert(const Key& k);
  void rebuild(std::size_t capacity);
  void drop_forgotten();

  std::vector<Slot> slots_;
  std::vector<Slot> spare_;  // the next table, kept so that a rebuild of the same size allocates
  std::size_t used_ = 0;     // slots taken, ended episodes included
  std::uint64_t step_ = 1;   // counts collects; slot step 0 never reads as the last one
  std::vector<std::uint64_t> forgotten_;  // colliders gone since the last collect
  std::vector<Touch> fresh_;
  // Touches whose slots are being fetched: enough to hide the fetch, few enough to stay close.
  struct Ahead {
    Touch touch;
    bool asleep;
  };
  static constexpr std::size_t kAhead = 16;
  Ahead ahead_[kAhead];
  std::size_t ahead_count_ = 0;
  std::vector<Event> events_;
  std::vector<Event> delivering_;
};

}  // namespace engine
