// A component's link to the state the physics world keeps for it. Copying a component yields an
// empty link, so a copy made by instantiate never shares the Bullet objects of its original.
#pragma once

namespace engine {

class PhysicsWorld;

template <class Proxy>
struct WorldHandle {
  WorldHandle() = default;
  WorldHandle(const WorldHandle&) {}
  WorldHandle& operator=(const WorldHandle&) = delete;

  explicit operator bool() const { return proxy != nullptr; }
  void reset() {
    proxy = nullptr;
    world = nullptr;
  }

  Proxy* proxy = nullptr;
  PhysicsWorld* world = nullptr;
};

}  // namespace engine
