/*
 * Builds interface objects by layering: element makes a named object with a placed rectangle, and
 * button, label and input_field add their components on top of it. Objects are created in the
 * engine's current scene and returned as plain pointers for the caller to wire up. The main
 * scene's parts share one root canvas, found by name through interface_canvas, so that canvas must
 * be created before they are built.
 */
#include "scenes/widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/back.h"

namespace scenes::widgets {

engine::Object* canvas(const std::string& name) {
  engine::Object* o = engine::Object::create(name);
  o->add_component<engine::Canvas>();
  o->add_component<engine::RectTransform>();
  return o;
}

engine::Object& interface_canvas() {
  // One overlay canvas for the whole interface: the floating bars use the last one they find.
  for (const auto& o : engine::Engine::current().objects()) {
    // All three conditions count: a nested object called "Canvas", or a root one without the
    // component, is passed over.
    if (!o->parent() && o->name() == "Canvas" && o->get_component<engine::Canvas>()) return *o;
  }
  throw engine::MissingReference("scene \"main\" has no interface \"Canvas\" yet");
}

engine::Object* element(const std::string& name, engine::Object* parent, engine::Vec2 at,
                        engine::Vec2 size) {
  engine::Object* o = engine::Object::create(name, parent);
  auto* rect = o->add_component<engine::RectTransform>();
  rect->set_anchored_position(at);
  rect->set_size(size);
  return o;
}

engine::Button* button(const std::string& name, engine::Object* parent, engine::Vec2 at,
                       engine::Vec2 size) {
  engine::Object* o = element(name, parent, at, size);
  o->add_component<engine::Image>();  // what a tap lands on
  return o->add_component<engine::Button>();
}

engine::Text* label(const std::string& name, engine::Object* parent, engine::Vec2 at,
                    engine::Vec2 size, const std::string& text) {
  auto* t = element(name, parent, at, size)->add_component<engine::Text>();
  t->text = text;
  t->font_size = 40;
  // Keeps the text from catching taps meant for what lies beneath it, such as an input field's
  // image.
  t->raycast_target = false;
  return t;
}

engine::InputField* input_field(const std::string& name, engine::Object* parent, engine::Vec2 at,
                                engine::Vec2 size) {
  engine::Object* o = element(name, parent, at, size);
  o->add_component<engine::Image>();
  auto* field = o->add_component<engine::InputField>();
  // The label is a child of the same size, centred on the field and initially empty; a field
  // "Code" gets a label "CodeText".
  field->text_component = label(name + "Text", o, {0.0f, 0.0f}, size, "");
  return field;
}

void back_button(engine::Object* parent, engine::Vec2 at) {
  button("Back", parent, at)->object().add_component<Back>();
}

}  // namespace scenes::widgets
