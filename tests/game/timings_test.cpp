// The game's timings on scene "main" as built, each caught at the frame it fires in: the frames
// of each case are as long as makes its time land on a frame, so firing one frame early or late
// shows. A repeating timer is watched for two firings.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "engine/core/text.h"
#include "engine/media/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/enemy_health.h"
#include "game/progress/set_doller.h"
#include "game/save/save_mark.h"
#include "game/save/saveinfo.h"
#include "game/scene/intro.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"
#include "game/weapons/slot_press.h"
#include "tests/support/main_scene.h"

namespace {

class Timings;

struct Timing {
  const char* name;
  double dt;      // the frame length of the whole case
  double first;   // seconds from the reference to the first firing
  double period;  // then every period seconds; 0 for a single firing
  // "More than" its time: the first frame after the time, not the one at it.
  bool strictly_after;
  // Arranges what the firing changes and returns the reference time.
  std::function<double(Timings&)> arm;
  std::function<bool(Timings&)> fired;
  // Arranges the next firing of a repeating timer.
  std::function<void(Timings&)> rearm;
};

std::ostream& operator<<(std::ostream& os, const Timing& t) {
  return os << t.name;
}

class Timings : public test_support::MainSceneTest, public ::testing::WithParamInterface<Timing> {
 public:
  void SetUp() override { start(GetParam().dt); }
  // Plays frames of the case's length until it has fired; the time of that frame.
  double time_of_firing(double limit) {
    const Timing& t = GetParam();
    while (!t.fired(*this)) {
      if (engine->time() > limit) return std::numeric_limits<double>::infinity();
      frames(1, t.dt);
    }
    return engine->time();
  }

  static std::string slot(const engine::Ref<engine::Image>& image) {
    return image->sprite()->name();
  }
  static void offer(const std::string& weapon) {
    SlotPress::slotPress5->slots_weapons_image5->set_sprite(engine::Sprite::find(weapon));
  }
  // A reward weapon in hand through the hand-over, its counter armed.
  void hand_over(const std::string& weapon) {
    offer(weapon);
    SlotPress::slotPress5->set_reward_weapons();
    frames(1, GetParam().dt);
  }
  std::int32_t saved(const std::string& key) { return store().load_int(key, -1); }
  static EnemyHealth& ammunition() { return *EnemyHealth::bulletamount; }
  // A press is taken at the next frame, whose step already runs the cover: the cycle counts
  // from the press.
  double press_ability(int n) {
    const double pressed = engine->time();
    Ability::ability->click_ablity(n);
    frames(1, GetParam().dt);
    EXPECT_TRUE(n == 1 ? Ability::ability->isab1_on : Ability::ability->isab2_on);
    return pressed;
  }

  engine::Ref<engine::Object> intro_panel;
  engine::Ref<engine::AudioSource> music;
};

TEST_P(Timings, FiresAtItsTimeAndNotOneFrameBefore) {
  const Timing& t = GetParam();
  const double reference = t.arm(*this);
  const double late = t.strictly_after ? t.dt : 0.0;
  const int firings = t.period > 0.0 ? 2 : 1;
  for (int k = 0; k < firings; ++k) {
    const double due = reference + t.first + k * t.period;
    EXPECT_NEAR(time_of_firing(due + 1.0), due + late, 1e-6) << "firing " << k + 1;
    if (k + 1 < firings) t.rearm(*this);
  }
  EXPECT_TRUE(errors().empty()) << errors().front();
}

constexpr double kTimerFrame = 1.0 / 64.0;  // every time below but 0.1 s is a whole number of these
// A thirtieth of it is exact in a float, so the ability's 30-second cover empties by exact steps.
constexpr double kAbilityFrame = 30.0 / 512.0;

// The reward weapon in hand, its counter armed and two units spent: the save copies the count,
// and two more are spent for the next one (the M79 has ten).
Timing ammunition_timing(const char* name, const std::string& weapon) {
  return {name,
          kTimerFrame,
          3.0,
          3.0,
          false,
          [&weapon](Timings& t) {
            const double started = t.engine->time();
            t.hand_over(weapon);
            Timings::ammunition().use_bullet(2);
            return started;
          },
          [](Timings& t) { return t.saved(SaveMark::bullet) == Timings::ammunition().Health; },
          [](Timings&) { Timings::ammunition().use_bullet(2); }};
}

// Ability n pressed; `flag` (its effect, or its timer running) clears `at` seconds later.
Timing ability_timing(const char* name, int n, double at, bool Ability::*flag) {
  return {name,
          kAbilityFrame,
          at,
          0.0,
          false,
          [n](Timings& t) { return t.press_ability(n); },
          [flag](Timings&) { return !(*Ability::ability.*flag); },
          {}};
}

const Timing kTimings[] = {
    {"ExperienceCommit", kTimerFrame, 3.0, 3.0, false,
     [](Timings&) {
       Saveinfo::saveinfo->save_temp_exp(7);
       return 0.0;  // the writer's timer starts at its creation
     },
     [](Timings& t) {
       return Saveinfo::saveinfo->temp_exp == 0 && t.saved(SaveMark::totallexp) > 0;
     },
     [](Timings&) { Saveinfo::saveinfo->save_temp_exp(5); }},
    {"CoinSave", kTimerFrame, 5.0, 5.0, false,
     [](Timings& t) {
       Set_Doller::set_Doller->set_doller(1234);
       return t.engine->time();  // started before the first frame
     },
     [](Timings& t) {
       return t.saved(SaveMark::totalldoller) ==
              engine::parse_int32(Set_Doller::set_Doller->doller_text->text);
     },
     [](Timings&) { Set_Doller::set_Doller->set_doller(1); }},
    {"RewardDraw", kTimerFrame, 6.0, 6.0, false,
     [](Timings& t) {
       t.store().save_int(SaveMark::player_level, 3);  // the gatling band: always a gatling
       Timings::offer(TAG::ALPHA);
       return t.engine->time();
     },
     [](Timings&) {
       return Timings::slot(SlotPress::slotPress5->slots_weapons_image5) == TAG::GATLING;
     },
     [](Timings&) { Timings::offer(TAG::ALPHA); }},
    ammunition_timing("AmmunitionSaveM1A1", TAG::M1A1),
    ammunition_timing("AmmunitionSaveGatling", TAG::GATLING),
    ammunition_timing("AmmunitionSaveM79", TAG::M79),
    ammunition_timing("AmmunitionSaveRevolver", TAG::REVOLVER),
    ammunition_timing("AmmunitionSaveBarrel", TAG::BARREL),
    ammunition_timing("AmmunitionSavePoison", TAG::POISON),
    ammunition_timing("AmmunitionSaveRedGatling", TAG::GATLING_RED),
    {"AmmunitionBarHidden",
     kTimerFrame,
     3.0,
     0.0,
     false,
     [](Timings& t) {
       t.hand_over(TAG::M79);
       Timings::ammunition().use_bullet(10);
       t.frames(1, kTimerFrame);
       EXPECT_TRUE(Timings::ammunition().isbullet0) << "the run-out is handled in this frame";
       return t.engine->time();
     },
     [](Timings&) { return !PublicObjectHolder::publicObject->bulletamount->active_self(); },
     {}},
    {"WeaponHandOver",
     1.0 / 80.0,
     0.1,
     0.0,
     false,
     [](Timings& t) {
       EXPECT_TRUE(t.click("slot_bt5"));
       t.engine->send_message("ZibReceive", "recieveMessageFromAndroid", R"({"type":7,"msg":"1"})");
       t.frames(1, 1.0 / 80.0);  // the message arrives at the start of this frame
       return t.engine->time();
     },
     [](Timings&) {
       return Timings::slot(SlotPress::slotPressmain->mains_slots_weapons_image) == TAG::M1A1;
     },
     {}},
    // Scene "main" loaded again 15 s into the application: its clip would run until 21 s.
    {"IntroCutOff",
     kTimerFrame,
     20.0,
     0.0,
     true,
     [](Timings& t) {
       t.play(15.0 - t.engine->time(), kTimerFrame);
       t.engine->load_scene("main");
       Intro* intro = t.engine->find("IntroVideo")->get_component<Intro>();
       t.intro_panel = intro->video_panel;
       t.music = intro->myaudio;
       return 0.0;  // the application's start
     },
     [](Timings& t) { return !t.intro_panel->active_self() && t.music->play_count() > 0; },
     {}},
    ability_timing("AbilityOneEffect", 1, 15.0, &Ability::isab1_on),
    ability_timing("AbilityOneCycle", 1, 30.0, &Ability::iscooldown),
    ability_timing("AbilityTwoEffect", 2, 15.0, &Ability::isab2_on),
    ability_timing("AbilityTwoCycle", 2, 30.0, &Ability::iscooldown2),
};

INSTANTIATE_TEST_SUITE_P(MainScene, Timings, ::testing::ValuesIn(kTimings),
                         [](const ::testing::TestParamInfo<Timing>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
