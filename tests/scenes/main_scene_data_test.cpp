// What scene "main" as built carries beyond the game's components: the start-up cipher check.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "tests/support/main_scene.h"

namespace {

using MainSceneData = test_support::MainSceneTest;

TEST_F(MainSceneData, TheCipherCheckLogsItsDecryptedTextAtStart) {
  EXPECT_THAT(debug_lines(), ::testing::Contains("DES ok"));
  EXPECT_THAT(debug_lines(), ::testing::Not(::testing::Contains("catch")));
}

}  // namespace
