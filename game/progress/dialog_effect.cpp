// Every distance is read from the screen height when the operation runs, so a box always starts
// one screen below its rest position and leaves for two screens below it, whatever the device.
#include "game/progress/dialog_effect.h"

#include <cstdint>

#include "engine/core/object.h"
#include "engine/device/device.h"
#include "engine/save/save_game.h"
#include "engine/tween/tween.h"
#include "game/advertising_port.h"
#include "game/progress/health_bar.h"
#include "game/save/load_info.h"
#include "game/save/save_mark.h"
#include "game/scene/public_object_holder.h"

namespace {

constexpr double kFadeTime = 0.5;
// Equal to the fade time, so on closing the background is fully faded when the slide ends and
// hides it.
constexpr double kSlideTime = 0.5;
// The box follows the background a moment later, so the dimming is seen before the box arrives.
constexpr double kSlideDelay = 0.1;

// The offer names the coins that the advertising listener pays for the same saved level.
struct Offer {
  // The limit itself belongs to the band: level 11 already gets the 4000 offer.
  std::int32_t lowest_level;
  const char* english;
  const char* chinese;
};

// Highest band first: the first band whose lowest level the saved level reaches.
const Offer kOffers[] = {
    {14, "Watch an ad for 6000 coin", "观看广告获得6000金币"},
    {11, "Watch an ad for 4000 coin", "观看广告获得4000金币"},
    {6, "Watch an ad for 3000 coin", "观看广告获得3000金币"},
    {0, "Watch an ad for 2000 coin", "观看广告获得2000金币"},
};

float screen_height() {
  return static_cast<float>(engine::Device::screen_height());
}

}  // namespace

const engine::TypeInfo& DialogEffect::static_type() {
  // The animations are registered under these names so that they can be called by name; a renamed
  // method needs its string kept or every binding to it changed.
  static const engine::TypeInfo info =
      engine::TypeBuilder<DialogEffect>("DialogEffect")
          .op("OpenAblityDialog", &DialogEffect::OpenAblityDialog)
          .op("CloseDialog", &DialogEffect::CloseDialog)
          .op("OpenBuyCarDialog", &DialogEffect::OpenBuyCarDialog)
          .op("Closebuycar_Dialog", &DialogEffect::Closebuycar_Dialog)
          .op("OpenCoinrewardDialog", &DialogEffect::OpenCoinrewardDialog)
          .op("Closecoin_Dialog", &DialogEffect::Closecoin_Dialog)
          .ref(&DialogEffect::box)
          .ref(&DialogEffect::background)
          .ref(&DialogEffect::buycar_box)
          .ref(&DialogEffect::buycar_background)
          .ref(&DialogEffect::coinrewarded_box)
          .ref(&DialogEffect::coinrewarded_background)
          .build();
  return info;
}

void DialogEffect::OpenAblityDialog() {
  open(background, box);
}

void DialogEffect::CloseDialog() {
  close(background, box, &DialogEffect::hide_dialog);
}

void DialogEffect::OpenBuyCarDialog() {
  open(buycar_background, buycar_box);
}

void DialogEffect::Closebuycar_Dialog() {
  // Each dialog passes its own completion, since the hiding step has to switch off that dialog's
  // background and not another's.
  close(buycar_background, buycar_box, &DialogEffect::hide_buycar_dialog);
}

void DialogEffect::OpenCoinrewardDialog() {
  // A flag that was never saved counts as false, so the offer is shown by default.
  if (engine::SaveGame::load(SaveMark::iscanclehint, false)) {
    AdvertisingPort::listener().ShowReward_ForCoin();
    return;
  }
  // The text is written after the opening has started but in the same call, while the box is still
  // below the screen.
  open(coinrewarded_background, coinrewarded_box);
  const std::int32_t level = LoadInfo::loadinfo->load_level();
  const bool chinese = HealthBar::IsChinese();
  // Level 12 fails 14 and stops at 11, giving 4000; level 5 falls through to the last row, giving
  // 2000. The rows must stay in descending order, or a low band would catch the high levels.
  for (const Offer& offer : kOffers) {
    if (level < offer.lowest_level) continue;
    PublicObjectHolder::publicObject->reward_text->text = chinese ? offer.chinese : offer.english;
    return;
  }
}

void DialogEffect::Closecoin_Dialog() {
  close(coinrewarded_background, coinrewarded_box, &DialogEffect::hide_coin_dialog);
}

void DialogEffect::open(const engine::Ref<engine::CanvasGroup>& back,
                        const engine::Ref<engine::Object>& panel) {
  // Made transparent before it is activated, so it cannot flash up at the opacity it had before.
  back->set_alpha(0.0f);
  engine::tween::fade(*back, 1.0f, kFadeTime).set_ease(engine::Ease::Linear);
  back->object().set_active(true);
  // Set on every opening because a closed box was left two screens down. On a screen 1920 high it
  // starts at -1920 and rises to 0, arriving 0.6 seconds after the call with the delay counted in.
  panel->set_local_position({0.0f, -screen_height(), 0.0f});
  engine::tween::move_local_y(*panel, 0.0f, kSlideTime)
      .set_ease(engine::Ease::OutExpo)
      .set_delay(kSlideDelay);
}

void DialogEffect::close(const engine::Ref<engine::CanvasGroup>& back,
                         const engine::Ref<engine::Object>& panel, Completion done) {
  // Closing has no delay: both animations start together, and the hiding waits for the slide,
  // since switching the background off at once would take its child, the box, away before it
  // moved.
  engine::tween::fade(*back, 0.0f, kFadeTime).set_ease(engine::Ease::Linear);
  engine::tween::move_local_y(*panel, -2.0f * screen_height(), kSlideTime)
      .set_ease(engine::Ease::InExpo)
      .on_complete(*this, done);
}

// Runs as the slide's completion, then switches off the object that carries this component too, so
// that object must be active again before the dialog is next used.
void DialogEffect::hide_dialog() {
  background->object().set_active(false);
  object().set_active(false);
}

void DialogEffect::hide_buycar_dialog() {
  buycar_background->object().set_active(false);
  object().set_active(false);
}

void DialogEffect::hide_coin_dialog() {
  coinrewarded_background->object().set_active(false);
  object().set_active(false);
}
