// Scene "main" with the weapon slot bar and a hidden ammunition bar object, plus helpers that
// read and set the bar by weapon name.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "game/save/save_mark.h"
#include "game/scene/public_object_holder.h"
#include "game/weapons/generate_weapons.h"
#include "game/weapons/slot_press.h"
#include "scenes/main/main_scene.h"
#include "scenes/main/slot_bar.h"
#include "tests/support/game_fixture.h"

namespace slot_bar_test {

// Slots in the bar's order: main, 2, 3, 4, 5.
using Names = std::array<std::string, 5>;

inline const std::array<const std::string*, 5> kKeys = {&SaveMark::main_slots, &SaveMark::slots2,
                                                        &SaveMark::slots3, &SaveMark::slots4,
                                                        &SaveMark::slots5};

class SlotBarTest : public test_support::GameTest {
 public:
  // `tweak` runs at the end of the scene build, before any hook.
  void load(std::function<void(PublicObjectHolder&)> tweak = {}) {
    load_scene([tweak] {
      scenes::build_main_scene();
      PublicObjectHolder& h = *engine::find("GameManager")->get_component<PublicObjectHolder>();
      // Once scene "main" builds the bar itself, the test takes the scene's own.
      if (!h.slot_bt2) scenes::build_slot_bar(h);
      if (!h.bulletamount) {
        engine::Object* bar = engine::Object::create("BulletAmount");
        bar->set_active(false);
        h.bulletamount = bar;
      }
      if (tweak) tweak(h);
    });
    frames(1);
  }

  // Before the scene loads; the registry gives the scene the same sprite later.
  void save_level(int level) { store().save_int(SaveMark::player_level, level); }
  void save_slots(const Names& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      store().save_sprite(*kKeys[i], engine::Sprite::add(names[i]));
    }
  }
  std::string saved(std::size_t slot) {
    return store().has_key(*kKeys[slot]) ? store().load_sprite(*kKeys[slot], nullptr)->name()
                                         : "(absent)";
  }
  Names saved_slots() {
    Names out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = saved(i);
    return out;
  }

  static engine::Image& image(std::size_t slot) {
    const SlotPress& p = *SlotPress::slotPressmain;
    const engine::Ref<engine::Image>* images[] = {&p.mains_slots_weapons_image,
                                                  &p.slots_weapons_image2, &p.slots_weapons_image3,
                                                  &p.slots_weapons_image4, &p.slots_weapons_image5};
    return **images[slot];
  }
  static Names shown() {
    Names out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = image(i).sprite()->name();
    return out;
  }
  static void show(const Names& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      image(i).set_sprite(engine::Sprite::add(names[i]));
    }
  }

  // A player's click, by the button object's name, handled in the next frame.
  void click(const std::string& name) {
    engine->service<engine::UiSystem>().click(name);
    frames(1);
  }

  static PublicObjectHolder& holder() { return *PublicObjectHolder::publicObject; }
  static GenerateWeapons& thrower() { return *GenerateWeapons::generateWeapons; }
  // Failures that the slot bar's own components logged.
  std::size_t errors_of(const std::string& prefix) const {
    std::size_t n = 0;
    for (const auto& e : errors()) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
};

}  // namespace slot_bar_test
