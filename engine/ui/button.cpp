// Click events and the rules for when a click counts.
#include "engine/ui/button.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_system.h"

namespace engine {

const TypeInfo& Button::static_type() {
  static const TypeInfo info = TypeBuilder<Button>("Button")
                                   .refs([](Button& b, RefVisitor& v) { b.on_click.visit_refs(v); })
                                   .build();
  return info;
}

void ClickEvent::add_listener(Component& target, std::string operation) {
  listeners_.push_back({Ref<Component>(&target),
                        [op = std::move(operation)](Component& c) { c.call_operation(op); },
                        {}});
}

void ClickEvent::add_listener(Component& target, std::string operation, std::string text) {
  listeners_.push_back({Ref<Component>(&target),
                        [op = std::move(operation), text = std::move(text)](Component& c) {
                          // Points into the closure being called, which is part of the copy
                          // invoke() makes, so the operation must not keep the pointer once it
                          // returns.
                          c.call_operation(op, &text);
                        },
                        {}});
}

void ClickEvent::add_listener(std::function<void()> fn) {
  listeners_.push_back({{}, {}, std::move(fn)});
}

void ClickEvent::invoke(const Component& owner) {
  // A listener may add or remove listeners: walk by index and call a copy.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    // Without the copy, growing or clearing listeners_ would destroy the function while it runs.
    // State that a listener holds by value and changes is lost with the copy, so the next click
    // starts from what was stored. A listener added during the click runs in that same click, as
    // the size is read again on each turn.
    Listener l = listeners_[i];
    if (l.plain) {
      guarded_call(owner, l.plain);
    } else if (Component* target = l.target.get()) {
      guarded_call(*target, [&] { l.call(*target); });
    }
  }
}

void ClickEvent::visit_refs(RefVisitor& visitor) {
  for (Listener& l : listeners_) visitor(l.target);
}

void Button::awake() {
  // Taps reach the button only through the UI service.
  Engine::current().service<UiSystem>();
}

bool Button::clickable() const {
  return interactable && is_active_and_enabled() && CanvasGroup::interactable_at(object());
}

bool Button::click() {
  // Judged once, before the first listener: one that disables the button does not stop those after
  // it. The result is true even when there are no listeners.
  if (!clickable()) return false;
  on_click.invoke(*this);
  return true;
}

}  // namespace engine
