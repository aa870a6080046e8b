// Laid out down the middle of the screen; nothing else shares it.
#include "scenes/examples/example_pay.h"

#include "scenes/widgets.h"
#include "sdk_bridge/example_login.h"
#include "sdk_bridge/example_pay.h"

namespace scenes {

void build_example_pay_scene() {
  engine::Object* canvas = widgets::canvas("PayCanvas");
  // The scene that held the last login listener is gone; without one here a login result
  // would reach nobody and the flag could never be set.
  auto* login = engine::Object::create("ExampleLogin")->add_component<ExampleLogin>();
  auto* pay = engine::Object::create("ExamplePay")->add_component<ExamplePay>();
  pay->text = widgets::label("PayResult", canvas, {540.0f, 1300.0f}, {700.0f, 100.0f}, "");
  widgets::button("Pay", canvas, {540.0f, 1100.0f})->on_click.add_listener(*pay, "Pay");
  widgets::button("Logout", canvas, {540.0f, 950.0f})->on_click.add_listener(*login, "onLogout");
  widgets::back_button(canvas, {540.0f, 300.0f});
}

}  // namespace scenes
