// One button of the weapon slot bar (main slot, slots 2 to 5). The bar's state is nothing but the
// five slot pictures, whose sprite names are the weapons, mirrored under the five slot keys.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/scene/public_object_holder.h"

class SlotPress : public engine::Component {
  ENGINE_COMPONENT(SlotPress)

  using ImageRef = engine::Ref<engine::Image>;
  using SpriteRef = engine::Ref<engine::Sprite>;

  static engine::Ref<SlotPress> slotPress4;
  static engine::Ref<SlotPress> slotPress5;
  static engine::Ref<SlotPress> slotPressmain;

  void awake() override;
  void start() override;
  void on_application_quit() override;
  void on_application_pause(bool paused) override;

  // Bound to the buttons of slots 2 to 5.
  void switch_weapons();
  // Bound to the control that begins play.
  void startplay_setmain_weapons();
  // The saved level's upgrade and reload.
  void levelup_update_newweapons();
  // Run by the level counter on the main slot after it has saved a level from 2 to 20, with the
  // level saved before: first the upgrades of the levels jumped over, then the saved level's own.
  void levelup_update_newweapons(int earlier_level);
  // The reward hand-over: slot 5's weapon goes to the main slot with its ammunition, the main
  // weapon waits in slot 4.
  void set_reward_weapons();
  // The repeating save of the reward weapon's ammunition left; the slot-5 instance runs it, and
  // also when the application quits or pauses and before a scene load.
  void autosave_ammo();

  ImageRef mains_slots_weapons_image;
  ImageRef slots_weapons_image2;
  ImageRef slots_weapons_image3;
  ImageRef slots_weapons_image4;
  ImageRef slots_weapons_image5;
  bool mainslot = false;
  bool slot2 = false;
  bool slot3 = false;
  bool slot4 = false;
  bool slot5 = false;
  engine::Ref<PublicObjectHolder> publicObject;

 private:
  void restore_slots(int level);
  void reload_slots(int level);
  void upgrade(const std::string& old_weapon, const std::string& new_weapon,
               const SpriteRef& new_sprite);
  // A spare prop from slot 2 or 3 into the main slot; the main weapon takes its place.
  void swap_into_main(engine::Image& slot, const std::string& key);
};
