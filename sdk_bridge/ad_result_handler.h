// A reward callback: a free function, or a member operation bound to a component. A bound one
// holds its component by Ref, so once the component is gone the callback does nothing instead
// of touching freed memory.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

class AdResultHandler {
  template <class M>
  struct MemberOf;
  template <class T>
  struct MemberOf<void (T::*)()> {
    using Class = T;
  };

 public:
  using Function = void (*)();

  // The absent callback: adding it to a list changes nothing.
  AdResultHandler() = default;
  AdResultHandler(Function function) : function_(function) {}  // NOLINT: implicit, like a pointer

  // Binds Member (a no-argument member function of a component type) to target:
  // AdResultHandler::bind<&ExampleAd::SetForCoin>(this).
  template <auto Member>
  static AdResultHandler bind(typename MemberOf<decltype(Member)>::Class* target) {
    using T = typename MemberOf<decltype(Member)>::Class;
    AdResultHandler h;
    h.target_ = engine::Ref<engine::Component>(target);
    h.thunk_ = &call_member<T, Member>;
    return h;
  }

  explicit operator bool() const { return function_ != nullptr || thunk_ != nullptr; }
  // Bound to a component that has since been destroyed.
  bool expired() const { return thunk_ != nullptr && !target_; }

  // Runs the callback; an expired one does nothing.
  void operator()() const {
    if (function_) {
      function_();
    } else if (engine::Component* c = target_.get(); c && thunk_) {
      thunk_(*c);
    }
  }

  // The same function, or the same operation on the same component.
  friend bool operator==(const AdResultHandler& a, const AdResultHandler& b) {
    return a.function_ == b.function_ && a.thunk_ == b.thunk_ && a.target_ == b.target_;
  }

 private:
  // One instantiation per operation, so the thunk's address identifies the operation.
  template <class T, auto Member>
  static void call_member(engine::Component& c) {
    (static_cast<T&>(c).*Member)();
  }

  Function function_ = nullptr;
  void (*thunk_)(engine::Component&) = nullptr;
  engine::Ref<engine::Component> target_;
};
