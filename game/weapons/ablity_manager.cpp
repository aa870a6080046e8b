/*
 * Sells the two abilities and switches this object's button from locked to usable. A purchase
 * takes the balance from the coin label, writes the reduced amount to both label and save store,
 * records the unlock, and then swaps the buy button for the ability's object. It needs the
 * published holder, fetched in start, and the save writer.
 */
#include "game/weapons/ablity_manager.h"

#include "engine/ui/button.h"
#include "game/progress/set_doller.h"
#include "game/save/saveinfo.h"

engine::Ref<Ablity_Manager> Ablity_Manager::ablity_Manager;

const engine::TypeInfo& Ablity_Manager::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<Ablity_Manager>("Ablity_Manager")
          .op("set_ablity_opetion_on", &Ablity_Manager::set_ablity_opetion_on)
          .ref(&Ablity_Manager::tool)
          .ref(&Ablity_Manager::mylock)
          .ref(&Ablity_Manager::publicObject)
          .build();
  return info;
}

void Ablity_Manager::awake() {
  ablity_Manager = this;
}

void Ablity_Manager::start() {
  publicObject = PublicObjectHolder::publicObject;
}

// The button is checked before anything changes, so a missing one leaves the lock and tool
// pictures as they were.
void Ablity_Manager::set_ablity_opetion_on() {
  engine::Button* button = object().get_component<engine::Button>();
  if (!button) throw engine::MissingReference("Ablity_Manager has no button on its object");
  button->interactable = true;
  mylock->set_active(false);
  tool->set_active(true);
}

void Ablity_Manager::buy_ablity(int n) {
  if (n != 1 && n != 2) return;
  PublicObjectHolder& h = *publicObject;
  const std::int32_t coins = parse_coins(*h.doller);
  const int price = n == 1 ? kPrice1 : kPrice2;
  // A balance equal to the price is enough and leaves 0; a smaller one returns with nothing
  // changed.
  if (coins < price) return;
  write_coins(*h.doller, coins - price);
  Saveinfo::saveinfo->save_doller(coins - price);
  Saveinfo::saveinfo->save_ablity_unclock(n);
  if (n == 1) {
    h.buy_ablitybt1->object().set_active(false);
    h.ablity_l->set_active(true);
  } else {
    h.buy_ablitybt2->object().set_active(false);
    h.ablity_2->set_active(true);
  }
}
