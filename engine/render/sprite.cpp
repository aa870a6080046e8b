// The sprite registry of the running engine.
#include "engine/render/sprite.h"

namespace engine {

Sprite* Sprite::add(std::string name) {
  return Engine::current().service<SpriteRegistry>().add(std::move(name));
}

// Without a running engine or a registry the answer is nullptr, the same as for an unknown name.
Sprite* Sprite::find(std::string_view name) {
  Engine* engine = Engine::current_or_null();
  if (!engine) return nullptr;
  const SpriteRegistry* registry = engine->find_service<SpriteRegistry>();
  return registry ? registry->find(name) : nullptr;
}

Sprite* SpriteRegistry::add(std::string name) {
  if (Sprite* existing = find(name)) return existing;
  sprites_.push_back(std::make_unique<Sprite>(std::move(name)));
  Sprite* made = sprites_.back().get();
  // The key must view the sprite's own string, since the parameter was moved from. Sprites sit
  // behind unique_ptr, so growth of the vector leaves these views valid.
  by_name_.emplace(made->name(), made);
  return made;
}

Sprite* SpriteRegistry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

}  // namespace engine
