// The abilities' effect lasts while the cover is more than half full: a cover at exactly one half
// has ended it, for both abilities.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/weapons/ability.h"
#include "tests/support/main_scene.h"

namespace {

using AbilityHalfCycle = test_support::MainSceneTest;

TEST_F(AbilityHalfCycle, TheEffectEndsWhenTheCoverReachesOneHalf) {
  Ability& a = *Ability::ability;
  ASSERT_FLOAT_EQ(a.cooldowntime, 30.0f);
  ASSERT_FLOAT_EQ(a.cooldowntime2, 30.0f);
  a.click_ablity(1);
  a.click_ablity(2);
  frames(1, 14.0);  // begins both; 1 - 14/30 is more than one half
  EXPECT_TRUE(a.isab1_on);
  EXPECT_TRUE(a.isab2_on);
  frames(1, 16.0);  // the rest of the cycle
  ASSERT_FALSE(a.iscooldown);
  ASSERT_FALSE(a.iscooldown2);

  a.click_ablity(1);
  a.click_ablity(2);
  frames(1, 15.0);  // begins both and leaves each cover at exactly one half
  EXPECT_EQ(a.ablity_cover1->fill_amount(), 0.5f);
  EXPECT_EQ(a.ablity_cover2->fill_amount(), 0.5f);
  EXPECT_TRUE(a.iscooldown);
  EXPECT_TRUE(a.iscooldown2);
  EXPECT_FALSE(a.isab1_on);
  EXPECT_FALSE(a.isab2_on);
}

}  // namespace
