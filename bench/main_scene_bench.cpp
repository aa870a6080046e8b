// Frames of scene "main" as a player plays it: props thrown from a spread of touch points at the
// game's rhythm until 50, then 200, are in flight, landing or lying about. Each measured frame is
// timed against Bullet alone stepping copies of the same bodies, taken from the engine's world
// just before the frame, for as many steps as the frame runs; the two take turns going first.
// The pile of 50 props launched at one point in one frame is reported as its worst case.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bullet_twin.h"
#include "bench/figure.h"
#include "bench/player.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "game/weapons/ability.h"
#include "game/weapons/generate_weapons.h"

namespace {

constexpr int kMeasuredFrames = 180;

struct Frames {
  std::vector<double> engine_s;
  double bullet_s = 0.0;
};

// One frame of the player's, and Bullet's share of it.
void measure_frame(bench::Player& player, bench::BulletTwin& twin, Frames& out) {
  engine::Engine& e = player.engine();
  twin.sync(engine::PhysicsWorld::current().bullet_world());
  const int steps = player.steps_in_next_frame();
  auto run_bullet = [&] {
    out.bullet_s += bench::seconds_of([&] {
      for (int i = 0; i < steps; ++i) twin.step(static_cast<btScalar>(e.fixed_delta_time()));
    });
  };
  const bool bullet_first = out.engine_s.size() % 2 == 0;
  if (bullet_first) run_bullet();
  out.engine_s.push_back(bench::seconds_of([&] { player.frame(); }));
  if (!bullet_first) run_bullet();
}

void report(const std::string& name, const Frames& f, double ratio_goal) {
  double total = 0.0;
  for (double s : f.engine_s) total += s;
  const double worst = *std::max_element(f.engine_s.begin(), f.engine_s.end());
  bench::print_figure(("main_" + name + "_frame_mean_us").c_str(), total / f.engine_s.size() * 1e6,
                      "us");
  bench::print_figure(("main_" + name + "_frame_worst_us").c_str(), worst * 1e6, "us");
  bench::print_figure(("main_" + name + "_bullet_mean_us").c_str(),
                      f.bullet_s / f.engine_s.size() * 1e6, "us");
  const std::string ratio = "main_" + name + "_ratio_to_bullet";
  if (ratio_goal > 0) {
    bench::print_figure(ratio.c_str(), total / f.bullet_s, "x", ratio_goal);
  } else {
    bench::print_figure(ratio.c_str(), total / f.bullet_s, "x");
  }
}

// Plays at the rhythm until `count` props are about (or gives up after `limit` seconds), then
// measures frames while the player goes on throwing.
Frames play_until(bench::Player& player, bench::BulletTwin& twin, int count, double limit) {
  const double until = player.engine().time() + limit;
  while (player.props() < count) {
    if (player.engine().time() > until) {
      std::fprintf(stderr, "main scene bench: %d props after %g s, %d wanted\n", player.props(),
                   limit, count);
      std::exit(1);
    }
    player.frame();
  }
  Frames f;
  for (int i = 0; i < kMeasuredFrames; ++i) measure_frame(player, twin, f);
  std::fprintf(stderr, "main scene bench: %d props at the end of the %d frames\n", player.props(),
               kMeasuredFrames);
  return f;
}

}  // namespace

int main() {
  {
    bench::Player player;
    bench::BulletTwin twin;
    player.set_rhythm(0.1, 0.3);
    report("50_props", play_until(player, twin, 50, 60.0), 1.3);
    // The first ability throws two copies a tap; quick taps keep 200 about.
    Ability::ability->click_ablity(1);
    player.set_rhythm(0.1, 0.12);
    report("200_props", play_until(player, twin, 200, 60.0), 1.3);
  }
  {
    bench::Player player;
    bench::BulletTwin twin;
    player.stop_throwing();
    auto& input = player.engine().service<engine::InputSystem>();
    input.set_pointer(true, {540.0f, 960.0f});
    GenerateWeapons& thrower = *GenerateWeapons::generateWeapons;
    for (int i = 0; i < 50; ++i) thrower.generatebullet(thrower.hammer);
    input.set_pointer(false, {540.0f, 960.0f});
    Frames f;
    for (int i = 0; i < kMeasuredFrames; ++i) measure_frame(player, twin, f);
    report("pile_of_50", f, 0.0);
  }
  return 0;
}
