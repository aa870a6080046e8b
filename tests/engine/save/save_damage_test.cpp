// A damaged save file: defaults for what cannot be read, one warning, the rest kept, and the
// damaged file kept under a .corrupt name that later writes leave alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "tests/engine/save/save_fixture.h"

namespace save_test {
namespace {

using engine::SaveGame;
using engine::Sprite;
using namespace std::chrono_literals;

// Brackets that open and close evenly, so the text is well-formed JSON at any depth from 1 up: 2
// gives [[]].
std::string nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

// One entry without the outer braces, so that a case can put other text before or after it. It has
// to stay above kDamage, whose texts are built from it at start-up in the order of definition.
const std::string kCoins = R"("coins": {"type": "int", "value": 7})";

struct Damage {
  const char* name;
  std::string text;
  bool coins_survive;  // the readable entry "coins" (7) beside the damage
  const char* named;   // the key the warning names, when it is one entry's damage
};

class DamagedFile : public SaveTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, ReadsDefaultsWarnsOnceAndKeepsACopy) {
  const Damage& d = GetParam();
  plant(file(), d.text);

  EXPECT_EQ(SaveGame::load("coins", -1), d.coins_survive ? 7 : -1);
  EXPECT_EQ(SaveGame::load("x", -1), -1);
  EXPECT_EQ(SaveGame::load("x", -1), -1);  // the file is read once: no second warning
  ASSERT_EQ(warnings().size(), 1u);
  if (d.named) {
    EXPECT_NE(warnings()[0].find('"' + std::string(d.named) + '"'), std::string::npos);
  }
  EXPECT_TRUE(errors().empty());

  SaveGame::save("level", 3);
  frames_written(1);
  EXPECT_EQ(copies(), std::vector<std::string>{d.text});
  const auto saved = nlohmann::json::parse(read(file()));
  EXPECT_EQ(saved["level"]["value"], 3);
  // The game never saved coins in this run, so finding it here shows that the write carries over
  // the entries that were readable.
  EXPECT_EQ(saved.contains("coins"), d.coins_survive);

  // The next writes replace save.json only.
  SaveGame::save("level", 4);
  frames_written(1);
  SaveGame::save("level", 5);
  // No frame runs after saving 5, so its value reaches the file only through the reopen.
  reopen();
  EXPECT_EQ(copies(), std::vector<std::string>{d.text});
  // These are save.json and one copy: the rewritten file reads well, so neither the later writes
  // nor the reopen add another copy or warning.
  EXPECT_EQ(listing().size(), 2u);
  EXPECT_EQ(SaveGame::load("level", 0), 5);
  EXPECT_EQ(SaveGame::load("coins", -1), d.coins_survive ? 7 : -1);
  EXPECT_EQ(warnings().size(), 1u);
}

// The first five texts spoil the whole file, so coins is lost and no key is named. The others
// spoil one entry. An int must be written as one, so 1500.0 and 1e3 are refused, and 4294967296 is
// beyond its range; 3.5e38 is just above the largest float, about 3.4e38. A repeated key or type
// still warns, though the later one counts: coins reads 7 after an earlier 5. The deep nestings
// could overflow the stack of a parser that calls itself for each level.
const Damage kDamage[] = {
    {"NotJson", "{" + kCoins + ", ", false, nullptr},
    {"Empty", "", false, nullptr},
    {"Binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), false, nullptr},
    {"NotAnObject", "[{" + kCoins + "}]", false, nullptr},
    {"NestedTooDeepToRecurse", nested(200000), false, nullptr},
    {"UnknownType", "{" + kCoins + R"(, "x": {"type": "colour", "value": 1}})", true, "x"},
    {"ValueOfTheWrongKind", "{" + kCoins + R"(, "x": {"type": "int", "value": "seven"}})", true,
     "x"},
    {"IntThatIsNotAnInt", "{" + kCoins + R"(, "x": {"type": "int", "value": 4294967296}})", true,
     "x"},
    {"IntWrittenAsADecimal", "{" + kCoins + R"(, "x": {"type": "int", "value": 1500.0}})", true,
     "x"},
    {"IntWithAnExponent", "{" + kCoins + R"(, "x": {"type": "int", "value": 1e3}})", true, "x"},
    {"FortyDigitInt",
     "{" + kCoins + R"(, "x": {"type": "int", "value": 1234567890123456789012345678901234567890}})",
     true, "x"},
    {"FloatBeyondTheFloats", "{" + kCoins + R"(, "x": {"type": "float", "value": 3.5e38}})", true,
     "x"},
    {"NegativeFloatBeyondTheFloats", "{" + kCoins + R"(, "x": {"type": "float", "value": -1e39}})",
     true, "x"},
    {"FloatBeyondAnyMachine", "{" + kCoins + R"(, "x": {"type": "float", "value": 1e99999}})", true,
     "x"},
    {"FortyDigitFloat",
     "{" + kCoins +
         R"(, "x": {"type": "float", "value": 1234567890123456789012345678901234567890}})",
     true, "x"},
    {"ValueNestedDeep",
     "{" + kCoins + R"(, "x": {"type": "int", "value": )" + nested(100000) + "}}", true, "x"},
    {"BareValue", "{" + kCoins + R"(, "x": 3})", true, "x"},
    {"NoType", "{" + kCoins + R"(, "x": {"value": 3}})", true, "x"},
    {"KeyGivenTwice", R"({"coins": {"type": "int", "value": 5}, )" + kCoins + "}", true, "coins"},
    {"TypeGivenTwice", R"({"coins": {"type": "float", "type": "int", "value": 7}})", true, "coins"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFile, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

using Damaged = SaveTest;

TEST_F(Damaged, NumbersAtTheEdgeOfTheirTypeAreRead) {
  plant(file(), R"({
    "max": {"type": "int", "value": 2147483647}, "min": {"type": "int", "value": -2147483648},
    "zero": {"type": "int", "value": -0}, "big": {"type": "float", "value": 3.4028235e38},
    "whole": {"type": "float", "value": 1500}, "tiny": {"type": "float", "value": 1e-99999},
    "below": {"type": "float", "value": -0.00000000000000000000000000000000000000000000000001}})");
  EXPECT_EQ(SaveGame::load("max", 0), 2147483647);
  // 2147483648 does not fit an int, so writing -2147483648 here would give a wider type; the
  // subtraction stays an int.
  EXPECT_EQ(SaveGame::load("min", 0), -2147483647 - 1);
  EXPECT_EQ(SaveGame::load("zero", 1), 0);
  EXPECT_EQ(SaveGame::load("big", 0.0f), std::numeric_limits<float>::max());
  EXPECT_EQ(SaveGame::load("whole", 0.0f), 1500.0f);
  // Too small for a float reads as zero, as the float nearest to it.
  EXPECT_EQ(SaveGame::load("tiny", 1.0f), 0.0f);
  EXPECT_EQ(SaveGame::load("below", 1.0f), 0.0f);
  EXPECT_TRUE(warnings().empty());
}

// An entry that was read whole but whose read gave the default.
struct Ignored {
  const char* name;
  std::string as_read;  // the file: that entry alone
  const char* key;
  // Run by the test itself, since the table is built before main and sprites belong to a running
  // engine.
  std::function<bool()> read_gives_default;
  std::function<void()> replace;  // the game saves its own value over it
  nlohmann::json replaced;        // that value as the file holds it
};

class IgnoredEntry : public SaveTest, public ::testing::WithParamInterface<Ignored> {};

TEST_P(IgnoredEntry, IsKeptBeforeItIsReplaced) {
  const Ignored& c = GetParam();
  plant(file(), c.as_read);
  // This read raises the warning; the stored entry parses well and only fails to fit the type or
  // sprite asked for.
  EXPECT_TRUE(c.read_gives_default());
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find('"' + std::string(c.key) + '"'), std::string::npos);
  c.replace();
  frames_written(1);
  EXPECT_EQ(copies(), std::vector<std::string>{c.as_read});
  EXPECT_EQ(nlohmann::json::parse(read(file()))[c.key]["value"], c.replaced);

  // A value this application saved itself is no damage: reading it as another type keeps nothing.
  SaveGame::save("label", "x");
  EXPECT_EQ(SaveGame::load("label", 2), 2);
  SaveGame::save("level", 41);
  reopen();
  EXPECT_EQ(copies().size(), 1u);
}

const Ignored kIgnored[] = {
    {"ValueOfAnotherType", R"({"totalldoller":{"type":"float","value":1500}})", "totalldoller",
     [] { return SaveGame::load("totalldoller", 0) == 0; },
     [] { SaveGame::save("totalldoller", 40); }, 40},
    {"SpriteNotRegistered", R"({"main_slots":{"type":"sprite","value":"NOPE"}})", "main_slots",
     [] {
       // Adding the same name twice gives the same sprite, so the comparison and the later save
       // both mean this one.
       Sprite* melon = Sprite::add("MELON");
       return SaveGame::load("main_slots", melon) == melon;
     },
     [] { SaveGame::save("main_slots", Sprite::add("MELON")); }, "MELON"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, IgnoredEntry, ::testing::ValuesIn(kIgnored),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Damaged, ALaterDamageKeepsTheEarlierCopy) {
  plant(file(), "first damage");
  SaveGame::save("level", 1);
  reopen();
  // Planted after the reopen, because the pending write of level 1 would otherwise go over it.
  plant(file(), "second damage");
  SaveGame::save("level", 2);
  reopen();
  std::vector<std::string> kept = copies();
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage"}));
  EXPECT_EQ(SaveGame::load("level", 0), 2);
}

TEST_F(Damaged, TakenCopyNamesNeverBlockTheWrite) {
  // Every name the copies could have had before, and this second's and the next one's.
  for (int n = 0; n < 1000; ++n) {
    // The planted files are empty, so the one copy that holds the damage can be told apart at the
    // end.
    plant(dir / (n == 0 ? "save.json.corrupt" : "save.json." + std::to_string(n) + ".corrupt"), "");
  }
  // The clock may pass into the next second before the copy is named, so the names of both seconds
  // are taken.
  for (auto at : {std::chrono::system_clock::now(), std::chrono::system_clock::now() + 1s}) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    plant(dir / ("save.json." + std::string(stamp) + ".corrupt"), "");
    for (int n = 2; n < 20; ++n) {
      plant(dir / ("save.json." + std::string(stamp) + "-" + std::to_string(n) + ".corrupt"), "");
    }
  }
  plant(file(), "damage");
  SaveGame::save("level", 1);
  reopen();
  EXPECT_EQ(SaveGame::load("level", 0), 1);
  const std::vector<std::string> kept = copies();
  EXPECT_EQ(std::count(kept.begin(), kept.end(), "damage"), 1);
  EXPECT_TRUE(errors().empty());
}

// A copy and a new file come only with something to write; a failed read alone changes nothing,
// even when frames pass and the engine ends.
TEST_F(Damaged, DamageWithoutAChangeLeavesTheFileAlone) {
  plant(file(), "not json");
  EXPECT_EQ(SaveGame::load("level", 0), 0);
  frames_written(2);
  reopen();
  EXPECT_EQ(read(file()), "not json");
  EXPECT_EQ(listing(), std::vector<std::string>{"save.json"});
}

TEST_F(Damaged, AFolderInPlaceOfTheFileIsNamedAndNeverReplaced) {
  fs::create_directory(file());
  plant(file() / "inside", "kept");
  EXPECT_EQ(SaveGame::load("level", 0), 0);
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find("is a folder"), std::string::npos);
  SaveGame::save("level", 1);
  // The failed write shows when the engine ends, and the folder with its contents must survive it.
  EXPECT_TRUE(end_fails_to_save());
  EXPECT_EQ(read(file() / "inside"), "kept");
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find(file().string()), std::string::npos);
}

// The process acts as another user while it lives (the real user stays root, so it can come back).
class AsUser {
 public:
  // Changes the effective user only; on failure ok_ stays false and the destructor leaves the user
  // as it was.
  explicit AsUser(uid_t uid) { ok_ = ::seteuid(uid) == 0; }
  ~AsUser() {
    if (ok_ && ::seteuid(0) != 0) ADD_FAILURE() << "cannot act as root again";
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

TEST_F(Damaged, ACopyThatCannotBeKeptIsAnErrorAndTheSaveIsStillWritten) {
  // A damaged file of another user that this one may neither read nor link: only root can plant
  // one.
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root to plant another user's file";
  }
  // With this setting Linux refuses a hard link to a file that the caller neither owns nor can
  // both read and write, which is what makes the copy fail.
  if (read("/proc/sys/fs/protected_hardlinks") != "1\n") {
    GTEST_SKIP() << "hard links are not protected";
  }
  plant(file(), "damage");
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  // Replacing a file needs write access to its folder, not to the file, so the other user can
  // still write the save.
  fs::permissions(dir, fs::perms::all);
  {
    // The inner block ends the change of user before the checks below, and it does so too when the
    // assertion leaves the test early.
    AsUser nobody(65534);
    ASSERT_TRUE(nobody.ok());
    EXPECT_EQ(SaveGame::load("level", 0), 0);
    SaveGame::save("level", 1);
    // Called inside the block, so that the final write happens as the other user.
    EXPECT_FALSE(end_fails_to_save());
  }
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find(file().string()), std::string::npos);
  EXPECT_TRUE(copies().empty());
  EXPECT_EQ(nlohmann::json::parse(read(file()))["level"]["value"], 1);
}

}  // namespace
}  // namespace save_test
