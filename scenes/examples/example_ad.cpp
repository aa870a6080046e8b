// The rewarded videos are not offered here: their rewards go to the game scene's coin label and
// weapon slots, which this scene does not have.
#include "scenes/examples/example_ad.h"

#include "scenes/widgets.h"
#include "sdk_bridge/example_ad.h"
#include "sdk_bridge/zib_receive.h"

namespace scenes {

void build_example_ad_scene() {
  engine::Object* canvas = widgets::canvas("AdCanvas");
  // Both are found when clicked, not now: the advertising component and the bridge come from
  // the scene that loaded this one and survive the load.
  widgets::button("Interstitial", canvas, {540.0f, 1500.0f})->on_click.add_listener([] {
    ExampleAd::examplead->Showinter();
  });
  const struct {
    const char* name;
    void (ZibReceive::*request)();
  } requests[] = {
      {"HideBanner", &ZibReceive::HideBanner},
      {"ShowBigNative", &ZibReceive::showBigNative},
      {"CheckBigNative", &ZibReceive::checkBigNative},
      {"HideBigNative", &ZibReceive::hideBigNative},
  };
  widgets::button("ShowBanner", canvas, {540.0f, 1350.0f})->on_click.add_listener([] {
    ZibReceive::GetInstance()->ShowBanner("");
  });
  float y = 1200.0f;
  for (const auto& r : requests) {
    widgets::button(r.name, canvas, {540.0f, y})->on_click.add_listener([request = r.request] {
      (ZibReceive::GetInstance()->*request)();
    });
    y -= 150.0f;
  }
  widgets::back_button(canvas, {540.0f, 300.0f});
}

}  // namespace scenes
