// Scenes by name, and the engine calls game code makes on the running engine's scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

// Scene builders by name. A builder creates the scene's objects and sets every field; the
// engine holds every hook back until the builder returns.
class SceneRegistry {
 public:
  using Builder = std::function<void()>;
  static void add(std::string name, Builder builder);
  static bool has(std::string_view name);
  static const Builder* find(std::string_view name);
};

inline void load_scene_async(std::string name) {
  Engine::current().load_scene_async(std::move(name));
}
inline void dont_destroy_on_load(Object* object) {
  Engine::current().dont_destroy_on_load(object);
}
inline Object* find(std::string_view name) {
  return Engine::current().find(name);
}
inline void send_message(std::string object_name, std::string operation,
                         std::optional<std::string> text = std::nullopt) {
  Engine::current().send_message(std::move(object_name), std::move(operation), std::move(text));
}
inline Object* instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                           Object* parent = nullptr) {
  return Engine::current().instantiate(original, position, rotation, parent);
}
inline Object* instantiate(const Object& original, Object* parent = nullptr) {
  return Engine::current().instantiate(original, parent);
}
inline void destroy(Object* object, double delay = 0.0) {
  Engine::current().destroy(object, delay);
}
template <class T>
std::vector<T*> find_objects_of_type() {
  return Engine::current().find_objects_of_type<T>();
}
template <class T, class... Args>
T* make_detached(Args&&... args) {
  return Engine::current().make_detached<T>(std::forward<Args>(args)...);
}

}  // namespace engine
