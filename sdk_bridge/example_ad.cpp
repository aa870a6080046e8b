/*
 * Shows ads through the ZibReceive bridge and pays for rewarded videos. Both kinds of video report
 * to RewardVideo, and isfor_coin, set by the coin video's callback, decides between coins paid at
 * once and a weapon handed over after a delay.
 */
#include "sdk_bridge/example_ad.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/progress/capped_add.h"
#include "game/progress/set_doller.h"
#include "game/save/load_info.h"
#include "game/save/saveinfo.h"
#include "game/scene/public_object_holder.h"
#include "game/weapons/slot_press.h"
#include "sdk_bridge/zib_receive.h"

engine::Ref<ExampleAd> ExampleAd::examplead;

namespace {
// Every weapon video shares this callback: the reward is paid from the result message instead.
void weapon_video_reward() {}
}  // namespace

// Operations are registered by name; RewardVideo relies on this when it invokes "GiveWeaponReward"
// by string.
const engine::TypeInfo& ExampleAd::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<ExampleAd>("ExampleAd", &ADListener::static_type())
          .op("Showinter", &ExampleAd::Showinter)
          .op("ShowReward", &ExampleAd::ShowReward)
          .op("ShowReward_ForCoin", &ExampleAd::ShowReward_ForCoin)
          .op("SetForCoin", &ExampleAd::SetForCoin)
          .op("RewardVideo", &ExampleAd::RewardVideo)
          .op("GiveWeaponReward", &ExampleAd::GiveWeaponReward)
          .field("isfor_coin", &ExampleAd::isfor_coin)
          .build();
  return info;
}

void ExampleAd::awake() {
  examplead = this;
  AdvertisingPort::publish(this);
}

// The object is kept across scene loads, so the listener registered with the bridge outlives a
// scene change.
void ExampleAd::start() {
  ZibReceive::GetInstance()->initADListener(this);
  engine::dont_destroy_on_load(&object());
}

void ExampleAd::Showinter() {
  ZibReceive* bridge = ZibReceive::GetInstance();
  if (bridge->getIntersFlag()) {
    bridge->ShowInters();
  } else {
    engine::Log::debug("获取插屏失败");
  }
}

void ExampleAd::ShowReward() {
  ZibReceive* bridge = ZibReceive::GetInstance();
  if (bridge->getVideoFlag()) {
    bridge->ShowReward(AdResultHandler(&weapon_video_reward));
  } else {
    engine::Log::debug("获取激励失败");
  }
}

void ExampleAd::ShowReward_ForCoin() {
  ZibReceive* bridge = ZibReceive::GetInstance();
  if (bridge->getVideoFlag()) {
    bridge->ShowReward(AdResultHandler::bind<&ExampleAd::SetForCoin>(this));
  } else {
    isfor_coin = false;
    engine::Log::debug("获取激励失败");
  }
}

void ExampleAd::SetForCoin() {
  isfor_coin = true;
}

// Upper bounds are inclusive: level 5 gives 2000, 6 gives 3000, 13 gives 4000 and 14 gives 6000. A
// negative level earns nothing.
int ExampleAd::coin_bonus(int level) {
  if (level < 0) return 0;
  if (level <= 5) return 2000;
  if (level <= 10) return 3000;
  if (level <= 13) return 4000;
  return 6000;
}

void ExampleAd::RewardVideo(const std::string& msg) {
  if (msg != "1") {
    engine::Log::debug("激励视频播放失败");
    return;
  }
  // A coin video's own callback marks it. When the Android side sent only the message, this call
  // is the one that runs it, so the flag tells the video's kind whichever way it was reported.
  ZibReceive::GetInstance()->result();
  if (!isfor_coin) {
    invoke("GiveWeaponReward", kHandOverDelay);
    return;
  }
  const int level = LoadInfo::loadinfo->load_level();
  engine::Text& label = *PublicObjectHolder::publicObject->doller;
  // The balance is read from the on-screen label, not from the save, so the label must already
  // show the current amount.
  const std::int32_t coins = parse_coins(label);
  // With a negative level neither the label nor the save is touched.
  if (level >= 0) {
    const std::int32_t total = capped_add(coins, coin_bonus(level));
    write_coins(label, total);
    Saveinfo::saveinfo->save_doller(total);
  }
  // Cleared after paying, or the next weapon video would be paid in coins.
  isfor_coin = false;
}

void ExampleAd::GiveWeaponReward() {
  SlotPress::slotPress5->set_reward_weapons();
}
