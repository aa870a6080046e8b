// The abilities' controls down the right edge, above the slot bar.
#include "scenes/main/abilities.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/public_object_holder.h"
#include "game/weapons/ability.h"
#include "game/weapons/ablity_manager.h"
#include "scenes/widgets.h"

namespace scenes {

namespace {

// A rectangle with an image: what a tap lands on and what shows a picture.
engine::Object* control(const char* name, engine::Object* parent, engine::Vec2 at,
                        engine::Vec2 size) {
  engine::Object* o = widgets::element(name, parent, at, size);
  o->add_component<engine::Image>();
  return o;
}

}  // namespace

void build_abilities(PublicObjectHolder& h) {
  engine::Object* canvas = &widgets::interface_canvas();
  constexpr engine::Vec2 kButton{150.0f, 150.0f};
  // Between the slot bar and the car shop's column on the right, clear of the play button.
  constexpr float kButtonX = 980.0f;
  constexpr float kFirstY = 300.0f;
  constexpr float kRowStep = 170.0f;

  auto* ability = engine::Object::create("Ability")->add_component<Ability>();

  // An ability's button is shown once it is bought; its cover shows the time left.
  engine::Object* slots[2] = {};
  engine::Image* covers[2] = {};
  for (int n = 1; n <= 2; ++n) {
    const float y = 700.0f + 200.0f * static_cast<float>(n - 1);
    engine::Object* button =
        control(n == 1 ? "ablity_l" : "ablity_2", canvas, {980.0f, y}, kButton);
    button->add_component<engine::Button>()->on_click.add_listener(
        *ability, [n](Ability& a) { a.click_ablity(n); });
    covers[n - 1] = control("Cover", button, {0.0f, 0.0f}, kButton)->get_component<engine::Image>();
    covers[n - 1]->raycast_target = false;
    button->set_active(false);
    slots[n - 1] = button;
  }
  ability->ablity_cover1 = covers[0];
  ability->ablity_cover2 = covers[1];
  h.ablity_l = slots[0];
  h.ablity_2 = slots[1];

  // The manager's own button stays locked until level 6; it opens the ability dialog, which
  // holds the two buy buttons (the dialogs' builder moves them there).
  engine::Object* manager =
      control("AblityManager", canvas, {kButtonX - kRowStep, kFirstY + kRowStep}, {120.0f, 120.0f});
  manager->add_component<engine::Button>()->interactable = false;
  auto* shop = manager->add_component<Ablity_Manager>();
  shop->mylock = control("Lock", manager, {0.0f, 0.0f}, kButton);
  shop->mylock->get_component<engine::Image>()->set_sprite(h.ablity_lock.get());
  shop->tool = control("Tool", manager, {0.0f, 0.0f}, kButton);
  shop->tool->get_component<engine::Image>()->set_sprite(h.ablity_tool.get());
  shop->tool->set_active(false);
  h.ablity_manager = manager;
  for (int n = 1; n <= 2; ++n) {
    engine::Object* buy =
        control(n == 1 ? "buy_ablitybt1" : "buy_ablitybt2", canvas, {0.0f, 0.0f}, kButton);
    auto* button = buy->add_component<engine::Button>();
    button->on_click.add_listener(*shop, [n](Ablity_Manager& m) { m.buy_ablity(n); });
    (n == 1 ? h.buy_ablitybt1 : h.buy_ablitybt2) = button;
  }
}

}  // namespace scenes
