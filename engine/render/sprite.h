// Sprites: picture assets known by name. The running engine keeps one registry of them, so a
// name written to the save file comes back as the same sprite that scene data holds.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace engine {

class Sprite final : public Entity {
 public:
  explicit Sprite(std::string name) : name_(std::move(name)) {}
  // References held in components and statics read as empty once the registry is gone.
  ~Sprite() override { mark_dead(); }
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& name() const { return name_; }

  // Through the running engine's registry.
  static Sprite* add(std::string name);
  static Sprite* find(std::string_view name);

 private:
  std::string name_;
};

// The engine's sprites by name; they live as long as the engine.
class SpriteRegistry final : public Service {
 public:
  explicit SpriteRegistry(Engine&) {}

  // The sprite of that name, made on the first registration; a name identifies one asset, so a
  // second registration returns the first sprite.
  Sprite* add(std::string name);
  Sprite* find(std::string_view name) const;
  std::size_t size() const { return sprites_.size(); }

 private:
  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::unordered_map<std::string_view, Sprite*> by_name_;  // views into the sprites' own names
};

}  // namespace engine
