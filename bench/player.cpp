// The player's start-up and taps.
#include "bench/player.h"

#include <unistd.h>

#include <string>

#include "engine/input/input.h"
#include "engine/save/save_game.h"
#include "engine/ui/ui_system.h"
#include "game/weapons/generate_weapons.h"
#include "scenes/scenes.h"

namespace bench {

namespace {
// Where a thumb lands when throwing: the middle of the screen, clear of the interface.
constexpr float kTouchLeft = 300.0f, kTouchRight = 780.0f;
constexpr float kTouchBottom = 700.0f, kTouchTop = 1300.0f;
}  // namespace

Player::Player(unsigned seed, const std::function<void(engine::Engine&)>& before_start)
    : save_folder_(std::filesystem::temp_directory_path() /
                   ("scrapyard-bench-" + std::to_string(getpid()))),
      random_(seed) {
  // A folder left by an earlier process with the same id would otherwise start the game from its
  // saves.
  std::filesystem::remove_all(save_folder_);
  engine::SaveGame::set_folder(save_folder_);
  scenes::register_all();
  engine_ = std::make_unique<engine::Engine>();
  engine_->random().seed(seed);
  android_.install(*engine_);
  if (before_start) before_start(*engine_);
  engine_->load_scene("main");
  engine_->service<engine::UiSystem>().click("PlayBt");
  // Half a second of frames without taps, as next_throw_ is still kNever; the assignment after
  // them makes the first throw due at once.
  for (int i = 0; i < 30; ++i) frame();
  next_throw_ = engine_->time();
}

Player::~Player() {
  engine_.reset();
  std::filesystem::remove_all(save_folder_);
}

bool Player::frame() {
  auto& input = engine_->service<engine::InputSystem>();
  const bool tap = throw_due();
  if (tap) {
    std::uniform_real_distribution<float> x(kTouchLeft, kTouchRight), y(kTouchBottom, kTouchTop);
    input.set_pointer(true, {x(random_), y(random_)});
    // Counted from the planned time, not the current one, so rounding to whole frames doesn't slow
    // the rhythm.
    next_throw_ += rhythm_(random_);
  }
  accumulated_ += kFrame;
  // With a 0.02 s step, the first frame reaches 0.0167 and runs none; the second reaches 0.0333,
  // runs one and leaves 0.0133. The 1e-9 absorbs rounding.
  while (accumulated_ + 1e-9 >= engine_->fixed_delta_time()) {
    accumulated_ -= engine_->fixed_delta_time();
  }
  engine_->frame(kFrame);
  // Released after the frame, so the engine sees the press in this frame and the release in the
  // next.
  if (tap) input.set_pointer(false, input.pointer_position());
  return tap;
}

// Repeats frame()'s loop on a local copy, so asking changes nothing.
int Player::steps_in_next_frame() const {
  int steps = 0;
  for (double a = accumulated_ + kFrame; a + 1e-9 >= engine_->fixed_delta_time();
       a -= engine_->fixed_delta_time()) {
    ++steps;
  }
  return steps;
}

int Player::props() const {
  const GenerateWeapons& g = *GenerateWeapons::generateWeapons;
  // The equipped prop changes as levels go up: every kind counts.
  const engine::Ref<engine::Object>* kinds[] = {&g.hammer,       &g.crowbar, &g.vase,   &g.melon,
                                                &g.laptop,       &g.barrel,  &g.poison, &g.liquor,
                                                &g.woodenbarrel, &g.TV};
  int count = 0;
  for (const auto& o : engine_->objects()) {
    if (!o->alive() || o->is_template() || o->parent()) continue;
    for (const auto* kind : kinds) {
      if (o->tag() == (*kind)->tag()) {
        ++count;
        // Stops at the first match, so kinds sharing a tag count an object once.
        break;
      }
    }
  }
  return count;
}

}  // namespace bench
