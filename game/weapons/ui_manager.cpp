/*
 * Switches the four spare slot buttons together through the shared PublicObjectHolder. start()
 * fetches that holder before it can lock anything, and the two setters depend on it. Unlocking is
 * conditional on the weapon in the main slot, locking is not.
 */
#include "game/weapons/ui_manager.h"

#include "engine/core/log.h"
#include "game/scene/tag.h"
#include "game/weapons/slot_press.h"

engine::Ref<UImanager> UImanager::uImanager;

const engine::TypeInfo& UImanager::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<UImanager>("UImanager")
          .op("set_slot_lock", &UImanager::set_slot_lock)
          .op("set_slot_interactable", &UImanager::set_slot_interactable)
          .ref(&UImanager::publicObject)
          .build();
  return info;
}

void UImanager::awake() {
  uImanager = this;
}

void UImanager::start() {
  publicObject = PublicObjectHolder::publicObject;
  // A scene that starts with a gun in hand starts with the spare slots locked.
  if (publicObject->gunshoot_gatling->active_in_hierarchy()) {
    set_slot_lock();
  } else if (publicObject->gunshoot_m1a1->active_in_hierarchy()) {
    set_slot_lock();
  }
}

void UImanager::set_slot_lock() {
  engine::Log::debug("set lock");
  PublicObjectHolder& h = *publicObject;
  h.slot_bt2->interactable = false;
  h.slot_bt3->interactable = false;
  h.slot_bt4->interactable = false;
  h.slot_bt5->interactable = false;
}

void UImanager::set_slot_interactable() {
  // The weapon is read from the main slot's picture, so the weapon handed back has to be shown
  // there before this runs. With TAG::M79 in the picture the buttons keep their state; with
  // TAG::HAMMER all four are freed.
  const std::string& weapon = SlotPress::slotPressmain->mains_slots_weapons_image->sprite()->name();
  // These guns keep the spare slots locked even after a reward has run out.
  if (weapon == TAG::M1A1) return;
  if (weapon == TAG::GATLING) return;
  if (weapon == TAG::M79) return;
  PublicObjectHolder& h = *publicObject;
  h.slot_bt2->interactable = true;
  h.slot_bt3->interactable = true;
  h.slot_bt4->interactable = true;
  h.slot_bt5->interactable = true;
}
