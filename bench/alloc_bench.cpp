// Heap allocations, counted at malloc (where operator new and Bullet's allocator end up), over
// 300 frames of scene "main" with props flying, the interface and floating texts running, once
// the game has played long enough for throws and removals to balance. Each frame is sorted by
// what happened in it: a throw, a scoring hit, a removal, a save. What a throw or a hit creates
// starts in a later frame and joins the physics world at the next step, so the frames up to and
// including the next one that steps count with it. A frame of none of these kinds must allocate
// nothing; the others are reported per frame.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/figure.h"
#include "bench/player.h"
#include "engine/save/save_store.h"
#include "game/progress/set_doller.h"
#include "tests/support/malloc_count.h"

namespace {

constexpr int kFrames = 300;

enum Kind { kThrow, kHit, kRemoval, kSave, kKinds };
const char* const kNames[kKinds] = {"throw", "hit", "removal", "save"};

std::vector<std::uint64_t> live_objects(const engine::Engine& e) {
  std::vector<std::uint64_t> seqs;
  for (const auto& o : e.objects()) seqs.push_back(o->creation_seq());
  std::sort(seqs.begin(), seqs.end());
  return seqs;
}

std::string coins() {
  return Set_Doller::set_Doller->doller_text->text;
}

}  // namespace

int main() {
  bool saving = false;
  // Registered before the save store's own end-of-frame write, so it sees what is pending.
  bench::Player player(1, [&saving](engine::Engine& e) {
    e.add_phase(engine::Phase::EndOfFrame, "bench: save seen", [&saving, &e] {
      const auto* store = e.find_service<engine::SaveStore>();
      saving = saving || (store && store->pending());
    });
  });
  player.set_rhythm(0.1, 0.5);
  // Props in the air and on the ground, hits scored, texts floating, before counting begins:
  // longer than a prop lives, so as many go as come.
  for (int i = 0; i < 1800; ++i) player.frame();

  long quiet = 0, quiet_frames = 0;
  long total[kKinds] = {}, frames[kKinds] = {};
  for (int i = 0; i < kFrames; ++i) {
    const std::vector<std::uint64_t> before = live_objects(player.engine());
    const std::string coins_before = coins();
    saving = false;
    test_support::MallocCount::start();
    const bool threw = player.frame();
    const long allocations = test_support::MallocCount::stop();
    const std::vector<std::uint64_t> after = live_objects(player.engine());
    const bool kinds[kKinds] = {
        threw, coins() != coins_before,
        !std::includes(after.begin(), after.end(), before.begin(), before.end()), saving};
    bool any = false;
    for (int k = 0; k < kKinds; ++k) {
      if (!kinds[k]) continue;
      any = true;
      total[k] += allocations;
      ++frames[k];
    }
    if (!any) {
      quiet += allocations;
      ++quiet_frames;
    }
  }
  if (quiet_frames == 0) {
    std::fprintf(stderr, "alloc bench: no frame without a throw, hit, removal or save\n");
    return 1;
  }
  std::fprintf(stderr, "alloc bench: %ld quiet frames", quiet_frames);
  for (int k = 0; k < kKinds; ++k) std::fprintf(stderr, ", %ld with a %s", frames[k], kNames[k]);
  std::fprintf(stderr, " (of %d)\n", kFrames);
  bench::print_figure("alloc_quiet_frames", static_cast<double>(quiet), "allocs", 0.0);
  for (int k = 0; k < kKinds; ++k) {
    const std::string name = std::string("alloc_per_") + kNames[k] + "_frame";
    bench::print_figure(name.c_str(), frames[k] ? static_cast<double>(total[k]) / frames[k] : 0.0,
                        "allocs");
  }
  return 0;
}
