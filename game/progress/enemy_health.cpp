/*
 * Runs two counters on one component, told apart by the isexp and isbullet flags. Hits add to the
 * level counter, and each frame compares it with the bar's maximum; a full bar saves the
 * experience, works out the level from the stored total and passes the change to the bar, the
 * slots and the ability button. The ammunition counter falls with each use, and at zero the weapon
 * waiting in slot 4 returns to the main slot. The static references are set in awake, so that they
 * are ready before the start methods run.
 */
#include "game/progress/enemy_health.h"

#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/save/save_game.h"
#include "game/advertising_port.h"
#include "game/progress/capped_add.h"
#include "game/progress/health_bar.h"
#include "game/save/load_info.h"
#include "game/save/save_mark.h"
#include "game/save/saveinfo.h"
#include "game/weapons/ablity_manager.h"
#include "game/weapons/generate_weapons.h"
#include "game/weapons/slot_press.h"
#include "game/weapons/ui_manager.h"

engine::Ref<EnemyHealth> EnemyHealth::enemyhealth;
engine::Ref<EnemyHealth> EnemyHealth::bulletamount;

namespace {

// The bar's relabel operation of level n is entry n - 1.
constexpr std::array<void (HealthBar::*)(), 20> kRelabel = {
    &HealthBar::setexp_1,  &HealthBar::setexp_2,  &HealthBar::setexp_3,  &HealthBar::setexp_4,
    &HealthBar::setexp_5,  &HealthBar::setexp_6,  &HealthBar::setexp_7,  &HealthBar::setexp_8,
    &HealthBar::setexp_9,  &HealthBar::setexp_10, &HealthBar::setexp_11, &HealthBar::setexp_12,
    &HealthBar::setexp_13, &HealthBar::setexp_14, &HealthBar::setexp_15, &HealthBar::setexp_16,
    &HealthBar::setexp_17, &HealthBar::setexp_18, &HealthBar::setexp_19, &HealthBar::setexp_20};

// Takes levels 1 to 20 without a check of its own; the callers keep to that range.
void relabel(int level) {
  ((*HealthBar::healthbar).*kRelabel[level - 1])();
}

bool asks_interstitial_first(int level) {
  return level == 2 || level == 5 || level == 9 || level == 13 || level == 17;
}

}  // namespace

const engine::TypeInfo& EnemyHealth::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<EnemyHealth>("EnemyHealth")
                                           .op("HideBulletBar", &EnemyHealth::HideBulletBar)
                                           .field("Health", &EnemyHealth::Health)
                                           .field("isbullet", &EnemyHealth::isbullet)
                                           .field("isexp", &EnemyHealth::isexp)
                                           .field("isbullet0", &EnemyHealth::isbullet0)
                                           .ref(&EnemyHealth::publicObject)
                                           .build();
  return info;
}

void EnemyHealth::awake() {
  if (isexp) enemyhealth = this;
  if (isbullet) bulletamount = this;
}

void EnemyHealth::start() {
  publicObject = PublicObjectHolder::publicObject;
  // The level counter is not restored as a number but worked out again from the saved total.
  if (isexp) rebuild();
}

void EnemyHealth::update() {
  if (isexp) level_up_check();
  ammunition_check();
}

void EnemyHealth::GetDamage(std::int32_t amount) {
  if (isexp) Health = capped_add(Health, amount);
}

void EnemyHealth::use_bullet(std::int32_t amount) {
  // Widened before the sign is changed, because the lowest 32-bit value has no positive
  // counterpart in 32 bits.
  if (isbullet) Health = capped_add(Health, -static_cast<std::int64_t>(amount));
}

void EnemyHealth::level_up_check() {
  if (static_cast<float>(Health) < HealthBar::healthbar->defaultHealth) return;
  Saveinfo& writer = *Saveinfo::saveinfo;
  LoadInfo& reader = *LoadInfo::loadinfo;
  const PublicObjectHolder& table = *publicObject;
  // The slot bar upgrades for every level between this one and the new one, so a jump over an
  // upgrade level still upgrades.
  const std::int32_t earlier = reader.load_level();
  // Saved before the total is read, since the bands below are tested against the stored total.
  writer.save_exp();
  const std::int32_t total = reader.load_exp();
  engine::Log::debug(std::to_string(total));
  // Each band on its own, in ascending order; with an ascending table at most one matches.
  for (int n = 2; n <= 20; ++n) {
    // A minimum belongs to its own level here. With minimums of 500 for level 3 and 900 for level
    // 4, a total of 500 gives 3, 899 still gives 3 and 900 gives 4. Level 20 has no upper edge.
    const bool above = table.level_minimum(n) <= total;
    const bool below = n == 20 || total < table.level_minimum(n + 1);
    if (!above || !below) continue;
    if (asks_interstitial_first(n)) AdvertisingPort::listener().Showinter();
    writer.save_playerlevels(n);
    if (n == 19) AdvertisingPort::listener().Showinter();
  }
  engine::Log::debug(std::to_string(total));
  // Read back from the save, so when no band matched the level is the one stored before.
  const std::int32_t level = reader.load_level();
  engine::Log::debug(std::to_string(level));
  if (level < 2 || level > 20) return;  // the bar stays full: the check runs again next frame
  // The new level starts with an empty bar even if the total is already past its minimum; the
  // total keeps the surplus, and rebuild counts it at the next start.
  Health = 0;
  relabel(level);
  // Given the level from before the save, because by now the stored one is already the new level.
  SlotPress::slotPressmain->levelup_update_newweapons(earlier);
  // Every level from 6 on has the ability button, also one reached by jumping over 6.
  if (level >= 6) Ablity_Manager::ablity_Manager->set_ablity_opetion_on();
}

void EnemyHealth::rebuild() {
  const std::int32_t total = LoadInfo::loadinfo->load_exp();
  engine::Log::debug("total exp:" + std::to_string(total));
  const PublicObjectHolder& table = *publicObject;
  if (total <= table.level1exp) {
    Health = total;
    relabel(1);
  }
  // The edges are the level-up check's reversed: a total exactly at a minimum shows the band
  // below it with a full bar, and the first frame then levels up.
  for (int n = 2; n <= 20; ++n) {
    const bool above = table.level_minimum(n) < total;
    const bool below = n == 20 || total <= table.level_minimum(n + 1);
    if (!above || !below) continue;
    // With a minimum of 500 and a total of 650 the bar starts at 150.
    Health = total - table.level_minimum(n);
    relabel(n);
    if (n >= 6) Ablity_Manager::ablity_Manager->set_ablity_opetion_on();
  }
}

void EnemyHealth::ammunition_check() {
  // isbullet0 marks a run-out that has been handled; without it the swap below would repeat on
  // every frame while the counter stays at zero.
  if (!isbullet || Health > 0 || isbullet0) return;
  PublicObjectHolder& h = *publicObject;
  for (auto* gun : h.second_guns()) (*gun)->set_active(false);
  isbullet0 = true;
  HealthBar* bar = h.bulletamount->get_component<HealthBar>();
  if (!bar) throw engine::MissingReference("the ammunition bar has no HealthBar");
  // The bar fades to this opacity once it is empty, so it vanishes smoothly before HideBulletBar
  // switches it off.
  bar->alphaSettings.nullAlpha = 0.0f;
  invoke("HideBulletBar", kHideBarDelay);

  SlotPress& main = *SlotPress::slotPressmain;
  // Taken before slot 4 is cleared below, as it is the only hold on the picture that moves to the
  // main slot.
  engine::Sprite* waiting = SlotPress::slotPress4->slots_weapons_image4->sprite().get();
  main.mains_slots_weapons_image->set_sprite(waiting);
  engine::SaveGame::save(SaveMark::slots4, h.sprite_aplha);
  // Both slots are saved along with the images, so a restart shows the same arrangement.
  engine::SaveGame::save(SaveMark::main_slots, waiting);
  main.slots_weapons_image4->set_sprite(h.sprite_aplha.get());
  Saveinfo::saveinfo->save_bullet(0);
  // All guns go off first, then setweapons is given the name of the picture now in the main slot,
  // so this must come after the swap.
  for (auto* gun : h.guns()) (*gun)->set_active(false);
  GenerateWeapons::generateWeapons->setweapons(main.mains_slots_weapons_image->sprite()->name());
  UImanager::uImanager->set_slot_interactable();
}

void EnemyHealth::HideBulletBar() {
  publicObject->bulletamount->set_active(false);
}
