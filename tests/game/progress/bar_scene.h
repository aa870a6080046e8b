// A small stage for floating bars: a camera at the origin looking along +z, an overlay canvas,
// the holder, the scene's bar template, and bars linked to counters of their own.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/progress/health_bar.h"
#include "game/scene/public_object_holder.h"
#include "scenes/main/bars.h"
#include "tests/support/engine_fixture.h"

namespace bar_test {

// A counter of the shape the bars link to, with a field of another type beside its count.
class Gauge : public engine::Component {
  ENGINE_COMPONENT(Gauge)
  std::int32_t Health = 0;
  float Ratio = 0.5f;
};

inline const engine::TypeInfo& Gauge::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Gauge>("Gauge")
                                           .field("Health", &Gauge::Health)
                                           .field("Ratio", &Gauge::Ratio)
                                           .build();
  return info;
}

struct Placed {
  engine::Object* object = nullptr;  // the object the bar follows
  Gauge* gauge = nullptr;            // on an object of its own
  HealthBar* bar = nullptr;
};

struct BarStage {
  engine::Camera* camera = nullptr;
  engine::Object* canvas = nullptr;
  PublicObjectHolder* holder = nullptr;
  engine::RectTransform* bar_template = nullptr;

  // Call inside a scene builder.
  void build(bool with_canvas = true) {
    engine::Object* cam = engine::Object::create("Main Camera");
    cam->set_tag(engine::kMainCameraTag);
    camera = cam->add_component<engine::Camera>();
    holder = engine::Object::create("GameManager")->add_component<PublicObjectHolder>();
    if (with_canvas) {
      canvas = engine::Object::create("Canvas");
      canvas->add_component<engine::Canvas>();
      canvas->add_component<engine::RectTransform>();
    }
    bar_template = scenes::build_bar_template();
  }

  // A bar over a new object at `at`, linked to the Health of a new gauge holding `value`.
  Placed add_bar(const std::string& name, engine::Vec3 at, std::int32_t value) {
    Placed p;
    p.object = engine::Object::create(name);
    p.object->set_position(at);
    p.gauge = engine::Object::create(name + " counter")->add_component<Gauge>();
    p.gauge->Health = value;
    p.bar = p.object->add_component<HealthBar>();
    p.bar->healthLink.targetScript = p.gauge;
    p.bar->healthLink.fieldName = "Health";
    p.bar->HealthbarPrefab = bar_template;
    p.bar->alphaSettings.onHit = OnHit{};
    return p;
  }
};

class BarTest : public test_support::EngineTest {
 public:
  void TearDown() override { engine::Device::set_system_language("English"); }

  // Frames of one physics step each, so a frame's fill and opacity are known exactly.
  void step(int n = 1) { frames(n, 0.02); }

  static engine::Object& copy_of(const HealthBar& bar) { return bar.HealthbarPrefab->object(); }
  static float fill(const HealthBar& bar) { return bar.healthImage->fill_amount(); }
  static float trailing(const HealthBar& bar) { return bar.backgroundImage->fill_amount(); }
  static float alpha(const HealthBar& bar) { return bar.canvasGroup->alpha(); }

  BarStage stage;
};

}  // namespace bar_test
