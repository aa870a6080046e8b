// The bundled demo session: the play button, then a tap every half second, each at the next point
// of a walk over the aiming area, so that a tap never lands where the prop before it still flies.
// Actions are made as the clock reaches them, so a long demo costs no memory.
#pragma once

#include <optional>

#include "app/script.h"

namespace app {

class Demo : public ActionSource {
 public:
  Demo(double seconds, int fps);
  std::optional<Action> next() override;

  // Where the demo's n-th tap lands, in screen pixels.
  static Action tap(long n);

 private:
  long frames_left_;
  long period_;  // frames from one tap to the next
  long taps_ = 0;
  bool started_ = false;
  bool tapped_ = false;  // the frames after the last tap are still to come
};

}  // namespace app
