// The game's typed save and load by key, on the running engine's SaveStore. A load names its
// default, which is what an absent file or key, an unreadable file, or a value of another type
// gives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/save/save_store.h"

namespace engine {

class SaveGame {
 public:
  // The folder that holds save.json for stores made from now on, and for the running engine's
  // store if it already has one. Default "./.scrapyard"; the runner passes --save-dir.
  static void set_folder(std::filesystem::path folder);
  static const std::filesystem::path& folder();

  // Whether a store ended with changes that never reached its file since the last call; the
  // runner's exit status.
  static bool take_final_write_failed();
  static void note_final_write_failed();

  static SaveStore& store() { return Engine::current().service<SaveStore>(); }

  static void save(std::string_view key, std::int32_t value) { store().save_int(key, value); }
  static void save(std::string_view key, float value) { store().save_float(key, value); }
  static void save(std::string_view key, double value) {
    store().save_float(key, static_cast<float>(value));
  }
  static void save(std::string_view key, bool value) { store().save_bool(key, value); }
  static void save(std::string_view key, std::string_view value) {
    store().save_string(key, value);
  }
  static void save(std::string_view key, const std::string& value) {
    store().save_string(key, value);
  }
  // Without it a literal text would be saved as a bool.
  static void save(std::string_view key, const char* value) {
    store().save_string(key, value ? std::string_view(value) : std::string_view());
  }
  static void save(std::string_view key, Sprite* value) { store().save_sprite(key, value); }
  static void save(std::string_view key, const Sprite* value) { store().save_sprite(key, value); }
  // Any other pointer would be saved as a bool.
  template <class T>
  static void save(std::string_view key, T* value) = delete;
  static void save(std::string_view key, const Ref<Sprite>& value) {
    store().save_sprite(key, value.get());
  }

  static std::int32_t load(std::string_view key, std::int32_t fallback) {
    return store().load_int(key, fallback);
  }
  static float load(std::string_view key, float fallback) {
    return store().load_float(key, fallback);
  }
  static float load(std::string_view key, double fallback) {
    return store().load_float(key, static_cast<float>(fallback));
  }
  static bool load(std::string_view key, bool fallback) { return store().load_bool(key, fallback); }
  static std::string load(std::string_view key, std::string_view fallback) {
    return store().load_string(key, fallback);
  }
  static std::string load(std::string_view key, const std::string& fallback) {
    return store().load_string(key, fallback);
  }
  static std::string load(std::string_view key, const char* fallback) {
    return store().load_string(key, fallback ? std::string_view(fallback) : std::string_view());
  }
  static Sprite* load(std::string_view key, Sprite* fallback) {
    return store().load_sprite(key, fallback);
  }
  static Sprite* load(std::string_view key, const Ref<Sprite>& fallback) {
    return store().load_sprite(key, fallback.get());
  }
  // Any other pointer would be read as a bool.
  template <class T>
  static T* load(std::string_view key, T* fallback) = delete;
};

}  // namespace engine
