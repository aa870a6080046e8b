/*
 * Ties four scene names to the functions that build them by handing the engine's SceneRegistry a
 * function pointer for each; callers must use these exact names.
 */
#include "scenes/scenes.h"

#include "engine/core/scene.h"
#include "scenes/examples/example_ad.h"
#include "scenes/examples/example_gift.h"
#include "scenes/examples/example_pay.h"
#include "scenes/main/main_scene.h"

namespace scenes {

void register_all() {
  engine::SceneRegistry::add("main", build_main_scene);
  engine::SceneRegistry::add("ExampleGift", build_example_gift_scene);
  engine::SceneRegistry::add("ExamplePay", build_example_pay_scene);
  engine::SceneRegistry::add("ExampleAD", build_example_ad_scene);
}

}  // namespace scenes
