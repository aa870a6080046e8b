#include <gtest/gtest.h>

#include <limits>

#include "game/progress/capped_add.h"
#include "game/save/save_mark.h"
#include "tests/support/game_fixture.h"
#include "tests/support/game_scene.h"

namespace {

class Coins : public test_support::GameTest {
 public:
  void start_game() {
    load_scene([this] { scene.build(); });
  }
  Set_Doller& counter() { return *Set_Doller::set_Doller; }
  test_support::GameScene scene;
};

TEST_F(Coins, TheLabelIsFilledFromTheSaveBeforeTheFirstFrameEnds) {
  store().save_int(SaveMark::totalldoller, 1500);
  start_game();
  frames(1);
  EXPECT_EQ(scene.coins->text, "1500");
  counter().set_doller(30);
  EXPECT_EQ(scene.coins->text, "1530");
  play(5.0);
  EXPECT_EQ(store().load_int(SaveMark::totalldoller, 0), 1530);
}

TEST_F(Coins, OnlyADecimalIntegerParses) {
  start_game();
  frames(1);
  scene.coins->text = " 42 ";
  counter().set_doller(1);
  EXPECT_EQ(scene.coins->text, "43");
  for (const char* bad : {"1,500", "15.0", "", "abc", "99999999999"}) {
    log.clear();
    scene.coins->text = bad;
    engine->send_message("Coins", "savedoller5sec");
    frames(1);
    EXPECT_EQ(scene.coins->text, bad);
    EXPECT_EQ(errors().size(), 1u) << bad;
    EXPECT_EQ(store().load_int(SaveMark::totalldoller, -1), -1) << "nothing saved for " << bad;
  }
}

TEST_F(Coins, TwoHitsBetweenTicksAreSavedByTheSecondTick) {
  start_game();
  frames(1);
  play(5.0);  // the first tick saves the balance of 0
  EXPECT_EQ(store().load_int(SaveMark::totalldoller, -1), 0);
  counter().set_doller(10);
  play(2.0);
  counter().set_doller(15);
  EXPECT_EQ(store().load_int(SaveMark::totalldoller, -1), 0);
  play(3.0);
  EXPECT_EQ(store().load_int(SaveMark::totalldoller, -1), 25);
}

TEST_F(Coins, SumsBeyondTheRangeAreCapped) {
  EXPECT_EQ(capped_add(std::numeric_limits<std::int32_t>::max() - 5, 10),
            std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(capped_add(std::numeric_limits<std::int32_t>::min() + 1, -10),
            std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(capped_add(40, 2), 42);
  store().save_int(SaveMark::totalldoller, std::numeric_limits<std::int32_t>::max() - 1);
  start_game();
  frames(1);
  counter().set_doller(100);
  EXPECT_EQ(scene.coins->text, "2147483647");
  EXPECT_TRUE(errors().empty());
}

TEST_F(Coins, QuittingSavesTheLabelButNeverBeforeItWasFilled) {
  store().save_int(SaveMark::totalldoller, 700);
  start_game();
  restart();  // before the first frame: the label still shows its scene text
  EXPECT_EQ(engine::SaveGame::load(SaveMark::totalldoller, 0), 700);
  start_game();
  frames(1);
  counter().set_doller(5);
  restart();
  EXPECT_EQ(engine::SaveGame::load(SaveMark::totalldoller, 0), 705);
  start_game();
  frames(1);
  counter().set_doller(6);
  engine->pause(true);
  EXPECT_EQ(store().load_int(SaveMark::totalldoller, 0), 711);
}

}  // namespace
