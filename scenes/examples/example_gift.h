// Scene "ExampleGift": the gift-code demo, a field for the code, a redeem button and the outcome.
#pragma once

namespace scenes {

void build_example_gift_scene();

}  // namespace scenes
