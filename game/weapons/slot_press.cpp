#include "game/weapons/slot_press.h"

#include "engine/save/save_game.h"
#include "game/advertising_port.h"
#include "game/progress/enemy_health.h"
#include "game/progress/health_bar.h"
#include "game/save/load_info.h"
#include "game/save/save_mark.h"
#include "game/save/saveinfo.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"
#include "game/weapons/ammunition.h"
#include "game/weapons/generate_weapons.h"

engine::Ref<SlotPress> SlotPress::slotPress4;
engine::Ref<SlotPress> SlotPress::slotPress5;
engine::Ref<SlotPress> SlotPress::slotPressmain;

const engine::TypeInfo& SlotPress::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<SlotPress>("SlotPress")
          .op("switch_weapons", &SlotPress::switch_weapons)
          .op("startplay_setmain_weapons", &SlotPress::startplay_setmain_weapons)
          .op("levelup_update_newweapons",
              static_cast<void (SlotPress::*)()>(&SlotPress::levelup_update_newweapons))
          .op("autosave_ammo", &SlotPress::autosave_ammo)
          .op("set_reward_weapons", &SlotPress::set_reward_weapons)
          .ref(&SlotPress::mains_slots_weapons_image)
          .ref(&SlotPress::slots_weapons_image2)
          .ref(&SlotPress::slots_weapons_image3)
          .ref(&SlotPress::slots_weapons_image4)
          .ref(&SlotPress::slots_weapons_image5)
          .ref(&SlotPress::publicObject)
          .build();
  return info;
}

namespace {

// The five level-ups that grow a held prop into the next one.
struct Upgrade {
  int level;
  const std::string& from;
  const std::string& to;
  SlotPress::SpriteRef PublicObjectHolder::*sprite;
};
const Upgrade kUpgrades[] = {
    {7, TAG::HAMMER, TAG::MELON, &PublicObjectHolder::sprite_melon},
    {10, TAG::CROWBAR, TAG::LAPTOP, &PublicObjectHolder::sprite_laptop},
    {12, TAG::VASE, TAG::LIQUOR, &PublicObjectHolder::sprite_liquor},
    {15, TAG::MELON, TAG::WOODENBARREL, &PublicObjectHolder::sprite_woodenbarral},
    {17, TAG::LAPTOP, TAG::TV, &PublicObjectHolder::sprite_TV},
};

// The slot shows the sprite saved under its key, or its default when nothing was saved.
void restore(engine::Image& image, const std::string& key, const SlotPress::SpriteRef& fallback) {
  image.set_sprite(engine::SaveGame::load(key, fallback));
}

}  // namespace

void SlotPress::awake() {
  // An instance with several flags answers under each of them.
  if (slot4) slotPress4 = this;
  if (slot5) slotPress5 = this;
  if (mainslot) slotPressmain = this;
}

void SlotPress::start() {
  publicObject = PublicObjectHolder::publicObject;
  if (slot5) invoke_repeating("autosave_ammo", 3.0, 3.0);
  if (!mainslot) return;
  // Only pictures: the main weapon is equipped when play begins.
  restore_slots(LoadInfo::loadinfo->load_level());
}

void SlotPress::restore_slots(int level) {
  const PublicObjectHolder& h = *publicObject;
  // Level 1 is never saved by a level-up, and a value outside the table is not a level: neither
  // restores anything.
  if (level == 0) {
    restore(*mains_slots_weapons_image, SaveMark::main_slots, h.sprite_hammer);
    restore(*slots_weapons_image4, SaveMark::slots4, h.sprite_aplha);
    restore(*slots_weapons_image5, SaveMark::slots5, h.sprite_m1a1);
  }
  if (level == 2) {
    restore(*mains_slots_weapons_image, SaveMark::main_slots, h.sprite_hammer);
    restore(*slots_weapons_image2, SaveMark::slots2, h.sprite_crowbar);
    restore(*slots_weapons_image4, SaveMark::slots4, h.sprite_aplha);
    restore(*slots_weapons_image5, SaveMark::slots5, h.sprite_m1a1);
  }
  if (level >= 3 && level <= 20) {
    restore(*mains_slots_weapons_image, SaveMark::main_slots, h.sprite_hammer);
    restore(*slots_weapons_image2, SaveMark::slots2, h.sprite_crowbar);
    restore(*slots_weapons_image3, SaveMark::slots3, h.sprite_vase);
    restore(*slots_weapons_image4, SaveMark::slots4, h.sprite_aplha);
    restore(*slots_weapons_image5, SaveMark::slots5, h.sprite_gatling);
  }
}

void SlotPress::switch_weapons() {
  if (slot2) swap_into_main(*slots_weapons_image2, SaveMark::slots2);
  if (slot3) swap_into_main(*slots_weapons_image3, SaveMark::slots3);
  // Slot 4 only holds the weapon a reward pushed out; pressing it does nothing.
  if (slot5) {
    // While the ammunition bar shows, a reward weapon is still in use.
    if (slots_weapons_image5->sprite()->name() != TAG::ALPHA &&
        !publicObject->bulletamount->active_in_hierarchy()) {
      AdvertisingPort::listener().ShowReward();
    }
  }
}

void SlotPress::swap_into_main(engine::Image& slot, const std::string& key) {
  if (slot.sprite()->name() == TAG::ALPHA) return;
  const SpriteRef spare = slot.sprite();
  const SpriteRef former = mains_slots_weapons_image->sprite();
  engine::SaveGame::save(SaveMark::main_slots, spare);
  GenerateWeapons::generateWeapons->setweapons(spare->name());
  mains_slots_weapons_image->set_sprite(spare.get());
  slot.set_sprite(former.get());
  engine::SaveGame::save(key, former);
}

void SlotPress::startplay_setmain_weapons() {
  GenerateWeapons::generateWeapons->setweapons(mains_slots_weapons_image->sprite()->name());
}

void SlotPress::levelup_update_newweapons(int earlier_level) {
  const int level = LoadInfo::loadinfo->load_level();
  const PublicObjectHolder& h = *publicObject;
  // Ascending, so a hammer that jumps over 7 and 15 becomes a melon and then a wooden barrel.
  for (const Upgrade& u : kUpgrades) {
    if (earlier_level < u.level && u.level < level) upgrade(u.from, u.to, h.*u.sprite);
  }
  levelup_update_newweapons();
}

void SlotPress::levelup_update_newweapons() {
  const int level = LoadInfo::loadinfo->load_level();
  const PublicObjectHolder& h = *publicObject;
  for (const Upgrade& u : kUpgrades) {
    if (u.level == level) upgrade(u.from, u.to, h.*u.sprite);
  }
  reload_slots(level);
}

void SlotPress::upgrade(const std::string& old_weapon, const std::string& new_weapon,
                        const SpriteRef& new_sprite) {
  // The offer in slot 5 is left as drawn: only weapons the player holds grow.
  struct Slot {
    engine::Image& image;
    const std::string& key;
  };
  const Slot slots[] = {{*mains_slots_weapons_image, SaveMark::main_slots},
                        {*slots_weapons_image2, SaveMark::slots2},
                        {*slots_weapons_image3, SaveMark::slots3},
                        {*slots_weapons_image4, SaveMark::slots4}};
  for (const Slot& s : slots) {
    if (s.image.sprite()->name() != old_weapon) continue;
    engine::SaveGame::save(s.key, new_sprite);
    s.image.set_sprite(new_sprite.get());
    if (&s.image == mains_slots_weapons_image.get()) {
      GenerateWeapons::generateWeapons->setweapons(new_weapon);
    }
  }
}

void SlotPress::reload_slots(int level) {
  const PublicObjectHolder& h = *publicObject;
  // Slots 4 and 5 are the reward's own: a level-up never reloads them.
  if (level == 0 || level == 3) {
    restore(*mains_slots_weapons_image, SaveMark::main_slots, h.sprite_hammer);
  }
  if (level == 2 || level == 5) {
    restore(*mains_slots_weapons_image, SaveMark::main_slots, h.sprite_hammer);
    restore(*slots_weapons_image2, SaveMark::slots2, h.sprite_crowbar);
  }
  if (level == 4 || (level >= 6 && level <= 20)) {
    restore(*mains_slots_weapons_image, SaveMark::main_slots, h.sprite_hammer);
    restore(*slots_weapons_image2, SaveMark::slots2, h.sprite_crowbar);
    restore(*slots_weapons_image3, SaveMark::slots3, h.sprite_vase);
  }
}

// The counter only exists once a reward weapon has shown its bar; before that there is no
// ammunition to keep. Once it has run out, the run-out has saved 0 and the count means nothing.
void SlotPress::autosave_ammo() {
  const EnemyHealth* counter = EnemyHealth::bulletamount.get();
  if (!counter || counter->isbullet0) return;
  if (!find_ammunition(mains_slots_weapons_image->sprite()->name())) return;
  Saveinfo::saveinfo->save_bullet(counter->Health);
}

// Shots since the last repeating save would come back at the next start.
void SlotPress::on_application_quit() {
  if (slot5) autosave_ammo();
}

void SlotPress::on_application_pause(bool paused) {
  if (slot5 && paused) autosave_ammo();
}

void SlotPress::set_reward_weapons() {
  const std::string weapon = slots_weapons_image5->sprite()->name();
  if (weapon == TAG::ALPHA) return;
  PublicObjectHolder& h = *publicObject;
  if (const AmmunitionEntry* ammo = find_ammunition(weapon)) {
    // Shown first: the counter and the bar on that object publish themselves as it appears.
    h.bulletamount->set_active(true);
    EnemyHealth& counter = *EnemyHealth::bulletamount;
    counter.isbullet0 = false;
    counter.Health = ammo->count;
    HealthBar::healthbar_bullet->defaultHealth = static_cast<float>(ammo->count);
    engine::SaveGame::save(SaveMark::bullet, ammo->count);
    if (ammo->second_gun && Ability::ability->isab1_on) (h.*ammo->second_gun)->set_active(true);
  }
  engine::Sprite* reward = slots_weapons_image5->sprite().get();
  engine::SaveGame::save(SaveMark::main_slots, reward);
  GenerateWeapons::generateWeapons->setweapons(weapon);
  engine::Sprite* displaced = mains_slots_weapons_image->sprite().get();
  mains_slots_weapons_image->set_sprite(reward);
  slots_weapons_image4->set_sprite(displaced);
  engine::SaveGame::save(SaveMark::slots4, displaced);
  slots_weapons_image5->set_sprite(h.sprite_aplha.get());
  engine::SaveGame::save(SaveMark::slots5, h.sprite_aplha);
}
