// Where save files go.
#include "engine/save/save_game.h"

#include <utility>

namespace engine {

namespace {
std::filesystem::path& folder_setting() {
  static std::filesystem::path folder = ".scrapyard";
  return folder;
}
bool final_write_failed = false;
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

bool SaveGame::take_final_write_failed() {
  return std::exchange(final_write_failed, false);
}

void SaveGame::note_final_write_failed() {
  final_write_failed = true;
}

}  // namespace engine
