// The save store: memory first; at the end of a frame that changed it, a snapshot for the writer
// thread, whose reports reach the log here, on the main thread.
#include "engine/save/save_store.h"

#include <cmath>
#include <system_error>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/save/save_game.h"

namespace engine {

namespace {
std::string in_quotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}
}  // namespace

SaveStore::SaveStore(Engine& engine) : engine_(engine), folder_(SaveGame::folder()) {
  engine.add_phase(Phase::EndOfFrame, "save", [this] {
    collect();
    hand_over();
  });
  engine.add_phase(Phase::Quit, "save", [this] { flush(); });
  engine.add_phase(Phase::Pause, "save", [this] { flush(); });
}

SaveStore::~SaveStore() {
  flush();
  if (dirty_) {
    Log::error("save file " + file().string() + " was not written: this run's progress is lost");
    SaveGame::note_final_write_failed();
  }
}

void SaveStore::set_folder(std::filesystem::path folder) {
  if (folder == folder_) return;
  flush();
  folder_ = std::move(folder);
  entries_.clear();
  loaded_ = false;
  dirty_ = false;
  keep_damaged_ = false;
  write_failing_ = false;
  as_read_.clear();
}

void SaveStore::ensure_loaded() {
  if (loaded_) return;
  adopt(save_file::read(file()));
  save_file::remove_abandoned_temporaries(file());
}

void SaveStore::read_from(std::string_view text) {
  adopt(save_file::parse(text, file().string()));
}

void SaveStore::adopt(save_file::Contents contents) {
  loaded_ = true;
  dirty_ = false;
  for (const std::string& problem : contents.problems) Log::warning(problem);
  entries_ = std::move(contents.entries);
  keep_damaged_ = contents.damaged;
  as_read_.clear();
  for (const auto& [key, value] : entries_) as_read_.insert(key);
}

void SaveStore::put(std::string_view key, SaveValue value) {
  ensure_loaded();
  if (auto read = as_read_.find(key); read != as_read_.end()) as_read_.erase(read);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else if (it->second == value) {
    return;  // an unchanged value costs no write
  } else {
    it->second = std::move(value);
  }
  dirty_ = true;
}

void SaveStore::save_int(std::string_view key, std::int32_t value) {
  put(key, {SaveType::Int, value});
}

void SaveStore::save_float(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    // JSON has no such number; storing it would lose the key at the next read.
    Log::warning("save key " + in_quotes(key) + ": a float that is not finite cannot be saved");
    return;
  }
  put(key, {SaveType::Float, value});
}

void SaveStore::save_bool(std::string_view key, bool value) {
  put(key, {SaveType::Bool, value});
}

void SaveStore::save_string(std::string_view key, std::string_view value) {
  put(key, {SaveType::String, std::string(value)});
}

void SaveStore::save_sprite(std::string_view key, const Sprite* value) {
  if (!value) {
    Log::warning("save key " + in_quotes(key) + ": no sprite to save");
    return;
  }
  put(key, {SaveType::Sprite, value->name()});
}

const SaveValue* SaveStore::find(std::string_view key, SaveType asked) {
  ensure_loaded();
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  if (it->second.type != asked) {
    Log::warning("save key " + in_quotes(key) + " holds a " +
                 std::string(save_type_name(it->second.type)) + ", not a " +
                 std::string(save_type_name(asked)) + ": read as the default");
    ignore_as_read(key);
    return nullptr;
  }
  return &it->second;
}

void SaveStore::ignore_as_read(std::string_view key) {
  // The value as read is ignored, and the game will likely write its own over it.
  if (auto read = as_read_.find(key); read != as_read_.end()) {
    as_read_.erase(read);
    keep_damaged_ = true;
  }
}

std::int32_t SaveStore::load_int(std::string_view key, std::int32_t fallback) {
  const SaveValue* v = find(key, SaveType::Int);
  return v ? std::get<std::int32_t>(v->data) : fallback;
}

float SaveStore::load_float(std::string_view key, float fallback) {
  const SaveValue* v = find(key, SaveType::Float);
  return v ? std::get<float>(v->data) : fallback;
}

bool SaveStore::load_bool(std::string_view key, bool fallback) {
  const SaveValue* v = find(key, SaveType::Bool);
  return v ? std::get<bool>(v->data) : fallback;
}

std::string SaveStore::load_string(std::string_view key, std::string_view fallback) {
  const SaveValue* v = find(key, SaveType::String);
  return v ? std::get<std::string>(v->data) : std::string(fallback);
}

Sprite* SaveStore::load_sprite(std::string_view key, Sprite* fallback) {
  const SaveValue* v = find(key, SaveType::Sprite);
  if (!v) return fallback;
  const std::string& name = std::get<std::string>(v->data);
  const SpriteRegistry* registry = engine_.find_service<SpriteRegistry>();
  if (Sprite* sprite = registry ? registry->find(name) : nullptr) return sprite;
  Log::warning("save key " + in_quotes(key) + ": no sprite named " + in_quotes(name) +
               " is registered: read as the default");
  ignore_as_read(key);
  return fallback;
}

bool SaveStore::has_key(std::string_view key) {
  ensure_loaded();
  return entries_.find(key) != entries_.end();
}

const SaveEntries& SaveStore::entries() {
  ensure_loaded();
  return entries_;
}

void SaveStore::flush() {
  hand_over();
  writer_.wait();
  collect();
}

void SaveStore::hand_over() {
  if (!dirty_) return;
  try {
    bool repaired = false;
    SaveWriter::Snapshot snapshot{handed_over_ + 1, save_file::target_for(file()),
                                  save_file::encode(entries_, &repaired), keep_damaged_};
    if (repaired)
      Log::warning("save file " + file().string() + ": text that is not UTF-8 was replaced");
    writer_.submit(std::move(snapshot));
    ++handed_over_;
    keep_damaged_ = false;
    dirty_ = false;
  } catch (const std::exception& e) {
    if (!write_failing_)
      Log::warning("could not write save file " + file().string() + ": " + e.what());
    write_failing_ = true;
  }
}

void SaveStore::collect() {
  SaveWriter::Report report = writer_.take_report();
  for (const LogEntry& note : report.notes) Log::write(note.level, note.text);
  write_count_ += report.written;
  if (report.failure && !write_failing_) {
    Log::warning("could not write save file " + file().string() + ": " +
                 (report.failure->empty() ? std::string("out of memory") : *report.failure));
  }
  if (report.failure) write_failing_ = true;
  finished_ = report.finished;
  if (finished_ == handed_over_ && handed_over_ > 0) {
    if (report.finished_written) {
      write_failing_ = false;
    } else {
      dirty_ = true;  // what memory holds goes out at the next frame's end
    }
  }
}

}  // namespace engine
