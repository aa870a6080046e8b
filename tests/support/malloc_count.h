// Counts the heap allocations that the calling thread makes while counting is on, at malloc and
// its siblings, where operator new and Bullet's allocator both end up. Under AddressSanitizer it
// listens to the sanitizer's allocation hook; otherwise the program's malloc is replaced by one
// that counts and hands over to the C library's.
#pragma once

namespace test_support {

class MallocCount {
 public:
  // From now on this thread's allocations count, from zero.
  static void start();
  // Stops counting; returns what was counted since start().
  static long stop();
};

}  // namespace test_support
