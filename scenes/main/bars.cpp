// The bars float over objects placed where the main camera sees them at the top and at the
// bottom of the screen; without keepSize they keep the template's size at any distance.
#include "scenes/main/bars.h"

#include <stdexcept>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progress/enemy_health.h"
#include "game/progress/health_bar.h"
#include "game/scene/public_object_holder.h"

namespace scenes {

namespace {

constexpr float kBarWidth = 600.0f;
constexpr float kBarHeight = 36.0f;
constexpr float kLabelOffset = 390.0f;
// How far in front of the camera the followed objects stand.
constexpr float kBarDepth = 4.0f;

engine::Object* element(const char* name, engine::Object* parent, engine::Vec2 at,
                        engine::Vec2 size) {
  engine::Object* o = engine::Object::create_template(name, parent);
  auto* rect = o->add_component<engine::RectTransform>();
  rect->set_anchored_position(at);
  rect->set_size(size);
  return o;
}

void fill(const char* name, engine::Object* bar, float amount) {
  auto* image =
      element(name, bar, {0.0f, 0.0f}, {kBarWidth, kBarHeight})->add_component<engine::Image>();
  image->set_fill_amount(amount);
  image->raycast_target = false;
}

engine::Text* text(const char* name, engine::Object* bar, engine::Vec2 at, engine::Vec2 size) {
  auto* t = element(name, bar, at, size)->add_component<engine::Text>();
  t->font_size = 32;
  t->raycast_target = false;
  return t;
}

// The language's labels are shown, the other pair hidden; all four receive their texts.
void level_label(const char* name, engine::Object* bar, float x, bool shown) {
  text(name, bar, {x, 0.0f}, {160.0f, 50.0f})->object().set_active(shown);
}

// An object the bar follows: at screen point (x, y), kBarDepth in front of the main camera.
engine::Object* followed(const char* name, float x, float y) {
  engine::Object* o = engine::Object::create(name);
  o->set_position(engine::Camera::main()->screen_to_world_point({x, y, kBarDepth}));
  return o;
}

HealthBar* bar_on(engine::Object* o, engine::RectTransform* bar_template,
                  engine::Component& counter) {
  auto* bar = o->add_component<HealthBar>();
  bar->healthLink.targetScript = &counter;
  bar->healthLink.fieldName = "Health";
  bar->HealthbarPrefab = bar_template;
  bar->keepSize = false;
  bar->showHealthInfo = true;
  // An empty bar stays readable; the ammunition counter fades its own out when it runs dry.
  bar->alphaSettings.nullAlpha = 0.7f;
  bar->alphaSettings.onHit = OnHit{};
  return bar;
}

}  // namespace

engine::RectTransform* build_bar_template() {
  engine::Object* bar = element("HealthBar", nullptr, {0.0f, 0.0f}, {kBarWidth, kBarHeight});
  bar->add_component<engine::CanvasGroup>();
  // Later siblings are drawn over earlier ones: the trailing fill goes behind the value fill.
  fill("Background", bar, 1.0f);
  fill("Health", bar, 1.0f);
  text("HealthInfo", bar, {0.0f, 0.0f}, {kBarWidth, kBarHeight});
  const bool chinese = HealthBar::IsChinese();
  level_label("LVL LEFT", bar, -kLabelOffset, !chinese);
  level_label("LVL RIGHT", bar, kLabelOffset, !chinese);
  level_label("LVL LEFT ch", bar, -kLabelOffset, chinese);
  level_label("LVL RIGHT ch", bar, kLabelOffset, chinese);
  return bar->get_component<engine::RectTransform>();
}

void build_bars(PublicObjectHolder& holder) {
  engine::Object* level_object = engine::find("LevelCounter");
  EnemyHealth* level = level_object ? level_object->get_component<EnemyHealth>() : nullptr;
  if (!level) throw std::logic_error("the bars need the level counter on LevelCounter");
  const engine::Engine& e = engine::Engine::current();
  const float w = static_cast<float>(e.screen_width());
  const float h = static_cast<float>(e.screen_height());

  engine::RectTransform* bar_template = build_bar_template();

  engine::Object* experience = followed("ExperienceBar", w * 0.5f, h - 180.0f);
  bar_on(experience, bar_template, *level)->ishealth = true;
  holder.HealthBar = experience;

  // The counter sits on the bar's object, so it only runs once a reward weapon shows the bar.
  engine::Object* ammunition = followed("BulletAmount", w * 0.5f, 320.0f);
  auto* counter = ammunition->add_component<EnemyHealth>();
  counter->isbullet = true;
  bar_on(ammunition, bar_template, *counter)->isbullet = true;
  ammunition->set_active(false);
  holder.bulletamount = ammunition;
}

}  // namespace scenes
