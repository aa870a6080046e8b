// Registers every scene builder by its name: the game "main" and the SDK's examples
// "ExampleGift", "ExamplePay" and "ExampleAD".
#pragma once

namespace scenes {

void register_all();

}  // namespace scenes
