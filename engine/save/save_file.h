// The save file's format and its disk operations: one JSON object of
// `key: {"type": T, "value": V}`, replaced atomically so a crash leaves the old file or the new.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class SaveType { Int, Float, Bool, String, Sprite };

// "int", "float", "bool", "string", "sprite": the names the file uses.
std::string_view save_type_name(SaveType type);
std::optional<SaveType> save_type_from_name(std::string_view name);

struct SaveValue {
  SaveType type = SaveType::Int;
  // A sprite is held by its name: the registry may not know it yet when the file is read.
  std::variant<std::int32_t, float, bool, std::string> data;
  friend bool operator==(const SaveValue&, const SaveValue&) = default;
};

using SaveEntries = std::map<std::string, SaveValue, std::less<>>;

namespace save_file {

inline constexpr const char* kFileName = "save.json";

struct Contents {
  SaveEntries entries;
  // Something in the file could not be read: the file must be kept before it is replaced.
  bool damaged = false;
  // One text per warning the reader owes the log.
  std::vector<std::string> problems;
};

// An absent file is empty and not damaged; a folder or other non-file in its place is empty with
// one problem. Otherwise as `parse`.
Contents read(const std::filesystem::path& file);

// The file's text, `name` naming it in problems. Text that is not a JSON object yields no entries
// and one problem. An entry of unknown type or malformed shape, or whose value does not fit its
// type, is left out with one problem; a key given twice keeps its last entry, with one problem.
Contents parse(std::string_view text, const std::string& name);

// The file's text. Text that is not valid UTF-8 is written with replacement characters, and
// `repaired` says so.
std::string encode(const SaveEntries& entries, bool* repaired = nullptr);

// Where one write goes: the file, its folder, and a temporary name beside it that no other writer
// uses (the process id and a count of this process's writes). Made ahead, so that the write
// itself needs no memory.
struct Target {
  std::filesystem::path file;
  std::filesystem::path folder;
  std::filesystem::path temp;
};
Target target_for(const std::filesystem::path& file);

// Writes the target's temporary file, flushes it to disk, renames it over the file and flushes
// the folder, so writers in other processes never disturb each other. Creates the folder when
// missing. Throws std::system_error on failure.
// The target's temporary name changes only when a dead process left a file of that name.
void write_atomic(Target& target, std::string_view text);
inline void write_atomic(const std::filesystem::path& file, std::string_view text) {
  Target target = target_for(file);
  write_atomic(target, text);
}

// Removes temporary files beside `file` that no writer holds, left by a process that ended in the
// middle of a write. Best effort: what cannot be removed stays.
void remove_abandoned_temporaries(const std::filesystem::path& file);

// Keeps the damaged file beside it under a `.corrupt` name that is free (save.json.<UTC time>
// .corrupt, with a counter when that is taken), so no earlier copy is overwritten; returns that
// name, or nothing when the file no longer exists. Throws std::system_error when no copy could be
// made.
std::optional<std::filesystem::path> keep_damaged_copy(const std::filesystem::path& file);

}  // namespace save_file
}  // namespace engine
