// Label state and the best-fit size.
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

const TypeInfo& Text::static_type() {
  static const TypeInfo info = TypeBuilder<Text>("Text").build();
  return info;
}

namespace {

// The single-line width of the text in ems.
float width_in_ems(const std::string& text) {
  float ems = 0.0f;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte belongs to the character before
    ems += c < 0x80 ? 0.5f : 1.0f;
  }
  return ems;
}

}  // namespace

int Text::displayed_font_size() const {
  if (!best_fit) return font_size;
  const int lo = std::min(best_fit_min_size, best_fit_max_size);
  const int hi = std::max(best_fit_min_size, best_fit_max_size);
  const RectTransform* rt = object_or_null() ? object().get_component<RectTransform>() : nullptr;
  if (!rt) return hi;
  float fit = rt->size().y;
  if (const float ems = width_in_ems(text); ems > 0.0f) fit = std::min(fit, rt->size().x / ems);
  if (!(fit >= static_cast<float>(lo))) return lo;
  if (fit >= static_cast<float>(hi)) return hi;
  return static_cast<int>(std::floor(fit));
}

}  // namespace engine
