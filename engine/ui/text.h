// A text label. Its text is often live state (the coin label holds the balance itself), so it is
// a plain field that game code reads and writes.
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace engine {

class Text : public Component {
  ENGINE_COMPONENT(Text)

  std::string text;
  int font_size = 14;
  // With best fit on, the label is drawn at the largest size between the two bounds at which
  // its text fits its rectangle.
  bool best_fit = false;
  int best_fit_min_size = 10;
  int best_fit_max_size = 40;
  bool raycast_target = true;

  // The size the text is drawn at. Best fit measures with fixed advances (half an em for ASCII,
  // a full em for other characters, one line of one em), since no fonts are loaded headless.
  int displayed_font_size() const;
};

}  // namespace engine
