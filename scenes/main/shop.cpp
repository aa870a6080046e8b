// The car shop as one row of pictures: the current car first, then the three other cars, each with
// its buy button under it and, once bought, its switch button in the same place. It lives in the
// buy-car dialog, so nothing of it sits under the dialog's background while the dialog is open.
#include "scenes/main/shop.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/progress/buy_car_manager.h"
#include "game/scene/public_object_holder.h"
#include "scenes/widgets.h"

namespace scenes {

namespace {

// Canvas pixels from the parent's centre; the row fits a box 820 wide between its title and its
// close button.
constexpr float kCurrentX = -300.0f;
constexpr float kFirstSlotX = -100.0f;
constexpr float kSlotStep = 200.0f;
constexpr float kPictureY = 40.0f;
constexpr engine::Vec2 kPictureSize{150.0f, 110.0f};
constexpr engine::Vec2 kButtonSize{120.0f, 40.0f};

using widgets::element;

engine::Image* picture(const std::string& name, engine::Object* parent, engine::Vec2 at,
                       const engine::Ref<engine::Sprite>& sprite) {
  auto* image = element(name, parent, at, kPictureSize)->add_component<engine::Image>();
  image->set_sprite(sprite.get());
  return image;
}

engine::Button* button(const std::string& name, engine::Object* parent, engine::Vec2 at) {
  engine::Object* o = element(name, parent, at, kButtonSize);
  o->add_component<engine::Image>();  // what a tap lands on
  return o->add_component<engine::Button>();
}

}  // namespace

void build_car_shop(PublicObjectHolder& h, engine::Object& parent) {
  // show_car shows the saved car and hides none, so every car waits hidden for it.
  for (auto* car : {&h.car1, &h.car2, &h.car3, &h.car4}) (*car)->set_active(false);

  engine::Object* manager_object = engine::Object::create("BuyCarManager");
  auto* manager = manager_object->add_component<BuyCarManager>();
  h.buy_car_manager = manager_object;

  engine::Object* shop = element("CarShop", &parent, {0.0f, 0.0f}, {0.0f, 0.0f});
  h.img_currentcar = picture("img_currentcar", shop, {kCurrentX, kPictureY}, h.sprite_car1);

  struct Slot {
    int car;
    engine::Ref<engine::Image>& image;
    engine::Ref<engine::Sprite>& sprite;
    engine::Ref<engine::Button>& buy;
    engine::Ref<engine::Button>& switch_to;
  };
  const Slot slots[] = {
      {2, h.img_slotcar2, h.sprite_car2, h.buy_car2, h.switch_car2},
      {3, h.img_slotcar3, h.sprite_car3, h.buy_car3, h.switch_car3},
      {4, h.img_slotcar4, h.sprite_car4, h.buy_car4, h.switch_car4},
  };
  for (const Slot& s : slots) {
    const std::string n = std::to_string(s.car);
    const float x = kFirstSlotX + kSlotStep * static_cast<float>(s.car - 2);
    s.image = picture("img_slotcar" + n, shop, {x, kPictureY}, s.sprite);
    const engine::Vec2 under{x, kPictureY - kPictureSize.y * 0.5f - kButtonSize.y * 0.5f - 10.0f};
    s.buy = button("buy_car" + n, shop, under);
    s.buy->on_click.add_listener(*manager, [car = s.car](BuyCarManager& m) { m.buy_car(car); });
    s.switch_to = button("switch_car" + n, shop, under);
    s.switch_to->on_click.add_listener(*manager,
                                       [car = s.car](BuyCarManager& m) { m.switch_car(car); });
    // Until the car is bought.
    s.switch_to->object().set_active(false);
  }
}

}  // namespace scenes
