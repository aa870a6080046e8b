/*
 * Taps the car in scene "main" and checks that coins, health counter, experience and saved values
 * agree, also across restarts.
 */
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "game/progress/enemy_health.h"
#include "game/progress/set_doller.h"
#include "game/save/save_mark.h"
#include "game/save/saveinfo.h"
#include "tests/support/main_scene.h"

namespace {

class MainScene : public test_support::MainSceneTest {
 public:
  // Reads the balance from the label on screen, so a stale label fails the checks too.
  int coins() const { return engine::parse_int32(Set_Doller::set_Doller->doller_text->text); }
};

TEST_F(MainScene, TapsAtTheCentreHitTheCarAndEveryCounterGrowsAlike) {
  for (int i = 0; i < 6; ++i) {
    tap_centre();
    play(0.5);
  }
  play(1.0);
  EXPECT_EQ(coins(), 6 * 30) << "each of six hammers hits the car once";
  EXPECT_EQ(EnemyHealth::enemyhealth->Health, coins());
  // Experience may be in temp_exp or already in the store, so only the sum is compared: 180 after
  // six hits.
  EXPECT_EQ(Saveinfo::saveinfo->temp_exp + store().load_int(SaveMark::totallexp, 0), coins());
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(MainScene, ARestartRightAfterAHitKeepsItsCoinsAndExperience) {
  tap_centre();
  play(1.0);
  ASSERT_EQ(coins(), 30);
  restart();
  start();
  EXPECT_EQ(coins(), 30);
  EXPECT_EQ(store().load_int(SaveMark::totallexp, 0), 30);
}

TEST_F(MainScene, QuittingBeforeTheFirstFrameKeepsTheSavedBalance) {
  restart();
  store().save_int(SaveMark::totalldoller, 1234);
  engine->load_scene("main");  // and no frame before the end
  restart();
  // The default of 0 makes a lost balance show up as 0 instead of 1234.
  EXPECT_EQ(engine::SaveGame::load(SaveMark::totalldoller, 0), 1234);
}

}  // namespace
