// The UI's share of the frame: which element the pointer is over, taps that click buttons, and
// the driver's clicks by name and typing into fields. Clicks run in the frame's click step, after
// every update, so a button sees the same state as the rest of the frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"

namespace engine {

class UiSystem : public Service {
 public:
  explicit UiSystem(Engine& engine);

  // The topmost element at the screen point that takes pointer rays: an enabled Image or Text
  // with raycast_target, on an active object inside its rectangle, under enabled canvases whose
  // outermost one is a screen-space overlay, and under no enabled canvas group that blocks no
  // rays. Later siblings are drawn over earlier ones, and later root objects over earlier ones.
  Object* element_at(const Vec2& screen) const;
  // The button that a press at the point lands on: that of the topmost element or its ancestors.
  Button* button_at(const Vec2& screen) const;
  // Whether this frame's pointer position lies over an element that takes pointer rays.
  bool pointer_over_ui() const;

  // Driver: clicks the button on the active object of that name in the next click step, as a
  // player's click; logged and skipped when there is none, it is hidden or not interactable.
  void click(std::string object_name);
  // Driver: sets the text of the input field on the active object of that name, now; logged and
  // skipped when there is none, it is hidden or not interactable.
  void type(const std::string& object_name, std::string text);

 private:
  void run_clicks();
  void click_now(const std::string& object_name);
  // The live active object of that name, or null after logging why there is none.
  Object* find_for(const char* action, const std::string& object_name) const;

  Engine& engine_;
  Ref<Button> pressed_;  // where the pointer went down
  std::vector<std::string> queued_clicks_;
  std::vector<std::string> running_clicks_;
};

// Through the running engine's UI.
bool pointer_over_ui();

}  // namespace engine
