// Values come back as they were saved, across an application restart, in the file's format.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "tests/engine/save/save_fixture.h"

namespace save_test {
namespace {

using engine::SaveGame;
using engine::Sprite;

using RoundTrip = SaveTest;

// Saves one value of each supported type plus some extremes, then loads them all through a second
// engine, so the values must have travelled through the file.
TEST_F(RoundTrip, EveryTypeSurvivesARestart) {
  Sprite::add("HAMMER");
  SaveGame::save("totalldoller", 1500);
  SaveGame::save("low", std::numeric_limits<std::int32_t>::min());
  SaveGame::save("extra_damage", 0.35f);
  SaveGame::save("tiny", -1.25e-7f);
  SaveGame::save("car_2_unlocked", true);
  SaveGame::save("name", "金币 \"ok\"");
  SaveGame::save("main_slots", Sprite::find("HAMMER"));
  frames_written(1);

  reopen();
  // Sprites are registered again because a saved name can only be resolved to a sprite the running
  // application has. ALPHA serves as the default below, so falling back to it would not pass for
  // finding HAMMER.
  Sprite* hammer = Sprite::add("HAMMER");
  Sprite* alpha = Sprite::add("ALPHA");
  EXPECT_EQ(SaveGame::load("totalldoller", 0), 1500);
  EXPECT_EQ(SaveGame::load("low", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(SaveGame::load("extra_damage", 0.0f), 0.35f);
  EXPECT_EQ(SaveGame::load("tiny", 0.0f), -1.25e-7f);
  EXPECT_TRUE(SaveGame::load("car_2_unlocked", false));
  EXPECT_EQ(SaveGame::load("name", ""), "金币 \"ok\"");
  // The sprite of the new application, found by name.
  EXPECT_EQ(SaveGame::load("main_slots", alpha), hammer);
  EXPECT_TRUE(warnings().empty());
}

TEST_F(RoundTrip, FloatsAtTheEdgesOfTheirRangeComeBackExactly) {
  using L = std::numeric_limits<float>;
  // Covers both ends of the range, the smallest normal value, subnormals and negative zero. The
  // literal 16777217 has no exact float and is already 16777216 when it is saved.
  const float values[] = {L::max(), L::lowest(), L::min(), L::denorm_min(), -L::denorm_min(),
                          1e-40f,   0.1f,        -0.0f,    16777217.0f};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    SaveGame::save("f" + std::to_string(i), values[i]);
  }
  // No frame is played before this, so the write made when the engine ends is what puts the values
  // on disk.
  reopen();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // The default 1.0 is not among the saved values, so a missing entry cannot look like a match.
    const float back = SaveGame::load("f" + std::to_string(i), 1.0f);
    // Compares bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&back, &values[i], sizeof back), 0)
        << values[i] << " came back as " << back;
  }
  EXPECT_TRUE(warnings().empty());
}

TEST_F(RoundTrip, FileIsOneObjectOfTypedEntries) {
  SaveGame::save("totalldoller", 1500);
  SaveGame::save("extra_damage", 0.2f);
  SaveGame::save("iscanclehint", false);
  SaveGame::save("label", "观看广告");
  SaveGame::save("main_slots", Sprite::add("HAMMER"));
  frames_written(1);

  const std::string text = read(file());
  const auto root = nlohmann::json::parse(text);
  // Comparing parsed documents leaves member order and spacing free. The value 0.2 is compared as
  // a double, so a float widened before writing, 0.200000003, would not match.
  EXPECT_EQ(root, nlohmann::json::parse(R"({
    "totalldoller": {"type": "int", "value": 1500},
    "extra_damage": {"type": "float", "value": 0.2},
    "iscanclehint": {"type": "bool", "value": false},
    "label": {"type": "string", "value": "观看广告"},
    "main_slots": {"type": "sprite", "value": "HAMMER"}})"));
  // The JSON library counts 1500 and 1500.0 as equal, so the comparison above does not prove that
  // the int was written as an integer.
  EXPECT_TRUE(root["totalldoller"]["value"].is_number_integer());
  // A float is written in its own shortest form, and text as UTF-8, not as escapes.
  EXPECT_NE(text.find("0.2"), std::string::npos);
  // Catches both a padded 0.200000 and the digits of a widened float, which start the same way.
  EXPECT_EQ(text.find("0.200000"), std::string::npos);
  EXPECT_NE(text.find("观看广告"), std::string::npos);
}

TEST_F(RoundTrip, AbsentFileAndKeyGiveTheDefaults) {
  Sprite* crowbar = Sprite::add("CROWBAR");
  EXPECT_EQ(SaveGame::load("totalldoller", 0), 0);
  EXPECT_EQ(SaveGame::load("player_level", 7), 7);
  EXPECT_EQ(SaveGame::load("extra_damage", 0.6f), 0.6f);
  EXPECT_FALSE(SaveGame::load("car_3_unlocked", false));
  EXPECT_TRUE(SaveGame::load("flag", true));
  EXPECT_EQ(SaveGame::load("text", "none"), "none");
  EXPECT_EQ(SaveGame::load("slots2", crowbar), crowbar);
  frames_written(3);
  // Reading is no change: no file appears.
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(store().write_count(), 0u);

  // From here the file exists but lacks player_level, which is a different path from having no
  // file at all.
  SaveGame::save("totalldoller", 5);
  frames_written(1);
  reopen();
  EXPECT_EQ(SaveGame::load("player_level", 0), 0);
  EXPECT_EQ(SaveGame::load("totalldoller", 0), 5);
  EXPECT_TRUE(warnings().empty());
}

// A stored value is not converted to the type asked for: each mismatch gives the caller's default
// and one warning that names the key.
TEST_F(RoundTrip, WrongTypeReadsTheDefaultWithAWarning) {
  Sprite* fallback = Sprite::add("ALPHA");
  SaveGame::save("coins", 5);
  SaveGame::save("picture", fallback);
  struct Case {
    const char* key;
    const char* asked;
    // The load is wrapped in a function because each case calls a different overload, chosen by
    // the type of its default.
    std::function<bool()> read_gives_default;
  };
  const Case cases[] = {
      {"coins", "float", [] { return SaveGame::load("coins", 2.5f) == 2.5f; }},
      {"coins", "bool", [] { return SaveGame::load("coins", true) == true; }},
      {"coins", "string", [] { return SaveGame::load("coins", "x") == "x"; }},
      {"coins", "sprite", [&] { return SaveGame::load("coins", fallback) == fallback; }},
      {"picture", "int", [] { return SaveGame::load("picture", 9) == 9; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    // Warnings add up in the log, so it is emptied to let each case expect exactly one.
    log.clear();
    EXPECT_TRUE(c.read_gives_default());
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find('"' + std::string(c.key) + '"'), std::string::npos);
  }
  // The value itself is untouched.
  EXPECT_EQ(SaveGame::load("coins", 0), 5);
}

TEST_F(RoundTrip, UnregisteredSpriteReadsTheDefaultAndIsKept) {
  Sprite::add("TV");
  SaveGame::save("slots3", Sprite::find("TV"));
  frames_written(1);

  reopen();
  // TV is deliberately not registered in this application, so the saved name cannot be resolved
  // and the default comes back.
  Sprite* vase = Sprite::add("VASE");
  EXPECT_EQ(SaveGame::load("slots3", vase), vase);
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find("\"TV\""), std::string::npos);

  // The name stays saved: a later write keeps it for an application that knows the sprite.
  SaveGame::save("other", 1);
  // Saving the other key made a change, so ending this engine rewrites the file, and slots3 has to
  // be carried over by an application that could not resolve it.
  reopen();
  Sprite* tv = Sprite::add("TV");
  // VASE is again the default, so getting TV shows that the failed load did not replace the saved
  // name.
  EXPECT_EQ(SaveGame::load("slots3", Sprite::add("VASE")), tv);
}

}  // namespace
}  // namespace save_test
