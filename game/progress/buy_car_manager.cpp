/*
 * Keeps the shop pictures, the car objects, the damage bonus and the save file in step. A purchase
 * only takes the coins and turns the slot's button into a switch; the switch swaps two pictures
 * and lets set_car work out the chosen car from the name of the current one. At the start the
 * pictures come back from the save file and show_car picks the car by its saved index. The buttons
 * rely on start having set publicObject.
 */
#include "game/progress/buy_car_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/save/save_game.h"
#include "game/progress/set_doller.h"
#include "game/save/load_info.h"
#include "game/save/save_mark.h"
#include "game/save/saveinfo.h"
#include "game/scene/tag.h"

namespace {

using Holder = PublicObjectHolder;

struct Car {
  // The sprite name is the key by which set_car recognises a car, so it must equal the name of
  // that car's sprite.
  const std::string& picture;
  std::int32_t saved_index;  // car 1 is saved as 0: index 1 is never written
  float bonus;
  Holder::ObjectRef Holder::*object;
};

// Tested one after the other, with no else, in car order.
const Car kCars[] = {
    {TAG::CAR1, 0, 0.0f, &Holder::car1},
    {TAG::CAR2, 2, 0.2f, &Holder::car2},
    {TAG::CAR3, 3, 0.35f, &Holder::car3},
    {TAG::CAR4, 4, 0.6f, &Holder::car4},
};

// The shop slots of the cars that are bought: 2, 3 and 4.
struct Slot {
  std::int32_t car;
  std::int32_t price;
  Holder::ButtonRef Holder::*buy;
  Holder::ButtonRef Holder::*switch_to;
  Holder::ImageRef Holder::*image;
  const std::string& picture_key;
  Holder::SpriteRef Holder::*default_picture;
};

const Slot kSlots[] = {
    {2, 4000, &Holder::buy_car2, &Holder::switch_car2, &Holder::img_slotcar2, SaveMark::buyslotimg2,
     &Holder::sprite_car2},
    {3, 15000, &Holder::buy_car3, &Holder::switch_car3, &Holder::img_slotcar3,
     SaveMark::buyslotimg3, &Holder::sprite_car3},
    {4, 30000, &Holder::buy_car4, &Holder::switch_car4, &Holder::img_slotcar4,
     SaveMark::buyslotimg4, &Holder::sprite_car4},
};

// A bought car's slot offers the switch instead of the purchase.
void offer_switch(Holder& h, const Slot& slot) {
  (h.*slot.buy)->object().set_active(false);
  (h.*slot.switch_to)->object().set_active(true);
}

}  // namespace

const engine::TypeInfo& BuyCarManager::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<BuyCarManager>("BuyCarManager")
                                           .op("set_car", &BuyCarManager::set_car)
                                           .op("show_car", &BuyCarManager::show_car)
                                           .ref(&BuyCarManager::publicObject)
                                           .build();
  return info;
}

void BuyCarManager::start() {
  publicObject = PublicObjectHolder::publicObject;
  Holder& h = *publicObject;
  for (const Slot& slot : kSlots) {
    if (LoadInfo::loadinfo->load_unlockedcar(slot.car)) offer_switch(h, slot);
  }
  // The second argument is the picture used when nothing has been saved yet.
  h.img_currentcar->set_sprite(engine::SaveGame::load(SaveMark::currentcarimg, h.sprite_car1));
  for (const Slot& slot : kSlots) {
    (h.*slot.image)->set_sprite(engine::SaveGame::load(slot.picture_key, h.*slot.default_picture));
  }
  show_car();
}

void BuyCarManager::buy_car(std::int32_t car) {
  for (const Slot& slot : kSlots) {
    if (slot.car != car) continue;
    Holder& h = *publicObject;
    const std::int32_t coins = parse_coins(*h.doller);
    if (car == 2) engine::Log::debug(std::to_string(coins));
    // Nothing has changed up to here, so a player short of coins keeps label and save as they
    // were. The exact price is enough: 4000 coins buy car 2 and leave 0.
    if (coins < slot.price) return;
    const std::int32_t left = coins - slot.price;
    write_coins(*h.doller, left);
    Saveinfo::saveinfo->save_doller(left);
    Saveinfo::saveinfo->save_car_unclock(car);
    offer_switch(h, slot);
  }
}

// A slot's number stops matching its picture after a few switches. From car 1, switching slot 2
// puts car 1's picture there; switching slot 3 next makes car 3 current and leaves car 2's picture
// in slot 3. That is why the car is found by picture and not by the number passed in.
void BuyCarManager::switch_car(std::int32_t car) {
  for (const Slot& slot : kSlots) {
    if (slot.car != car) continue;
    Holder& h = *publicObject;
    engine::Image& current = *h.img_currentcar;
    engine::Image& other = *(h.*slot.image);
    // Held before the first assignment, which would otherwise lose the picture that goes into the
    // slot.
    const engine::Ref<engine::Sprite> old = current.sprite();
    current.set_sprite(other.sprite().get());
    other.set_sprite(old.get());
    engine::SaveGame::save(SaveMark::currentcarimg, current.sprite());
    engine::SaveGame::save(slot.picture_key, other.sprite());
    // Must follow the swap, because set_car reads the name of the current image.
    set_car();
  }
}

void BuyCarManager::set_car() {
  Holder& h = *publicObject;
  const std::string& name = h.img_currentcar->sprite()->name();
  for (const Car& car : kCars) {
    if (name != car.picture) continue;
    // Comparing addresses within the same table turns on the matching car and turns off the other
    // rows.
    for (const Car& each : kCars) (h.*each.object)->set_active(&each == &car);
    Saveinfo::saveinfo->save_carindex(car.saved_index);
    h.extradamage = car.bonus;
    engine::SaveGame::save(SaveMark::extra_damage, car.bonus);
  }
}

void BuyCarManager::show_car() {
  const std::int32_t index = LoadInfo::loadinfo->load_carindex();
  engine::Log::debug(std::to_string(index));
  Holder& h = *publicObject;
  for (const Car& car : kCars) {
    // An index found in no row shows no car and leaves the bonus alone; index 3 shows car 3 with
    // 0.35.
    if (index != car.saved_index) continue;
    (h.*car.object)->set_active(true);
    h.extradamage = car.bonus;
  }
}
