// Input field state.
#include "engine/ui/input_field.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

const TypeInfo& InputField::static_type() {
  static const TypeInfo info =
      TypeBuilder<InputField>("InputField").ref(&InputField::text_component).build();
  return info;
}

void InputField::set_text(std::string text) {
  text_ = std::move(text);
  // The parameter was moved into text_ above, so the label copies the member; without a label the
  // field still keeps its text.
  if (Text* label = text_component.get()) label->text = text_;
}

bool InputField::accepts_input() const {
  return interactable && is_active_and_enabled() && CanvasGroup::interactable_at(object());
}

}  // namespace engine
