// The running engine's save data: every key in memory, encoded at the end of a frame in which
// something changed and handed to the writer thread for `save.json` in the save folder; quit and
// pause wait until the file is written. Game code reaches it through SaveGame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/save/save_file.h"
#include "engine/save/save_writer.h"

namespace engine {

class Sprite;

class SaveStore final : public Service {
 public:
  // Takes its folder from SaveGame::folder(); the file is read on first use.
  explicit SaveStore(Engine& engine);
  // Writes what the last frame left pending (saves made while the application's objects are
  // destroyed come after the quit phase). When that write fails, says so on an error line and
  // tells SaveGame::take_final_write_failed().
  ~SaveStore() override;
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path file() const { return folder_ / save_file::kFileName; }
  // Writes what is pending to the old folder; the new one is read on next use.
  void set_folder(std::filesystem::path folder);
  // Every key from `text` as if the file held it, in place of what memory held; for callers that
  // have the file's bytes at hand. The file follows at the next change.
  void read_from(std::string_view text);

  // Memory changes at once; the file follows at the next flush.
  void save_int(std::string_view key, std::int32_t value);
  void save_float(std::string_view key, float value);
  void save_bool(std::string_view key, bool value);
  void save_string(std::string_view key, std::string_view value);
  void save_sprite(std::string_view key, const Sprite* value);

  // The saved value, or `fallback` when the key is absent. A key that holds another type, or a
  // sprite name that is no longer registered, gives `fallback` and a warning.
  std::int32_t load_int(std::string_view key, std::int32_t fallback);
  float load_float(std::string_view key, float fallback);
  bool load_bool(std::string_view key, bool fallback);
  std::string load_string(std::string_view key, std::string_view fallback);
  Sprite* load_sprite(std::string_view key, Sprite* fallback);

  bool has_key(std::string_view key);
  // Every key as it stands in memory (sprites by name).
  const SaveEntries& entries();

  // Writes the file if anything changed since the last write and waits until every write handed
  // over is done, as quit and pause do; a failure is a warning, and the next frame tries again.
  void flush();
  // Changes that are not known to be in the file (the writer's progress is known after flush()
  // or at the end of a later frame).
  bool pending() const { return dirty_ || finished_ < handed_over_; }
  // Files written by this store, for tests of write batching; known as pending() is.
  std::uint64_t write_count() const { return write_count_; }

 private:
  void ensure_loaded();
  // At the end of a frame: the snapshot to the writer when something changed.
  void hand_over();
  // What the writer did, to the log and the counters.
  void collect();
  void adopt(save_file::Contents contents);
  void put(std::string_view key, SaveValue value);
  // The entry when it holds `asked`; nullptr (with a warning for another type) otherwise.
  const SaveValue* find(std::string_view key, SaveType asked);
  // A read gave the default in place of the file's value for `key`: the file as read is kept
  // before its next replacement (once; a value this application saved is no damage).
  void ignore_as_read(std::string_view key);

  Engine& engine_;
  std::filesystem::path folder_;
  SaveEntries entries_;
  bool loaded_ = false;
  bool dirty_ = false;
  // The file on disk holds what could not be read, or an entry whose read gave the default (one
  // of another type, a sprite name not registered); keep it before its next replacement.
  bool keep_damaged_ = false;
  // Keys whose value is still the one the file gave.
  std::set<std::string, std::less<>> as_read_;
  // Repeated failures of the same folder make one warning, not one a frame.
  bool write_failing_ = false;
  std::uint64_t write_count_ = 0;
  std::uint64_t handed_over_ = 0;  // the number of the last snapshot handed over
  std::uint64_t finished_ = 0;     // the number of the last one the writer is done with
  SaveWriter writer_;
};

}  // namespace engine
