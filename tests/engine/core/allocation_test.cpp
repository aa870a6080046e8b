// Counts heap allocations over frames of idle components and over frames that remove objects:
// there must be none once the engine has warmed up.
#include <gtest/gtest.h>

#include <vector>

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

TEST(FrameAllocations, RemovingObjectsAllocatesNothingOnceWarm) {
  engine::Engine e;
  test_support::build_idle_scene(1000, 0, 0);  // 100 objects of ten components
  std::vector<engine::Object*> roots;
  for (const auto& o : e.objects()) roots.push_back(o.get());
  e.frame(1.0 / 60.0);
  // The first removals size the engine's lists (the queue and the batch trade places each
  // frame); after them, each frame removes two more.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 3; ++i) e.destroy(roots[round * 3 + i]);
    e.frame(1.0 / 60.0);
  }
  MallocCount::start();
  for (std::size_t i = 6; i + 1 < roots.size(); i += 2) {
    e.destroy(roots[i]);
    e.destroy(roots[i + 1]);
    e.frame(1.0 / 60.0);
  }
  EXPECT_EQ(MallocCount::stop(), 0);
  EXPECT_EQ(e.objects().size(), roots.size() % 2);
}

}  // namespace
