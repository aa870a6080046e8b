// Showing, rising, fading and dropping floating texts. Age is measured from the frame an entry
// was shown in, like tweens, so a text shown during a frame lives exactly kLife seconds after it.
#include "engine/floating_text/floating_text.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace engine {

FloatingTextSystem::FloatingTextSystem(Engine& engine) : engine_(engine) {
  engine.add_phase(Phase::Animate, "floating texts", [this] { advance(); });
}

void FloatingTextSystem::show(int style, const Vec3& world_position, std::string text) {
  const Camera* camera = Camera::main();
  if (!camera) {
    Log::warning("floating text \"" + text + "\": no main camera to show it through");
    return;
  }
  FloatingTextEntry e;
  e.text = std::move(text);
  e.style = style;
  e.start_position = camera->world_to_screen_point(world_position);
  e.screen_position = e.start_position;
  e.shown_at = engine_.time();
  entries_.push_back(std::move(e));
  ++shown_count_;
}

void FloatingTextSystem::advance() {
  const double now = engine_.time();
  for (FloatingTextEntry& e : entries_) {
    const double share = std::clamp((now - e.shown_at) / kLife, 0.0, 1.0);
    e.screen_position =
        e.start_position + Vec3(0.0f, kRisePixels * static_cast<float>(share), 0.0f);
    e.alpha = 1.0f - static_cast<float>(share);
  }
  // As for timers, a rounding error short of the end counts as the end.
  std::erase_if(entries_,
                [now](const FloatingTextEntry& e) { return now - e.shown_at + 1e-9 >= kLife; });
}

void FloatingText::show(int style, const Vec3& world_position, std::string text) {
  Engine::current().service<FloatingTextSystem>().show(style, world_position, std::move(text));
}

const std::vector<FloatingTextEntry>& FloatingText::entries() {
  return Engine::current().service<FloatingTextSystem>().entries();
}

std::uint64_t FloatingText::shown_count() {
  return Engine::current().service<FloatingTextSystem>().shown_count();
}

}  // namespace engine
