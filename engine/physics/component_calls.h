// Calls a hook on every running component of an object, as the engine calls its own hooks:
// each through guarded_call, re-checking the object between calls, because a hook may add
// components or end the scene under the loop.
#pragma once

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

template <class F>
void call_components(const Ref<Object>& target, F&& hook) {
  const Object* first = target.get();
  if (!first) return;
  const std::size_t count = first->components().size();
  for (std::size_t i = 0; i < count; ++i) {
    const Object* o = target.get();
    if (!o || i >= o->components().size()) return;
    Component* c = o->components()[i].get();
    if (!c->alive() || !c->is_active_and_enabled()) continue;
    guarded_call(*c, [c, &hook] { hook(*c); });
  }
}

}  // namespace engine
