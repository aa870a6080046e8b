// Counts heap allocations over frames of idle components: there must be none after the first.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/support/idle_scene.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

TEST(FrameAllocations, IdleComponentsAndPendingTimersAllocateNothing) {
  engine::Engine e;
  test_support::build_idle_scene(1000, 100, 10);
  e.frame(1.0 / 60.0);  // starts run and fill the update list
  const long before = g_allocations.load();
  ASSERT_GT(before, 0) << "the counter must see the engine's own allocations";
  for (int i = 0; i < 300; ++i) e.frame(1.0 / 60.0);
  EXPECT_EQ(g_allocations.load() - before, 0);
}

}  // namespace
