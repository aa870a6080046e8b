// A damaged save file: defaults for what cannot be read, one warning, the rest kept, and the
// damaged file kept under a .corrupt name that later writes leave alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/save/save_fixture.h"

namespace save_test {
namespace {

using engine::SaveGame;

struct Damage {
  const char* name;
  const char* text;
  bool coins_survive;  // the readable entry "coins" (7) beside the damage
};

class DamagedFile : public SaveTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, ReadsDefaultsWarnsOnceAndKeepsACopy) {
  const Damage& d = GetParam();
  plant(file(), d.text);

  EXPECT_EQ(SaveGame::load("coins", -1), d.coins_survive ? 7 : -1);
  EXPECT_EQ(SaveGame::load("x", -1), -1);
  EXPECT_EQ(SaveGame::load("x", -1), -1);  // the file is read once: no second warning
  EXPECT_EQ(warnings().size(), 1u);
  EXPECT_TRUE(errors().empty());

  SaveGame::save("level", 3);
  frames(1);
  EXPECT_EQ(read(dir / "save.json.corrupt"), d.text);
  const auto saved = nlohmann::json::parse(read(file()));
  EXPECT_EQ(saved["level"]["value"], 3);
  EXPECT_EQ(saved.contains("coins"), d.coins_survive);

  // The next writes replace save.json only.
  SaveGame::save("level", 4);
  frames(1);
  SaveGame::save("level", 5);
  reopen();
  EXPECT_EQ(read(dir / "save.json.corrupt"), d.text);
  EXPECT_EQ(listing(), (std::vector<std::string>{"save.json", "save.json.corrupt"}));
  EXPECT_EQ(SaveGame::load("level", 0), 5);
  EXPECT_EQ(SaveGame::load("coins", -1), d.coins_survive ? 7 : -1);
  EXPECT_EQ(warnings().size(), 1u);
}

const Damage kDamage[] = {
    {"NotJson", R"({"coins": {"type": "int", "value": 7}, )", false},
    {"Empty", "", false},
    {"Binary", "\x89PNG\r\n\x1a\n\0\0", false},
    {"NotAnObject", R"([{"coins": {"type": "int", "value": 7}}])", false},
    {"UnknownType",
     R"({"coins": {"type": "int", "value": 7}, "x": {"type": "colour", "value": 1}})", true},
    {"ValueOfTheWrongKind",
     R"({"coins": {"type": "int", "value": 7}, "x": {"type": "int", "value": "seven"}})", true},
    {"IntThatIsNotAnInt",
     R"({"coins": {"type": "int", "value": 7}, "x": {"type": "int", "value": 4294967296}})", true},
    {"BareValue", R"({"coins": {"type": "int", "value": 7}, "x": 3})", true},
    {"NoType", R"({"coins": {"type": "int", "value": 7}, "x": {"value": 3}})", true},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFile, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

using Damaged = SaveTest;

TEST_F(Damaged, ALaterDamageKeepsTheEarlierCopy) {
  plant(file(), "first damage");
  SaveGame::save("level", 1);
  reopen();
  plant(file(), "second damage");
  SaveGame::save("level", 2);
  reopen();
  EXPECT_EQ(read(dir / "save.json.corrupt"), "first damage");
  EXPECT_EQ(read(dir / "save.json.1.corrupt"), "second damage");
  EXPECT_EQ(SaveGame::load("level", 0), 2);
}

TEST_F(Damaged, DamageWithoutAChangeLeavesTheFileAlone) {
  plant(file(), "not json");
  EXPECT_EQ(SaveGame::load("level", 0), 0);
  frames(2);
  reopen();
  EXPECT_EQ(read(file()), "not json");
  EXPECT_EQ(listing(), std::vector<std::string>{"save.json"});
}

}  // namespace
}  // namespace save_test
