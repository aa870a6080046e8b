// Free lists by size class behind Bullet's allocator hook.
#include "engine/physics/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ASAN 1
#endif
#endif

namespace engine {

namespace {

#ifndef ENGINE_ASAN
// Blocks of up to 1 KiB are kept, in classes 16 bytes apart; larger ones (arrays, which grow
// rarely) come from the heap and go back to it.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 64;
constexpr std::size_t kLarge = kClasses;
// Marks a block as ours: Bullet may free a block that was allocated before the hook was set.
constexpr std::uint64_t kMagic = 0x5C4A9D17B0115EEDull;

// Sits in front of every block we hand out, keeping the block 16-byte aligned.
struct alignas(16) Header {
  std::uint64_t size_class;
  std::uint64_t magic;
};

struct FreeBlock {
  FreeBlock* next;
};

std::mutex g_mutex;  // Bullet runs on one thread; the lock only guards against surprises
std::array<FreeBlock*, kClasses> g_free{};

// Blocks of a class are made this many at a time, side by side, so that Bullet's objects of one
// kind (bodies, shapes, proxies) lie together however the engine's own allocations fall between.
constexpr std::size_t kBlocksPerSlab = 16;

Header* stamp(void* at, std::uint64_t size_class) {
  auto* h = static_cast<Header*>(at);
  h->size_class = size_class;
  h->magic = kMagic;
  return h;
}

void* take(std::size_t size) {
  const std::size_t c = size == 0 ? 0 : (size - 1) / kGranule;
  if (c >= kClasses) {
    void* raw = std::malloc(sizeof(Header) + size);
    return raw ? stamp(raw, kLarge) + 1 : nullptr;
  }
  std::lock_guard lock(g_mutex);
  if (!g_free[c]) {
    const std::size_t stride = sizeof(Header) + (c + 1) * kGranule;
    auto* slab = static_cast<unsigned char*>(std::malloc(stride * kBlocksPerSlab));
    if (!slab) return nullptr;
    // Slabs are never returned: the blocks in them go round the free list for good.
    for (std::size_t i = kBlocksPerSlab; i-- > 0;) {
      auto* b = reinterpret_cast<FreeBlock*>(stamp(slab + i * stride, c) + 1);
      b->next = g_free[c];
      g_free[c] = b;
    }
  }
  FreeBlock* b = g_free[c];
  g_free[c] = b->next;
  return b;
}

void give_back(void* p) {
  if (!p) return;
  Header* h = static_cast<Header*>(p) - 1;
  if (h->magic != kMagic) {
    std::free(p);
    return;
  }
  if (h->size_class == kLarge) {
    std::free(h);
    return;
  }
  std::lock_guard lock(g_mutex);
  auto* b = static_cast<FreeBlock*>(p);
  b->next = g_free[h->size_class];
  g_free[h->size_class] = b;
}
#endif

}  // namespace

void keep_bullet_blocks() {
#ifndef ENGINE_ASAN
  static const bool installed = [] {
    btAlignedAllocSetCustom(take, give_back);
    return true;
  }();
  (void)installed;
#endif
}

}  // namespace engine
