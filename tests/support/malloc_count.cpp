// The counter behind MallocCount, in one of its two forms.
#include "tests/support/malloc_count.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define SCRAPYARD_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested under its own test because a compiler without __has_feature could not parse the call in a
// single condition.
#define SCRAPYARD_ASAN 1
#endif
#endif

namespace {
// Both are per thread, so allocations by other threads neither count nor race with this one.
thread_local bool t_counting = false;
thread_local long t_count = 0;

inline void count_one() {
  if (t_counting) ++t_count;
}
}  // namespace

#ifdef SCRAPYARD_ASAN
// The sanitizer runtime's own interface; its header does not ship with every compiler.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {
void on_malloc(const volatile void*, std::size_t) {
  count_one();
}
void on_free(const volatile void*) {}
// The runtime takes the pair only when both hooks are given.
const int g_hooked = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free);
}  // namespace
#else
extern "C" {
// The C library's own entry points. Calling malloc from the replacements below would recurse
// without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

// Counts before allocating, so a failed request counts too. Since free is not replaced, the memory
// must come from the C library's allocator.
void* malloc(std::size_t size) {
  count_one();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  count_one();
  return __libc_calloc(count, size);
}
// One call counts as one, even if the block stays where it is.
void* realloc(void* p, std::size_t size) {
  count_one();
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  count_one();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  count_one();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  count_one();
  void* p = __libc_memalign(alignment, size);
  // Failure is reported by the return value, and the caller's pointer stays as it was.
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}
#endif

namespace test_support {

void MallocCount::start() {
  // Zeroed on each start, so a second start() discards the count so far.
  t_count = 0;
  t_counting = true;
}

long MallocCount::stop() {
  // The count stays readable until the next start(), so a repeated stop() returns the same number.
  t_counting = false;
  return t_count;
}

}  // namespace test_support
