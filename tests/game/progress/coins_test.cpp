/*
 * Exercises the coin balance, which lives as text in a label and is copied to the save under
 * SaveMark::totalldoller. The label is filled from the save in the first frame, set_doller adds to
 * the number it shows, and a tick every five seconds, a restart, a pause or a scene load writes it
 * back. Tests therefore store a balance first, load the scene, run one frame and then add coins.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/progress/capped_add.h"
#include "game/progress/set_doller.h"
#include "game/save/save_mark.h"
#include "scenes/scenes.h"
#include "tests/support/game_fixture.h"
#include "tests/support/game_scene.h"

namespace {

class Coins : public test_support::GameTest {
 public:
  void start_game() {
    load_scene([this] { scene.build(); });
  }
  // Call this after start_game, because it dereferences the static pointer to the counter of the
  // loaded scene.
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
  // Sending savedoller5sec directly runs the save without waiting five seconds. The last text has
  // only digits but does not fit 32 bits, so it is refused like the others. The default of -1
  // tells "nothing stored" from a stored 0.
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
  // The clock is at 7 s here and the next tick is due at 10 s, so the save still holds the 0 of
  // the first tick. That tick then stores 10 + 15 = 25.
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
  // 2147483646 + 100 would overflow, so the label stops at 2147483647 and no error is logged.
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

// Leaving scene "main" soon after a hit, before either repeating save has run: the load itself
// saves what the hit earned, before the save writer and the coin label are removed.
TEST_F(Coins, ASceneLoadSavesTheCoinsAndExperienceOfTheLastSeconds) {
  scenes::register_all();
  store().save_int(SaveMark::totalldoller, 700);
  engine->load_scene("main");
  engine->load_scene("main");  // before the first frame: the label was never filled
  EXPECT_EQ(store().load_int(SaveMark::totalldoller, 0), 700);

  frames(1);
  tap_centre();
  // 1.5 s is shorter than the five-second tick, so the 30 coins of the tap are in the label but
  // not yet in the save.
  play(1.5);
  ASSERT_EQ(Set_Doller::set_Doller->doller_text->text, "730");
  ASSERT_EQ(store().load_int(SaveMark::totalldoller, 0), 700) << "no repeating save yet";
  engine->load_scene_async("main");
  frames(1);
  EXPECT_EQ(store().load_int(SaveMark::totalldoller, 0), 730);
  EXPECT_EQ(store().load_int(SaveMark::totallexp, 0), 30);
  frames(1);
  EXPECT_EQ(Set_Doller::set_Doller->doller_text->text, "730");
  EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
