// Scene "ExamplePay": the payment demo, with a login listener of its own so that a login asked
// for from here reaches the logged-in flag, and a logout button to try the logged-out path.
#pragma once

namespace scenes {

void build_example_pay_scene();

}  // namespace scenes
