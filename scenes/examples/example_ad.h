// Scene "ExampleAD": the advertising demo, an interstitial through the game's advertising
// component and the banner and big native requests straight through the bridge.
#pragma once

namespace scenes {

void build_example_ad_scene();

}  // namespace scenes
