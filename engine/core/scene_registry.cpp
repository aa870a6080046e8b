// The table of scene builders by name.
#include <map>

#include "engine/core/scene.h"

namespace engine {

namespace {
// `std::less<>` lets `find` look up a `string_view` without building a string.
std::map<std::string, SceneRegistry::Builder, std::less<>>& builders() {
  static std::map<std::string, SceneRegistry::Builder, std::less<>> table;
  return table;
}
}  // namespace

void SceneRegistry::add(std::string name, Builder builder) {
  // A name added again replaces its earlier builder.
  builders()[std::move(name)] = std::move(builder);
}

bool SceneRegistry::has(std::string_view name) {
  return find(name) != nullptr;
}

const SceneRegistry::Builder* SceneRegistry::find(std::string_view name) {
  auto& table = builders();
  auto it = table.find(name);
  // The pointer leads into the map, whose entries stay put as other names are added.
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace engine
