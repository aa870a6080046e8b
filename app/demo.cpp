// The demo's walk over the aiming area and its clock of one tap every half second.
#include "app/demo.h"

#include <algorithm>
#include <iterator>

#include "app/limits.h"

namespace app {

namespace {

constexpr double kInterval = 0.5;

// A knight's walk round the outer points of a 3 x 3 grid over the aiming area, between the SDK
// column, the ability controls, the bars and the slot bar: every step jumps at least one column
// and one row, away from the prop the tap before threw, and the walk closes after eight taps.
constexpr float kColumns[] = {340.0f, 540.0f, 740.0f};
constexpr float kRows[] = {650.0f, 950.0f, 1250.0f};
constexpr struct {
  int column;
  int row;
} kWalk[] = {{0, 0}, {1, 2}, {2, 0}, {0, 1}, {2, 2}, {1, 0}, {0, 2}, {2, 1}};

}  // namespace

Demo::Demo(double seconds, int fps)
    : frames_left_(frames_for(seconds, fps)), period_(std::max(1L, frames_for(kInterval, fps))) {}

Action Demo::tap(long n) {
  const auto& at = kWalk[n % static_cast<long>(std::size(kWalk))];
  Action a{};
  a.kind = Action::Kind::Tap;
  a.x = kColumns[at.column];
  a.y = kRows[at.row];
  return a;
}

std::optional<Action> Demo::next() {
  if (!started_) {
    // Play begins as a player begins it.
    started_ = true;
    Action play{};
    play.kind = Action::Kind::Click;
    play.name = "PlayBt";
    return play;
  }
  if (frames_left_ <= 0) return std::nullopt;
  if (!tapped_) {
    // A tap is one frame of the period.
    tapped_ = true;
    --frames_left_;
    return tap(taps_++);
  }
  tapped_ = false;
  Action rest{};
  rest.kind = Action::Kind::Frames;
  rest.count = static_cast<int>(std::min(period_ - 1, frames_left_));
  frames_left_ -= rest.count;
  return rest;
}

}  // namespace app
