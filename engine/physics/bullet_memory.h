// Bullet's small heap blocks, kept for reuse: a block that Bullet frees serves its next request of
// that size, so a world whose bodies come and go (props thrown, chunks shown, broadphase proxies
// moved between trees) stops calling malloc once it has been through its busiest moment.
#pragma once

namespace engine {

// Routes Bullet's allocations through the kept blocks. Runs before main, ahead of any Bullet
// object; later calls change nothing. Under AddressSanitizer every block goes back to the heap,
// so that a use after free is still caught.
void keep_bullet_blocks();

}  // namespace engine
