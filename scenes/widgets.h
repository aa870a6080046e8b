// Small builders for the overlay elements of every scene: a canvas, rectangles, buttons that a
// tap lands on, labels and a text entry field.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace scenes::widgets {

inline constexpr engine::Vec2 kButtonSize{300.0f, 100.0f};

// A screen-space overlay canvas at the root.
engine::Object* canvas(const std::string& name);
// Scene "main"'s interface canvas, the root "Canvas"; throws while it does not exist.
engine::Object& interface_canvas();
// An object with a rectangle at the anchored position, under parent.
engine::Object* element(const std::string& name, engine::Object* parent, engine::Vec2 at,
                        engine::Vec2 size);
engine::Button* button(const std::string& name, engine::Object* parent, engine::Vec2 at,
                       engine::Vec2 size = kButtonSize);
// A label that taps go through.
engine::Text* label(const std::string& name, engine::Object* parent, engine::Vec2 at,
                    engine::Vec2 size, const std::string& text);
// A field whose text is shown by a label of its own.
engine::InputField* input_field(const std::string& name, engine::Object* parent, engine::Vec2 at,
                                engine::Vec2 size);
// A button that takes the player back to scene "main".
void back_button(engine::Object* parent, engine::Vec2 at);

}  // namespace scenes::widgets
