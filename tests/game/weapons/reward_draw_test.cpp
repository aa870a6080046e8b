/*
 * Checks which weapons are offered in slot 5 as a reward. The offer is drawn at random from a set
 * that depends on the saved level, and drawn again every six seconds while the scene runs. The
 * tests either call the draw directly many times and compare shares, or let time pass and watch
 * the slot. Throughout, image(4) is slot 5, counting from 0.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/scene/tag.h"
#include "tests/game/weapons/slot_bar_scene.h"

namespace slot_bar_test {
namespace {

using Shares = std::map<std::string, double>;

class RewardDraw : public SlotBarTest {
 public:
  // The share of each weapon slot 5 offered over n draws at the saved level.
  Shares draw(int level, int n) {
    // The level goes through the save, where the draw looks it up, so the scene need not be loaded
    // again for each level.
    save_level(level);
    std::map<std::string, int> counts;
    for (int i = 0; i < n; ++i) {
      thrower().set_newreward_weapons();
      ++counts[image(4).sprite()->name()];
    }
    Shares shares;
    for (const auto& [name, count] : counts) shares[name] = static_cast<double>(count) / n;
    return shares;
  }
};

TEST_F(RewardDraw, EachBandOffersItsWeaponsAtTheirChances) {
  load();
  // A fixed seed makes the shares the same on each run.
  engine->random().seed(20240611);
  struct Case {
    int level;
    Shares expected;
  };
  const Case cases[] = {
      {1, {{TAG::M1A1, 1.0}}},
      {2, {{TAG::M1A1, 1.0}}},
      {3, {{TAG::GATLING, 1.0}}},
      {4, {{TAG::GATLING, 1.0}}},
      {5, {{TAG::M79, 0.4}, {TAG::M1A1, 0.2}, {TAG::GATLING, 0.4}}},
      {7, {{TAG::M79, 0.4}, {TAG::M1A1, 0.2}, {TAG::GATLING, 0.4}}},
      {8, {{TAG::BARREL, 0.5}, {TAG::REVOLVER, 0.5}}},
      {11, {{TAG::BARREL, 0.5}, {TAG::REVOLVER, 0.5}}},
      {12, {{TAG::POISON, 0.5}, {TAG::REVOLVER, 0.5}}},
      {14, {{TAG::POISON, 0.5}, {TAG::REVOLVER, 0.5}}},
      {15, {{TAG::POISON, 0.5}, {TAG::GATLING_RED, 0.5}}},
      {20, {{TAG::POISON, 0.5}, {TAG::GATLING_RED, 0.5}}},
  };
  // With 4000 draws a share of 0.5 has a standard deviation of about 0.008, so 0.03 leaves wide
  // room. The size check catches a weapon that does not belong to the band.
  for (const Case& c : cases) {
    const Shares got = draw(c.level, 4000);
    ASSERT_EQ(got.size(), c.expected.size()) << "level " << c.level;
    for (const auto& [name, share] : c.expected) {
      ASSERT_TRUE(got.count(name)) << name << " at level " << c.level;
      EXPECT_NEAR(got.at(name), share, 0.03) << name << " at level " << c.level;
    }
  }
  EXPECT_EQ(errors_of("GenerateWeapons"), 0u);
}

TEST_F(RewardDraw, LevelsOutsideTheBandsLeaveSlotFiveAlone) {
  load();
  // The levels next to both ends of 1 to 20, and a negative one. The slot keeps the marker sprite
  // through all 50 draws, hence a share of 1.
  for (int level : {0, 21, -1}) {
    image(4).set_sprite(engine::Sprite::find(TAG::ALPHA));
    EXPECT_EQ(draw(level, 50), (Shares{{TAG::ALPHA, 1.0}})) << level;
  }
}

TEST_F(RewardDraw, EverySixSecondsTheOfferIsRedrawnButNeverSaved) {
  // Saved before the load, because the restore during loading chooses its default by the level.
  save_level(9);
  load();
  ASSERT_EQ(image(4).sprite()->name(), TAG::GATLING) << "the restore's default at level 9";
  play(5.9);
  EXPECT_EQ(image(4).sprite()->name(), TAG::GATLING);
  play(0.2);
  const std::string first = image(4).sprite()->name();
  EXPECT_TRUE(first == TAG::BARREL || first == TAG::REVOLVER) << first;
  EXPECT_EQ(saved(4), "(absent)");

  // An emptied slot 5, as after a hand-over, is offered a weapon again at the next draw.
  image(4).set_sprite(engine::Sprite::find(TAG::ALPHA));
  play(6.0);
  EXPECT_NE(image(4).sprite()->name(), TAG::ALPHA);
  EXPECT_EQ(saved(4), "(absent)");
}

}  // namespace
}  // namespace slot_bar_test
