// The floating bars of scene "main": the bar template, the experience bar over the level counter's
// value, and the ammunition bar with its counter, hidden until a reward weapon shows it.
#pragma once

class PublicObjectHolder;

namespace engine {
class RectTransform;
}

namespace scenes {

// The bar template: a group-opacity rectangle with the value and trailing fills, the info text
// and the level labels of both languages.
engine::RectTransform* build_bar_template();

// Needs the level counter (the object "LevelCounter") and the main camera to exist already.
void build_bars(PublicObjectHolder& holder);

}  // namespace scenes
