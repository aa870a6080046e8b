// The engine's physics layer against Bullet alone: boxes of several sizes and masses fall onto a
// ground, land and tumble, once through the engine's frames and once in a plain Bullet world
// that holds copies of the same bodies (shapes, masses, friction, damping, the 0.02 s step
// without substeps). The two take turns, ten steps at a time, in one process, over several
// rounds; the figure is the median of the rounds' time ratios, for 50, 200 and 1000 bodies.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bullet_twin.h"
#include "bench/figure.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr double kStep = 0.02;
constexpr int kSteps = 150;  // three simulated seconds: the fall, the landing, the tumbling
constexpr int kTurn = 10;    // steps each side runs before the other takes its turn

void build_boxes(int count) {
  engine::Object* ground = engine::Object::create("ground");
  ground->set_local_position({0.0f, -0.5f, 0.0f});
  ground->add_component<engine::BoxCollider>()->set_size({200.0f, 1.0f, 200.0f});
  const int row = count <= 50 ? 10 : count <= 200 ? 20 : 40;
  for (int i = 0; i < count; ++i) {
    engine::Object* o = engine::Object::create("box");
    o->set_local_position({(i % row) * 1.6f - row * 0.8f, 1.0f + (i % 7) * 0.75f,
                           (i / row) * 1.6f - count / row * 0.8f});
    o->set_rotation(engine::euler((i * 7) % 40, (i * 13) % 90, (i * 3) % 20));
    const float size = 0.5f + 0.1f * static_cast<float>(i % 6);
    o->add_component<engine::BoxCollider>()->set_size({size, size * 0.8f, size * 1.2f});
    o->add_component<engine::Rigidbody>()->set_mass(0.5f + static_cast<float>(i % 5));
  }
}

struct Round {
  double engine_s = 0.0;
  double bullet_s = 0.0;
};

Round run_round(int count, bool engine_first) {
  // The world made first tends to run a little slower (where its memory lies): it alternates
  // with the order of the runs.
  std::unique_ptr<bench::BulletTwin> twin;
  if (!engine_first) twin = std::make_unique<bench::BulletTwin>();
  auto e = std::make_unique<engine::Engine>();
  const std::string scene = "boxes-" + std::to_string(count);
  engine::SceneRegistry::add(scene, [count] { build_boxes(count); });
  e->load_scene(scene);
  // A query puts every body into the Bullet world, so the copies start from the same state.
  engine::PhysicsWorld& physics = engine::PhysicsWorld::current();
  physics.raycast({0.0f, 100.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
  if (!twin) twin = std::make_unique<bench::BulletTwin>();
  twin->sync(physics.bullet_world());
  if (twin->object_count() != count + 1) {
    std::fprintf(stderr, "physics bench: %d objects copied for %d bodies\n", twin->object_count(),
                 count);
    std::exit(1);
  }
  // Short turns, so that a change in the machine's load falls on both alike.
  Round r;
  for (int done = 0; done < kSteps; done += kTurn) {
    auto run_engine = [&] {
      r.engine_s += bench::seconds_of([&] {
        for (int i = 0; i < kTurn; ++i) e->frame(kStep);
      });
    };
    auto run_bullet = [&] {
      r.bullet_s += bench::seconds_of([&] {
        for (int i = 0; i < kTurn; ++i) twin->step(static_cast<btScalar>(kStep));
      });
    };
    if ((done / kTurn % 2 == 0) == engine_first) {
      run_engine();
      run_bullet();
    } else {
      run_bullet();
      run_engine();
    }
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  // Body counts may be named on the command line, to look at one size alone.
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {50, 200, 1000};
  for (int count : counts) {
    std::vector<double> ratios, engine_us;
    run_round(count, true);  // warms caches and the allocator
    // Rounds enough for about a second of stepping at each size, against the machine's noise.
    const int rounds = std::max(25, 4000 / count);
    for (int round = 0; round < rounds; ++round) {
      const Round r = run_round(count, round % 2 == 0);
      ratios.push_back(r.engine_s / r.bullet_s);
      engine_us.push_back(r.engine_s / kSteps * 1e6);
    }
    const std::string n = std::to_string(count);
    bench::print_figure(("physics_step_us_" + n).c_str(), bench::median(engine_us), "us");
    bench::print_figure(("physics_ratio_" + n).c_str(), bench::median(ratios), "x", 1.05);
  }
  return 0;
}
