/*
 * Adds to a decimal number kept only as label text: each call parses the text, adds the amount and
 * writes the formatted sum back, so rounding in the format carries into the next call.
 */
#include "game/progress/set_experience.h"

#include "engine/core/text.h"

engine::Ref<Set_Experience> Set_Experience::set_Experience;

const engine::TypeInfo& Set_Experience::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Set_Experience>("Set_Experience")
                                           .ref(&Set_Experience::experience_text)
                                           .build();
  return info;
}

void Set_Experience::awake() {
  set_Experience = this;
}

void Set_Experience::set_experience(float amount) {
  const float value = engine::parse_float(experience_text->text);
  experience_text->text = engine::format_float(value + amount);
}
