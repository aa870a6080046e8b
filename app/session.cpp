// Drives the engine as the script says.
#include "app/session.h"

#include <fstream>
#include <optional>

#include "app/limits.h"
#include "app/log_file.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/save/save_game.h"
#include "engine/save/save_store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/progress/enemy_health.h"
#include "game/progress/health_bar.h"
#include "game/progress/set_doller.h"
#include "game/scene/public_object_holder.h"
#include "game/weapons/ability.h"
#include "game/weapons/ablity_manager.h"
#include "game/weapons/slot_press.h"
#include "sdk_bridge/example_ad.h"
#include "sdk_bridge/example_pay.h"

namespace app {

namespace {

// Plays a source's actions on an engine and turns the outcome into an exit status. run() pulls
// actions one at a time and perform() maps each to input, frames or the simulated Android side.
// Closing copies what the game shows into shown_ and then quits the engine, but keeps the engine
// object, because state() still reads the save store through it. A restart runs the same close and
// start in the middle of a run. After the last close come the state file, the engine's destruction
// and the verdict on the writes.
engine::Key key_of(char letter) {
  return static_cast<engine::Key>(letter - 'A');
}

// Visiting the variant builds the JSON value from the type it holds, so a number stays a number
// and a text stays a text.
StateJson plain(const engine::SaveValue& v) {
  return std::visit([](const auto& x) { return StateJson(x); }, v.data);
}

}  // namespace

// The initialisers read options_, the member, because the parameter has been moved from by then.
// android_ keeps the address of android_log_, so the log must stay declared ahead of it in the
// class: it is then built earlier and destroyed later.
Session::Session(Options options, std::unique_ptr<ActionSource> actions)
    : options_(std::move(options)),
      actions_(std::move(actions)),
      android_(options_.android_log ? &android_log_ : nullptr),
      dt_(1.0 / options_.fps) {
  if (options_.android_log) android_log_.open(*options_.android_log, std::ios::trunc);
}

Session::~Session() = default;

int Session::run() {
  engine::SaveGame::set_folder(options_.save_dir);
  start_application();
  while (const std::optional<Action> a = actions_->next()) perform(*a);
  close_application();
  bool written = true;
  // Sits between the quit and the reset: earlier, it would miss what the game saves on quitting,
  // and later there would be no store to read.
  if (options_.state) {
    std::ofstream out(*options_.state, std::ios::trunc);
    out << state().dump(2, ' ', false) << '\n';
    written = close_written(out, "the state file " + *options_.state);
  }
  // Done before the Android log is closed, so a line logged during the teardown would still reach
  // the file.
  engine_.reset();
  if (options_.android_log) {
    // close_written stands on the left of && so that it runs even when the state file has failed.
    // The other way round, the log's own failure would go unreported.
    written = close_written(android_log_, "the Android log " + *options_.android_log) && written;
  }
  // The store has said which file on an error line; progress that never reached it fails the run.
  if (engine::SaveGame::take_final_write_failed()) written = false;
  return written ? 0 : 1;
}

void Session::start_application() {
  // Destroys the old engine first. The assignment below would build the new one while the old one
  // lived, and both would share the game's static pointers.
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>();
  // Seeded before the scene loads, so that random draws made while loading repeat from run to run.
  // A restart begins the same sequence again.
  engine_->random().seed(options_.seed);
  android_.install(*engine_);
  engine_->load_scene("main");
}

void Session::close_application() {
  read_shown_state();
  engine_->quit();
}

// Every frame advances the game by the same dt_, however long it takes to compute, so the speed of
// the machine does not change the game's clock.
void Session::play_frames(long count) {
  for (long i = 0; i < count; ++i) engine_->frame(dt_);
}

// Rounds up to whole frames: at 60 a second, 0.01 seconds is 0.6 of a frame and plays one, while 0
// plays none.
void Session::play_seconds(double seconds) {
  play_frames(frames_for(seconds, options_.fps));
}

void Session::perform(const Action& a) {
  // Looked up for each action, because a restart destroys the engine it belongs to. The Restart
  // case must not use it after start_application().
  auto& input = engine_->service<engine::InputSystem>();
  using K = Action::Kind;
  switch (a.kind) {
    case K::Wait:
      play_seconds(a.number);
      break;
    case K::Frames:
      play_frames(a.count);
      break;
    case K::Tap:
      input.set_pointer(true, {a.x, a.y});
      // The frame has to fall between press and release, or the game would never see the pointer
      // down.
      play_frames(1);
      input.set_pointer(false, {a.x, a.y});
      break;
    case K::Hold:
      input.set_pointer(true, {a.x, a.y});
      play_seconds(a.number);
      input.set_pointer(false, {a.x, a.y});
      break;
    case K::Click:
      engine_->service<engine::UiSystem>().click(a.name);
      break;
    case K::Key:
      input.press_key(key_of(a.letter));
      break;
    case K::Type:
      engine_->service<engine::UiSystem>().type(a.name, a.text);
      break;
    case K::AndroidFlag:
      android_.set_flag(a.name, a.flag);
      break;
    case K::AndroidAuto:
      android_.set_auto(a.flag);
      break;
    case K::AndroidSend:
      SimulatedAndroid::send(a.text);
      break;
    case K::AndroidCall:
      SimulatedAndroid::call(a.name);
      break;
    case K::Pause:
      engine_->pause(true);
      break;
    case K::Resume:
      engine_->pause(false);
      break;
    case K::Restart:
      // The order matters: quitting writes the save that the new application then starts from.
      close_application();
      start_application();
      break;
    case K::Lang:
      engine::Device::set_system_language(a.name);
      break;
  }
}

void Session::read_shown_state() {
  // Starts empty, so nothing shown before a restart lingers. A part the scene lacks leaves its key
  // out.
  shown_ = StateJson::object();
  if (Set_Doller::set_Doller && Set_Doller::set_Doller->doller_text) {
    shown_["coins"] = Set_Doller::set_Doller->doller_text->text;
  }
  shown_["scene"] = engine_->scene_name();
  if (SlotPress* bar = SlotPress::slotPressmain.get()) {
    StateJson slots = StateJson::array();
    // Gives five entries in slot order. A slot without an image or sprite adds an empty text, so
    // the position still tells which slot is meant.
    for (const auto* image :
         {&bar->mains_slots_weapons_image, &bar->slots_weapons_image2, &bar->slots_weapons_image3,
          &bar->slots_weapons_image4, &bar->slots_weapons_image5}) {
      const engine::Sprite* sprite = *image ? (*image)->sprite().get() : nullptr;
      slots.push_back(sprite ? sprite->name() : "");
    }
    shown_["slots"] = slots;
  }
  if (EnemyHealth::enemyhealth && HealthBar::healthbar) {
    shown_["exp_bar"] = {{"value", EnemyHealth::enemyhealth->Health},
                         {"max", HealthBar::healthbar->defaultHealth}};
  }
  if (HealthBar::healthbar && HealthBar::healthbar->levelLeftText) {
    shown_["level"] = HealthBar::healthbar->shown_level_text();
  }
  read_game_state();
}

void Session::read_game_state() {
  if (Ablity_Manager* manager = Ablity_Manager::ablity_Manager.get()) {
    const engine::Button* button = manager->object().get_component<engine::Button>();
    const Ability* ability = Ability::ability.get();
    // "unlocked" is read off the button on the manager's object: it is true while that button can
    // be pressed. A missing button or ability counts as false.
    shown_["abilities"] = {{"unlocked", button && button->interactable},
                           {"isab1_on", ability && ability->isab1_on},
                           {"isab2_on", ability && ability->isab2_on}};
  }
  if (PublicObjectHolder* h = PublicObjectHolder::publicObject.get()) {
    // The counter and its bar sit on the bar's object, which stays hidden (and so unawakened)
    // until a reward weapon first shows it: read them there, not through their statics.
    if (engine::Object* bar = h->bulletamount.get()) {
      const EnemyHealth* counter = bar->get_component<EnemyHealth>();
      const HealthBar* shown = bar->get_component<HealthBar>();
      shown_["ammo"] = {{"shown", bar->active_in_hierarchy()},
                        {"value", counter ? counter->Health : 0},
                        {"max", shown ? shown->defaultHealth : 0.0f}};
    }
    StateJson car = nullptr;
    // The first active car wins; with none active the name stays null, but the key is still
    // written.
    for (const engine::Ref<engine::Object>* c : {&h->car1, &h->car2, &h->car3, &h->car4}) {
      if (*c && (*c)->active_in_hierarchy()) {
        car = (*c)->name();
        break;
      }
    }
    shown_["car"] = {{"name", car}, {"extradamage", h->extradamage}};
  }
  if (ExampleAd::examplead) shown_["ad"] = {{"isfor_coin", ExampleAd::examplead->isfor_coin}};
  for (const ExamplePay* pay : engine_->find_objects_of_type<ExamplePay>()) {
    if (pay->text) shown_["pay"] = pay->text->text;
  }
}

StateJson Session::state() const {
  StateJson out;
  StateJson save = StateJson::object();
  for (const auto& [key, value] : engine_->service<engine::SaveStore>().entries()) {
    save[key] = plain(value);
  }
  out["save"] = save;
  // Added after the save, and the map keeps insertion order, so the file opens with "save" and the
  // shown values follow in the order they were read.
  for (const auto& [key, value] : shown_.items()) out[key] = value;
  return out;
}

}  // namespace app
