// A button and its click event. Listeners are calls into components, held by Ref so a listener
// whose target is gone is skipped; each runs guarded, so one that throws stops no other.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/type_info.h"

namespace engine {

class ClickEvent {
 public:
  // A call on a component: fn(target), e.g. &Slot::switch_weapons or [](Ability& a) { ... }.
  template <std::derived_from<Component> T, std::invocable<T&> F>
  void add_listener(T& target, F fn);
  // An operation that the target's type lists, by name: as scene data binds one.
  void add_listener(Component& target, std::string operation);
  void add_listener(Component& target, std::string operation, std::string text);
  // A plain function; its failures are logged against the button.
  void add_listener(std::function<void()> fn);

  void remove_all_listeners() { listeners_.clear(); }
  std::size_t listener_count() const { return listeners_.size(); }

  // Runs every listener in the order added. `owner` is the button, named when a plain function
  // fails.
  void invoke(const Component& owner);

  // For instantiate: listeners on components inside a copied tree follow the copy.
  void visit_refs(RefVisitor& visitor);

 private:
  struct Listener {
    Ref<Component> target;  // empty for a plain function
    std::function<void(Component&)> call;
    std::function<void()> plain;
  };
  std::vector<Listener> listeners_;
};

class Button : public Component {
  ENGINE_COMPONENT(Button)

  void awake() override;

  // Whether a click reaches the listeners now: the object is shown, the button enabled and
  // interactable, and no canvas group above it says otherwise.
  bool clickable() const;
  // A click as the player's: does nothing unless clickable. Returns whether the listeners ran.
  bool click();

  bool interactable = true;
  ClickEvent on_click;
};

template <std::derived_from<Component> T, std::invocable<T&> F>
void ClickEvent::add_listener(T& target, F fn) {
  // A copy made by instantiate is the same type, so the cast stays right after a redirect.
  listeners_.push_back(
      {Ref<Component>(&target),
       [fn = std::move(fn)](Component& c) mutable { std::invoke(fn, static_cast<T&>(c)); },
       {}});
}

}  // namespace engine
