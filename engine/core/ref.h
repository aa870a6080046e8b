// Non-owning references to objects and components that read as empty once the target is gone,
// so a timer, message or static that outlives its target never touches freed memory.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/errors.h"

namespace engine {

// Shared between an entity and every reference to it; cleared when the entity is removed.
struct Liveness {
  bool alive = true;
};

// Base of Object and Component: anything a Ref can point at.
class Entity {
 public:
  virtual ~Entity() = default;
  const std::shared_ptr<Liveness>& liveness() const { return liveness_; }
  bool alive() const { return liveness_->alive; }

 protected:
  Entity() : liveness_(std::make_shared<Liveness>()) {}
  // A copy is a new entity with a life of its own.
  Entity(const Entity&) : Entity() {}
  Entity& operator=(const Entity&) { return *this; }
  void mark_dead() { liveness_->alive = false; }

 private:
  std::shared_ptr<Liveness> liveness_;
};

// What instantiate uses to redirect references without knowing their target types.
class RefBase {
 public:
  virtual ~RefBase() = default;
  // The live target, or nullptr.
  virtual Entity* entity() const = 0;
  // Points the reference at e when e is of the reference's type; otherwise leaves it empty.
  virtual void retarget(Entity* e) = 0;

 protected:
  RefBase() = default;
  RefBase(const RefBase&) = default;
  RefBase& operator=(const RefBase&) = default;
};

template <class T>
class Ref final : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT: implicit like a pointer
  Ref(T* target) { set(target); }  // NOLINT: implicit like a pointer
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {  // NOLINT: derived to base, like a pointer
    set(other.get());
  }

  T* get() const { return live_ && live_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &checked(); }
  T& operator*() const { return checked(); }
  void reset() {
    ptr_ = nullptr;
    live_.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  Entity* entity() const override {
    T* p = get();
    return p ? static_cast<Entity*>(const_cast<std::remove_const_t<T>*>(p)) : nullptr;
  }
  void retarget(Entity* e) override { set(e ? dynamic_cast<T*>(e) : nullptr); }

 private:
  void set(T* target) {
    ptr_ = target;
    if (target) {
      live_ = static_cast<const Entity*>(target)->liveness();
    } else {
      live_.reset();
    }
  }
  T& checked() const {
    T* p = get();
    if (!p) throw MissingReference("missing reference: unset, or its target is gone");
    return *p;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<Liveness> live_;
};

}  // namespace engine
