/*
 * Keeps the coin balance in doller_text and moves it to and from the save. start fills the label
 * through LoadInfo, set_doller parses it, adds and rewrites it, and the repeating save, a pause or
 * a quit writes it back through Saveinfo.
 */
#include "game/progress/set_doller.h"

#include <string>

#include "engine/core/text.h"
#include "game/progress/capped_add.h"
#include "game/save/load_info.h"
#include "game/save/saveinfo.h"

engine::Ref<Set_Doller> Set_Doller::set_Doller;

const engine::TypeInfo& Set_Doller::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Set_Doller>("Set_Doller")
                                           .op("init_doller", &Set_Doller::init_doller)
                                           .op("savedoller5sec", &Set_Doller::savedoller5sec)
                                           .ref(&Set_Doller::doller_text)
                                           .build();
  return info;
}

std::int32_t parse_coins(const engine::Text& label) {
  return engine::parse_int32(label.text);
}

void write_coins(engine::Text& label, std::int32_t coins) {
  label.text = std::to_string(coins);
}

void Set_Doller::awake() {
  set_Doller = this;
}

void Set_Doller::start() {
  // The flag follows the load: if init_doller throws, initialised_ stays false and commit writes
  // nothing.
  init_doller();
  initialised_ = true;
  // The string must match the op name registered in static_type.
  invoke_repeating("savedoller5sec", 5.0, 5.0);
}

void Set_Doller::on_application_quit() {
  commit();
}

void Set_Doller::on_application_pause(bool paused) {
  if (paused) commit();
}

void Set_Doller::commit() {
  if (initialised_) savedoller5sec();
}

void Set_Doller::set_doller(std::int32_t amount) {
  // Text that does not parse throws here, before the label is rewritten.
  const std::int32_t coins = parse_coins(*doller_text);
  write_coins(*doller_text, capped_add(coins, amount));
}

void Set_Doller::init_doller() {
  write_coins(*doller_text, LoadInfo::loadinfo->load_doller());
}

void Set_Doller::savedoller5sec() {
  // Parsing comes first, so unreadable text throws before the saved balance is touched.
  const std::int32_t coins = parse_coins(*doller_text);
  Saveinfo::saveinfo->save_doller(coins);
}
