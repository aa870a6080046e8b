// Contact episodes between pairs of colliders. After each step the manifolds say which pairs
// touch; a pair that was not touching before and now has a point at or inside contact begins an
// episode, which is buffered and delivered after the step. The episode lasts while Bullet keeps
// any point for the pair, so a box resting on the ground reports once, and again only after it
// has lifted off far enough for Bullet to drop the contact.
//
// A step costs little per touching pair: a pair already in an episode only needs to still have a
// point, a pair whose bodies both slept through the step is left as it was (Bullet did not touch
// its points either), and the point and normal are read only when an episode begins.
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
    std::uint64_t a, b;  // collider ids, a < b
    friend bool operator==(const Key&, const Key&) = default;
    friend auto operator<=>(const Key&, const Key&) = default;
  };
  struct Pair {
    Key key;
    ColliderProxy* a;  // valid while the pair is listed: forget() drops it first
    ColliderProxy* b;
  };
  // Points of one manifold that name one pair this step.
  struct Touch {
    Pair pair;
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

  static bool asleep(const Pair& p);
  void add_touches(const btPersistentManifold& m);
  // The touches of one pair that was not in an episode: one begins if a point is in contact.
  void begin_if_touching(const Touch* first, const Touch* end);
  static void deliver_side(const Event& e, int side);

  std::vector<Pair> touching_;  // sorted by key
  std::vector<Pair> next_;
  std::vector<Touch> seen_;
  std::vector<Event> events_;
  std::vector<Event> delivering_;
};

}  // namespace engine
