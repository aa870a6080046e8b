// A text entry field. The player's typing is simulated by the driver, which sets the text; game
// code reads the text the field displays.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Component {
  ENGINE_COMPONENT(InputField)

  const std::string& text() const { return text_; }
  // Also written into the label that shows it, when there is one.
  void set_text(std::string text);

  // Whether the player can type into it now: shown, enabled, interactable, and no canvas group
  // above it says otherwise.
  bool accepts_input() const;

  bool interactable = true;
  Ref<Text> text_component;  // the label that shows the text; may be left empty

 private:
  std::string text_;
};

}  // namespace engine
