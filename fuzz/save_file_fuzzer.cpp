// Feeds arbitrary bytes to the save store as its file, then typed reads and writes drawn from the
// same bytes, an encode and a reload. Findings are crashes, sanitizer reports, and broken
// promises: the reader accepts what the standard reader accepts, an entry that was read stays
// unless it is overwritten, and a file the engine wrote reads back equal, with nothing to warn
// about.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/save/save_file.h"
#include "engine/save/save_game.h"
#include "engine/save/save_json.h"
#include "engine/save/save_store.h"

namespace {

using engine::SaveEntries;
using engine::SaveType;
using engine::SaveValue;

void check(bool holds, const char* promise) {
  if (!holds) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
  }
}

engine::SaveStore& store() {
  // One engine for the whole run; its folder is never written, since no frame runs.
  static engine::Engine* engine = [] {
    char folder[] = "/tmp/save-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    engine::SaveGame::set_folder(folder);
    auto* e = new engine::Engine();
    engine::Sprite::add("HAMMER");
    return e;
  }();
  return engine->service<engine::SaveStore>();
}

// Keeps nothing, and remembers why the standard reader stopped.
struct Verdict : nlohmann::json_sax<nlohmann::json> {
  int error = 0;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error = e.id;
    return false;
  }
};

// The standard reader's verdict on the same bytes agrees with this one's: it accepts no less,
// and rejects more only for a number too large for a double.
void compare_with_the_standard_reader(std::string_view text, bool accepted) {
  Verdict verdict;
  const bool standard = nlohmann::json::sax_parse(text.begin(), text.end(), &verdict);
  if (standard) {
    check(accepted, "the standard reader accepts what this one rejects");
  } else if (accepted) {
    check(verdict.error == 406, "this reader accepts what the standard one rejects");
  }
}

std::string draw_text(std::minstd_rand& draw) {
  std::string s(draw() % 6, '\0');
  for (char& c : s) c = static_cast<char>(draw());  // not always UTF-8
  return s;
}

// One typed read or write on `key`, kept in `model` as the store must keep it.
void act(engine::SaveStore& s, std::minstd_rand& draw, const std::string& key, SaveEntries& model) {
  const auto it = model.find(key);
  const SaveValue* held = it == model.end() ? nullptr : &it->second;
  const auto holds = [held](SaveType t) { return held && held->type == t; };
  switch (draw() % 10) {
    case 0:
      check(s.load_int(key, -7) == (holds(SaveType::Int) ? std::get<std::int32_t>(held->data) : -7),
            "an int reads as held");
      break;
    case 1: {
      const float f = s.load_float(key, 0.5f);
      const float want = holds(SaveType::Float) ? std::get<float>(held->data) : 0.5f;
      check(std::memcmp(&f, &want, sizeof f) == 0, "a float reads as held");
      break;
    }
    case 2:
      check(s.load_bool(key, true) == (holds(SaveType::Bool) ? std::get<bool>(held->data) : true),
            "a bool reads as held");
      break;
    case 3:
      check(s.load_string(key, "d") ==
                (holds(SaveType::String) ? std::get<std::string>(held->data) : "d"),
            "a text reads as held");
      break;
    case 4:
      s.load_sprite(key, nullptr);
      break;
    case 5: {
      const auto i = static_cast<std::int32_t>(draw());
      s.save_int(key, i);
      model.insert_or_assign(key, SaveValue{SaveType::Int, i});
      break;
    }
    case 6: {
      const std::uint32_t bits = static_cast<std::uint32_t>(draw()) << 1 ^ draw();
      float f = 0.0f;
      std::memcpy(&f, &bits, sizeof f);
      s.save_float(key, f);  // a float that is not finite is refused
      if (std::isfinite(f)) model.insert_or_assign(key, SaveValue{SaveType::Float, f});
      break;
    }
    case 7: {
      const bool b = draw() % 2 == 0;
      s.save_bool(key, b);
      model.insert_or_assign(key, SaveValue{SaveType::Bool, b});
      break;
    }
    case 8: {
      const std::string t = draw_text(draw);
      s.save_string(key, t);
      model.insert_or_assign(key, SaveValue{SaveType::String, t});
      break;
    }
    default:
      s.save_sprite(key, engine::Sprite::find("HAMMER"));
      model.insert_or_assign(key, SaveValue{SaveType::Sprite, std::string("HAMMER")});
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  compare_with_the_standard_reader(text, engine::save_json::parse(text).has_value());

  engine::SaveStore& s = store();
  s.read_from(text);
  SaveEntries model = s.entries();

  // The same bytes choose the reads and writes, so a finding replays from its input alone.
  std::uint32_t seed = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) seed = (seed ^ data[i]) * 16777619u;
  std::minstd_rand draw(seed);
  std::vector<std::string> keys = {"totalldoller", "main_slots", ""};
  for (const auto& [key, value] : model) keys.push_back(key);
  for (unsigned n = draw() % 12; n > 0; --n) act(s, draw, keys[draw() % keys.size()], model);
  check(s.entries() == model, "entries stay as read unless overwritten");

  bool repaired = false;
  const std::string written = engine::save_file::encode(s.entries(), &repaired);
  const auto back = engine::save_file::parse(written, "save.json");
  check(!back.damaged && back.problems.empty(), "a written file reads without a problem");
  check(back.entries.size() == model.size(), "a written file keeps every key");
  if (!repaired) check(back.entries == model, "a written file reads back equal");
  s.read_from(written);
  check(s.entries() == back.entries, "a reload holds what was written");
  s.read_from("{}");  // each input leaves the store as it found it, so leaks stand out
  return 0;
}
