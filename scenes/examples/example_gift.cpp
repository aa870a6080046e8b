// Laid out down the middle of the screen; nothing else shares it.
#include "scenes/examples/example_gift.h"

#include "scenes/widgets.h"
#include "sdk_bridge/example_gift.h"

namespace scenes {

void build_example_gift_scene() {
  engine::Object* canvas = widgets::canvas("GiftCanvas");
  auto* gift = engine::Object::create("ExampleGift")->add_component<ExampleGift>();
  gift->InputField = widgets::input_field("GiftCode", canvas, {540.0f, 1300.0f}, {700.0f, 120.0f});
  widgets::button("Redeem", canvas, {540.0f, 1100.0f})->on_click.add_listener(*gift, "GetGift");
  gift->textmsg = widgets::label("GiftResult", canvas, {540.0f, 900.0f}, {700.0f, 100.0f}, "");
  widgets::back_button(canvas, {540.0f, 300.0f});
}

}  // namespace scenes
