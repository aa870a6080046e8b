// Reading, encoding and atomically replacing the save file.
#include "engine/save/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/save/save_json.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using save_json::Value;

// Numbers with a float mantissa, so a saved float is written in its own shortest form ("0.2",
// not the double nearest to 0.2f) and reads back as the same float.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

constexpr SaveType kTypes[] = {SaveType::Int, SaveType::Float, SaveType::Bool, SaveType::String,
                               SaveType::Sprite};

// A temporary file this old that no writer holds was left by a writer that died. The age covers
// the moment between a writer creating its file and taking its lock.
constexpr std::time_t kAbandonedAfterSeconds = 10;

[[noreturn]] void throw_errno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

std::string in_quotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Whether a JSON number that is not zero lies below 1 in magnitude, judged from its digits so
// that no exponent is too large to tell.
bool below_one(std::string_view n) {
  std::size_t i = n.front() == '-' ? 1 : 0;
  const auto digit = [&n](std::size_t at) { return at < n.size() && n[at] >= '0' && n[at] <= '9'; };
  long long power = 0;  // of ten, of the leading non-zero digit
  if (n[i] != '0') {
    const std::size_t start = i;
    while (digit(i)) ++i;
    power = static_cast<long long>(i - start) - 1;
    if (i < n.size() && n[i] == '.') ++i;
  } else {
    ++i;
    if (i >= n.size() || n[i] != '.') return false;
    const std::size_t start = ++i;
    while (i < n.size() && n[i] == '0') ++i;
    if (!digit(i)) return false;
    power = -static_cast<long long>(i - start) - 1;
  }
  while (digit(i)) ++i;
  if (i < n.size() && (n[i] == 'e' || n[i] == 'E')) {
    ++i;
    const bool negative = n[i] == '-';
    if (n[i] == '-' || n[i] == '+') ++i;
    constexpr long long kEnough = 1'000'000'000'000LL;
    long long exponent = 0;
    for (; digit(i); ++i) exponent = std::min(kEnough, exponent * 10 + (n[i] - '0'));
    power += negative ? -exponent : exponent;
  }
  return power < 0;
}

// The last member of that name, or nullptr.
const Value* member(const Value& object, std::string_view name) {
  for (auto it = object.members.rbegin(); it != object.members.rend(); ++it) {
    if (it->name == name) return &it->value;
  }
  return nullptr;
}

// For each member name, the index of its last member; names given more than once go to
// `repeated`, in the order of their first repetition.
std::map<std::string_view, std::size_t> last_members(const Value& object,
                                                     std::vector<std::string_view>& repeated) {
  std::map<std::string_view, std::size_t> last;
  std::map<std::string_view, int> count;
  for (std::size_t i = 0; i < object.members.size(); ++i) {
    const std::string_view name = object.members[i].name;
    last[name] = i;
    if (++count[name] == 2) repeated.push_back(name);
  }
  return last;
}

std::variant<SaveValue, std::string> decode_int(const Value& v) {
  if (v.kind == Value::Kind::Number) {
    std::int32_t i = 0;
    const char* end = v.text.data() + v.text.size();
    const auto [ptr, ec] = std::from_chars(v.text.data(), end, i);
    if (ec == std::errc() && ptr == end) return SaveValue{SaveType::Int, i};
  }
  return std::string("an int value that is not a 32-bit integer");
}

std::variant<SaveValue, std::string> decode_float(const Value& v) {
  if (v.kind != Value::Kind::Number) return std::string("a float value that is not a number");
  float f = 0.0f;
  const auto [ptr, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), f);
  if (ec == std::errc()) return SaveValue{SaveType::Float, f};
  // Too small for a float is zero; too large has no float to stand for it.
  if (ec == std::errc::result_out_of_range && below_one(v.text)) {
    return SaveValue{SaveType::Float, v.text.front() == '-' ? -0.0f : 0.0f};
  }
  return std::string("a float value beyond the float range");
}

// The entry's value, or the reason it cannot be read.
std::variant<SaveValue, std::string> decode_entry(const Value& entry) {
  if (entry.kind != Value::Kind::Object) {
    return std::string("not an object of \"type\" and \"value\"");
  }
  const Value* type_value = member(entry, "type");
  const Value* v = member(entry, "value");
  if (!type_value || type_value->kind != Value::Kind::String)
    return std::string("no \"type\" name");
  if (!v) return std::string("no \"value\"");
  const std::optional<SaveType> type = save_type_from_name(type_value->text);
  if (!type) return "unknown type " + in_quotes(type_value->text);
  switch (*type) {
    case SaveType::Int:
      return decode_int(*v);
    case SaveType::Float:
      return decode_float(*v);
    case SaveType::Bool:
      if (v->kind == Value::Kind::Bool) return SaveValue{SaveType::Bool, v->boolean};
      return std::string("a bool value that is not true or false");
    case SaveType::String:
    case SaveType::Sprite:
      if (v->kind == Value::Kind::String) return SaveValue{*type, v->text};
      return std::string("a ") + std::string(save_type_name(*type)) + " value that is not a text";
  }
  return std::string("unknown type");
}

Json encode_value(const SaveValue& value) {
  Json v;
  std::visit([&v](const auto& data) { v = data; }, value.data);
  return Json{{"type", std::string(save_type_name(value.type))}, {"value", std::move(v)}};
}

void write_all(int fd, std::string_view text, const fs::path& name) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw_errno("writing " + name.string());
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

void fsync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw_errno("opening folder " + folder.string());
  const int rc = ::fsync(fd);
  const int saved = errno;
  ::close(fd);
  errno = saved;
  if (rc != 0) throw_errno("flushing folder " + folder.string());
}

fs::path folder_of(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::atomic<std::uint64_t> g_writes{0};

fs::path temporary_name(const fs::path& file) {
  fs::path temp = file;
  temp += "." + std::to_string(::getpid()) + "-" + std::to_string(++g_writes) + ".tmp";
  return temp;
}

// The target's temporary file, created open for writing and locked. Takes a new name only when an
// earlier process of the same id left this one behind.
int create_temporary(save_file::Target& target) {
  for (;;) {
    const int fd = ::open(target.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      // Held until the file is closed: it tells other processes the file is in use. A folder
      // that has no locks still gets its save.
      ::flock(fd, LOCK_EX);
      return fd;
    }
    if (errno != EEXIST) throw_errno("creating " + target.temp.string());
    target.temp = temporary_name(target.file);
  }
}

std::string utc_stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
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

Contents read(const fs::path& file) {
  Contents out;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) return out;
  // Nothing to keep: a write cannot replace it either, and says so.
  if (status.type() == fs::file_type::directory || (!ec && !fs::is_regular_file(status))) {
    out.problems.push_back("save file " + file.string() + " is " +
                           (fs::is_directory(status) ? "a folder" : "not a regular file") +
                           ": every key reads as its default");
    return out;
  }

  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    out.damaged = true;
    out.problems.push_back("save file " + file.string() +
                           " cannot be read: every key reads as its default");
    return out;
  }
  return parse(text.str(), file.string());
}

Contents parse(std::string_view text, const std::string& name) {
  Contents out;
  const std::optional<Value> root = save_json::parse(text);
  if (!root || root->kind != Value::Kind::Object) {
    out.damaged = true;
    out.problems.push_back("save file " + name + (root ? " holds no JSON object" : " is not JSON") +
                           ": every key reads as its default");
    return out;
  }
  const auto problem = [&out, &name](std::string_view key, const std::string& what) {
    out.damaged = true;
    out.problems.push_back("save file " + name + ": key " + in_quotes(key) + " " + what);
  };
  std::vector<std::string_view> repeated;
  const auto last = last_members(*root, repeated);
  for (std::string_view key : repeated) problem(key, "appears more than once: the last is read");
  for (std::size_t i = 0; i < root->members.size(); ++i) {
    const auto& [key, entry] = root->members[i];
    if (last.at(key) != i) continue;  // an earlier duplicate
    std::vector<std::string_view> repeated_in_entry;
    last_members(entry, repeated_in_entry);
    for (std::string_view field : repeated_in_entry) {
      problem(key, "gives " + in_quotes(field) + " more than once: the last is read");
    }
    auto decoded = decode_entry(entry);
    if (auto* value = std::get_if<SaveValue>(&decoded)) {
      out.entries.emplace(key, std::move(*value));
    } else {
      problem(key, "dropped, " + std::get<std::string>(decoded));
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

Target target_for(const fs::path& file) {
  return Target{file, folder_of(file), temporary_name(file)};
}

void write_atomic(Target& target, std::string_view text) {
  struct stat folder_status {};
  if (::stat(target.folder.c_str(), &folder_status) != 0) {
    std::error_code ec;
    fs::create_directories(target.folder, ec);
    if (ec) throw std::system_error(ec, "creating folder " + target.folder.string());
  }

  const int fd = create_temporary(target);
  const fs::path& temp = target.temp;
  try {
    write_all(fd, text, temp);
    if (::fsync(fd) != 0) throw_errno("flushing " + temp.string());
  } catch (...) {
    ::unlink(temp.c_str());
    ::close(fd);
    throw;
  }
  // Renamed while still locked, so no other process takes it for abandoned.
  if (::rename(temp.c_str(), target.file.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    ::close(fd);
    errno = saved;
    throw_errno("renaming " + temp.string() + " to " + target.file.string());
  }
  if (::close(fd) != 0) throw_errno("closing " + temp.string());
  fsync_folder(target.folder);
}

void remove_abandoned_temporaries(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".";
  std::error_code ec;
  for (fs::directory_iterator it(folder_of(file), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st {};
    const bool abandoned = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                           std::time(nullptr) - st.st_mtime >= kAbandonedAfterSeconds &&
                           ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (abandoned) ::unlink(it->path().c_str());
    ::close(fd);
  }
}

std::optional<fs::path> keep_damaged_copy(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;
  const std::string stamp = utc_stamp();
  for (unsigned n = 1;; ++n) {
    fs::path copy = file;
    copy += "." + stamp + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".corrupt";
    // A second name for the same bytes: the rename that follows replaces the folder entry, not
    // the bytes, and no moment passes without a save.json.
    fs::create_hard_link(file, copy, ec);
    if (!ec) return copy;
    if (ec == std::errc::file_exists) continue;
    fs::copy_file(file, copy, ec);
    if (!ec) return copy;
    if (ec == std::errc::file_exists) continue;
    throw std::system_error(ec, "keeping " + file.string() + " as " + copy.string());
  }
}

}  // namespace save_file
}  // namespace engine
