// Counts heap allocations over frames of idle components: there must be none after the first.
#include <gtest/gtest.h>

#include "tests/support/idle_scene.h"
#include "tests/support/malloc_count.h"

namespace {

using test_support::MallocCount;

TEST(FrameAllocations, IdleComponentsAndPendingTimersAllocateNothing) {
  engine::Engine e;
  MallocCount::start();
  test_support::build_idle_scene(1000, 100, 10);
  e.frame(1.0 / 60.0);  // starts run and fill the update lists
  ASSERT_GT(MallocCount::stop(), 0) << "the counter must see the engine's own allocations";
  MallocCount::start();
  for (int i = 0; i < 300; ++i) e.frame(1.0 / 60.0);
  EXPECT_EQ(MallocCount::stop(), 0);
}

}  // namespace
