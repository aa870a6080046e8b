// Reading, encoding and atomically replacing the save file.
#include "engine/save/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

// Numbers with a float mantissa, so a saved float is written in its own shortest form ("0.2",
// not the double nearest to 0.2f) and reads back as the same float.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

constexpr SaveType kTypes[] = {SaveType::Int, SaveType::Float, SaveType::Bool, SaveType::String,
                               SaveType::Sprite};

[[noreturn]] void throw_errno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

std::string in_quotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// The entry's value, or the reason it cannot be read.
std::variant<SaveValue, std::string> decode_entry(const Json& entry) {
  if (!entry.is_object()) return std::string("not an object of \"type\" and \"value\"");
  auto type_it = entry.find("type");
  auto value_it = entry.find("value");
  if (type_it == entry.end() || !type_it->is_string()) return std::string("no \"type\" name");
  if (value_it == entry.end()) return std::string("no \"value\"");
  const std::string& type_name = type_it->get_ref<const std::string&>();
  const std::optional<SaveType> type = save_type_from_name(type_name);
  if (!type) return "unknown type " + in_quotes(type_name);
  const Json& v = *value_it;
  switch (*type) {
    case SaveType::Int:
      if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
          return SaveValue{SaveType::Int, static_cast<std::int32_t>(u)};
        }
      } else if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i >= std::numeric_limits<std::int32_t>::min() &&
            i <= std::numeric_limits<std::int32_t>::max()) {
          return SaveValue{SaveType::Int, static_cast<std::int32_t>(i)};
        }
      }
      return std::string("an int value that is not a 32-bit integer");
    case SaveType::Float:
      if (v.is_number()) {
        const float f = v.get<float>();
        if (std::isfinite(f)) return SaveValue{SaveType::Float, f};
      }
      return std::string("a float value that is not a finite number");
    case SaveType::Bool:
      if (v.is_boolean()) return SaveValue{SaveType::Bool, v.get<bool>()};
      return std::string("a bool value that is not true or false");
    case SaveType::String:
    case SaveType::Sprite:
      if (v.is_string()) return SaveValue{*type, v.get<std::string>()};
      return std::string("a ") + std::string(save_type_name(*type)) + " value that is not a text";
  }
  return std::string("unknown type");
}

Json encode_value(const SaveValue& value) {
  Json v;
  std::visit([&v](const auto& data) { v = data; }, value.data);
  return Json{{"type", std::string(save_type_name(value.type))}, {"value", std::move(v)}};
}

void write_all(int fd, std::string_view text, const std::string& name) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw_errno("writing " + name);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

void fsync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw_errno("opening folder " + folder.string());
  const int rc = ::fsync(fd);
  const int saved = errno;
  ::close(fd);
  errno = saved;
  if (rc != 0) throw_errno("flushing folder " + folder.string());
}

}  // namespace

std::string_view save_type_name(SaveType type) {
  switch (type) {
    case SaveType::Int:
      return "int";
    case SaveType::Float:
      return "float";
    case SaveType::Bool:
      return "bool";
    case SaveType::String:
      return "string";
    case SaveType::Sprite:
      return "sprite";
  }
  return "int";
}

std::optional<SaveType> save_type_from_name(std::string_view name) {
  for (SaveType t : kTypes) {
    if (save_type_name(t) == name) return t;
  }
  return std::nullopt;
}

namespace save_file {

Contents read(const std::filesystem::path& file) {
  Contents out;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec) && !ec) return out;

  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    out.damaged = true;
    out.problems.push_back("save file " + file.string() +
                           " cannot be read: every key reads as its default");
    return out;
  }
  const Json root = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    out.damaged = true;
    out.problems.push_back("save file " + file.string() +
                           (root.is_discarded() ? " is not JSON" : " holds no JSON object") +
                           ": every key reads as its default");
    return out;
  }
  for (const auto& [key, entry] : root.items()) {
    auto decoded = decode_entry(entry);
    if (auto* value = std::get_if<SaveValue>(&decoded)) {
      out.entries.emplace(key, std::move(*value));
    } else {
      out.damaged = true;
      out.problems.push_back("save file " + file.string() + ": key " + in_quotes(key) +
                             " dropped, " + std::get<std::string>(decoded));
    }
  }
  return out;
}

std::string encode(const SaveEntries& entries, bool* repaired) {
  Json root = Json::object();
  for (const auto& [key, value] : entries) root[key] = encode_value(value);
  if (repaired) *repaired = false;
  try {
    return root.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::strict) + "\n";
  } catch (const nlohmann::json::type_error&) {
    if (repaired) *repaired = true;
    return root.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + "\n";
  }
}

void write_atomic(const std::filesystem::path& file, std::string_view text) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw std::system_error(ec, "creating folder " + folder.string());

  std::filesystem::path temp = file;
  temp += ".tmp";
  // What an interrupted write left behind is never read; start the temporary file afresh.
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) throw_errno("removing " + temp.string());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) throw_errno("creating " + temp.string());
  try {
    write_all(fd, text, temp.string());
    if (::fsync(fd) != 0) throw_errno("flushing " + temp.string());
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    throw_errno("closing " + temp.string());
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    throw_errno("renaming " + temp.string() + " to " + file.string());
  }
  fsync_folder(folder);
}

std::optional<std::filesystem::path> keep_damaged_copy(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  constexpr int kMaxCopies = 1000;
  for (int n = 0; n < kMaxCopies; ++n) {
    std::filesystem::path copy = file;
    copy += n == 0 ? std::string(".corrupt") : "." + std::to_string(n) + ".corrupt";
    if (std::filesystem::exists(copy, ec)) continue;
    // A second name for the same bytes: the rename that follows replaces the folder entry, not
    // the bytes, and no moment passes without a save.json.
    std::filesystem::create_hard_link(file, copy, ec);
    if (!ec) return copy;
    if (ec == std::errc::file_exists) continue;
    std::filesystem::copy_file(file, copy, ec);
    if (!ec) return copy;
    throw std::system_error(ec, "keeping " + file.string() + " as " + copy.string());
  }
  throw std::system_error(std::make_error_code(std::errc::file_exists),
                          "no free name to keep " + file.string());
}

}  // namespace save_file
}  // namespace engine
