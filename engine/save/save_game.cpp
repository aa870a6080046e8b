// Where save files go.
#include "engine/save/save_game.h"

namespace engine {

namespace {
std::filesystem::path& folder_setting() {
  static std::filesystem::path folder = ".scrapyard";
  return folder;
}
}  // namespace

void SaveGame::set_folder(std::filesystem::path folder) {
  folder_setting() = std::move(folder);
  if (Engine* engine = Engine::current_or_null()) {
    if (SaveStore* store = engine->find_service<SaveStore>()) store->set_folder(folder_setting());
  }
}

const std::filesystem::path& SaveGame::folder() {
  return folder_setting();
}

}  // namespace engine
