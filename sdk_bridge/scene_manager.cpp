#include "sdk_bridge/scene_manager.h"

#include <functional>

#include "engine/core/scene.h"

namespace {

// One handler per destination, made on first use and shared by every menu. The load replaces
// every loaded scene at the end of the frame; the menu does not wait for it.
const std::function<void()>& load_gift_example() {
  static const std::function<void()> handler = [] { engine::load_scene_async("ExampleGift"); };
  return handler;
}

const std::function<void()>& load_pay_example() {
  static const std::function<void()> handler = [] { engine::load_scene_async("ExamplePay"); };
  return handler;
}

const std::function<void()>& load_ad_example() {
  static const std::function<void()> handler = [] { engine::load_scene_async("ExampleAD"); };
  return handler;
}

}  // namespace

const engine::TypeInfo& sceneManager::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<sceneManager>("sceneManager")
                                           .ref(&sceneManager::Giftbtn)
                                           .ref(&sceneManager::Paybtn)
                                           .ref(&sceneManager::ADbtn)
                                           .build();
  return info;
}

void sceneManager::start() {
  Giftbtn->on_click.add_listener(load_gift_example());
  Paybtn->on_click.add_listener(load_pay_example());
  ADbtn->on_click.add_listener(load_ad_example());
}
