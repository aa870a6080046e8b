// The overlay interface: the coin and experience labels.
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progress/set_doller.h"
#include "game/progress/set_experience.h"
#include "game/scene/public_object_holder.h"
#include "scenes/main/main_scene.h"
#include "scenes/widgets.h"

namespace scenes {

namespace {

engine::Text* label(const char* name, engine::Object* parent, engine::Vec2 at, const char* text) {
  return widgets::label(name, parent, at, {300.0f, 80.0f}, text);
}

}  // namespace

void build_interface(PublicObjectHolder& h) {
  engine::Object* canvas = widgets::canvas("Canvas");

  engine::Object* top = engine::Object::create("Top_Bar", canvas);
  top->add_component<engine::RectTransform>()->set_anchored_position({540.0f, 1840.0f});
  h.Top_Bar = top;

  // The coin label is the balance itself; the counter and the holder share it.
  engine::Text* coins = label("Coins", top, {-300.0f, 0.0f}, "0");
  h.doller = coins;
  auto* counter = top->add_component<Set_Doller>();
  counter->doller_text = coins;

  engine::Text* experience = label("Experience", top, {300.0f, 0.0f}, "0");
  top->add_component<Set_Experience>()->experience_text = experience;

  h.reward_text = label("RewardText", canvas, {540.0f, 1000.0f}, "");
  h.reward_text->object().set_active(false);
}

}  // namespace scenes
