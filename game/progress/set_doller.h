// The coin counter. The balance has no variable of its own: it is the coin label's text, filled
// from the save file before the first frame and saved back every 5 seconds.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

class Set_Doller : public engine::Component {
  ENGINE_COMPONENT(Set_Doller)

  static engine::Ref<Set_Doller> set_Doller;

  void awake() override;
  void start() override;
  void on_application_quit() override;
  void on_application_pause(bool paused) override;

  void set_doller(std::int32_t amount);
  void init_doller();
  void savedoller5sec();
  // Coins from hits since the last 5-second save would be lost when the game stops or the scene
  // is left: saved then too, once the label holds the balance.
  void commit();

  engine::Ref<engine::Text> doller_text;

 private:
  // Until the label holds the saved balance, saving it would overwrite that balance.
  bool initialised_ = false;
};

// The coin label's text as a balance: a decimal integer in the 32-bit range, white space around
// it and one sign allowed, nothing else. Throws when the text is not one.
std::int32_t parse_coins(const engine::Text& label);
// Writes a balance back as plain decimal digits.
void write_coins(engine::Text& label, std::int32_t coins);
