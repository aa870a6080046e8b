// Headless engine demo: a scene with a ticking component, played for a few seconds of game time.
// The game's own runner replaces it once the game exists.
#include <iostream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace {

class Ticker : public engine::Component {
  ENGINE_COMPONENT(Ticker)
  void start() override { invoke_repeating("tick", 1.0, 1.0); }
  void tick() {
    ++ticks;
    engine::Log::debug("tick " + std::to_string(ticks) + " at " +
                       std::to_string(engine::Engine::current().time()) + " s");
  }
  int ticks = 0;
};

const engine::TypeInfo& Ticker::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<Ticker>("Ticker").op("tick", &Ticker::tick).build();
  return info;
}

class StdoutSink : public engine::LogSink {
 public:
  void write(engine::LogLevel level, std::string_view text) override {
    std::cout << engine::log_prefix(level) << ' ' << text << '\n';
  }
};

}  // namespace

int main() {
  StdoutSink sink;
  engine::Log::add_sink(&sink);
  engine::SceneRegistry::add("demo",
                             [] { engine::Object::create("ticker")->add_component<Ticker>(); });
  {
    engine::Engine e;
    e.load_scene("demo");
    while (e.time() < 5.0) e.frame(1.0 / 60.0);
    std::cout << "played " << e.frame_count() << " frames, " << e.time() << " s of game time\n";
  }
  engine::Log::remove_sink(&sink);
  return 0;
}
