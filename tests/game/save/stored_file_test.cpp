// The save file as old installs hold it: a short session on scene "main" writes every key the
// game writes, and the file must equal the one kept beside this test, key for key, type for type
// and value for value; that kept file read back shows the same game.
//
// The session, from a save that holds only a balance and an older total of experience: the play
// button; one hammer on car 1 (30 coins and experience) levels up from band 5 to level 6 and
// opens slots 2 and 3 and the ability manager; slot 2, then slot 3 into the main slot; cars 2, 3
// and 4 bought and switched to in the order 3, 2, 4; both abilities bought; the M1A1 taken for a
// video; three M1A1 bullets on car 4 (20 and its bonus of 0.6: 32 each); then quit. So the coins
// are 70000 + 30 - 4000 - 15000 - 30000 - 6000 - 12000 + 3 x 32 = 3126, the experience
// 2990 + 30 + 3 x 32 = 3116 and the ammunition 200 - 3 = 197.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/text.h"
#include "engine/save/save_file.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/enemy_health.h"
#include "game/progress/health_bar.h"
#include "game/scene/tag.h"
#include "game/weapons/slot_press.h"
#include "tests/support/main_scene.h"

namespace {

using engine::SaveEntries;

const std::filesystem::path kFixture =
    std::filesystem::path(__FILE__).parent_path() / "data" / "stored_session.json";

// Where a tap throws a prop onto car 1, and where the shifted point of a gun's bullet starts the
// same flight.
const engine::Vec2 kCentre{540, 960};

class StoredFile : public test_support::MainSceneTest {
 public:
  // Each test loads the scene itself, once its save is in place.
  void SetUp() override {}

  // Keys by their literal names: the session must find them under these names.
  void seed_older_save() {
    store().save_int("totalldoller", 70000);
    store().save_int("totallexp", 2990);
  }
  void play_session() {
    seed_older_save();
    start();
    ASSERT_TRUE(click("PlayBt"));
    tap(kCentre);
    play(1.5);
    ASSERT_EQ(engine::SaveGame::load("player_level", 0), 6) << "the hammer's hit levelled up";
    ASSERT_TRUE(click("slot_bt2"));
    ASSERT_TRUE(click("slot_bt3"));
    click("OpenBuyCarDialog");
    for (const char* button :
         {"buy_car2", "buy_car3", "buy_car4", "switch_car3", "switch_car2", "switch_car4"}) {
      ASSERT_TRUE(click(button)) << button;
    }
    ASSERT_TRUE(click("CloseBuyCarDialog"));
    ASSERT_TRUE(click("AblityManager")) << "unlocked at level 6";
    ASSERT_TRUE(click("buy_ablitybt1"));
    ASSERT_TRUE(click("buy_ablitybt2"));
    ASSERT_TRUE(click("CloseAbilityDialog"));
    play(1.0);  // a closing dialog still takes the taps
    ASSERT_TRUE(click("slot_bt5"));
    engine->send_message("ZibReceive", "recieveMessageFromAndroid", R"({"type":7,"msg":"1"})");
    play(0.2);
    ASSERT_TRUE(holder().gunshoot_m1a1->active_self()) << "the M1A1 is in hand";
    for (int shot = 0; shot < 3; ++shot) {
      tap(kCentre);
      play(0.5);
    }
    play(3.0);
    EXPECT_TRUE(errors().empty()) << errors().front();
    restart();
  }
  static SaveEntries read(const std::filesystem::path& file) {
    const engine::save_file::Contents contents = engine::save_file::read(file);
    EXPECT_FALSE(contents.damaged) << file;
    return contents.entries;
  }
};

std::string describe(const engine::SaveValue& v) {
  std::string out(engine::save_type_name(v.type));
  std::visit(
      [&out](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::string>) {
          out += " \"" + x + "\"";
        } else if constexpr (std::is_same_v<T, float>) {
          out += " " + engine::format_float(x);
        } else {
          out += " " + std::to_string(x);
        }
      },
      v.data);
  return out;
}

TEST_F(StoredFile, ASessionWritesTheKeptFile) {
  ASSERT_NO_FATAL_FAILURE(play_session());
  const SaveEntries written = read(folder.file());
  const SaveEntries kept = read(kFixture);
  for (const auto& [key, value] : kept) {
    const auto it = written.find(key);
    if (it == written.end()) {
      ADD_FAILURE() << "\"" << key << "\" was not written";
    } else {
      EXPECT_TRUE(it->second == value) << "\"" << key << "\" holds " << describe(it->second)
                                       << ", the kept file " << describe(value);
    }
  }
  for (const auto& [key, value] : written) {
    EXPECT_TRUE(kept.contains(key)) << "\"" << key << "\" is not in the kept file";
  }
}

TEST_F(StoredFile, TheKeptFileReadsBackIntoTheGame) {
  std::filesystem::copy_file(kFixture, folder.file());
  start();
  ASSERT_TRUE(click("PlayBt"));
  frames(1);
  const PublicObjectHolder& h = holder();

  EXPECT_EQ(h.doller->text, "3126");
  const HealthBar& bar = *HealthBar::healthbar;
  EXPECT_EQ(bar.levelLeftText->text, "LVL 6");
  EXPECT_EQ(bar.defaultHealth, 1500.0f) << "level 6's span";
  EXPECT_EQ(EnemyHealth::enemyhealth->Health, 3116 - 3000);
  EXPECT_TRUE(h.ablity_manager->get_component<engine::Button>()->interactable);

  const SlotPress& slots = *SlotPress::slotPressmain;
  const std::string shown_slots = slots.mains_slots_weapons_image->sprite()->name() + " " +
                                  slots.slots_weapons_image2->sprite()->name() + " " +
                                  slots.slots_weapons_image3->sprite()->name() + " " +
                                  slots.slots_weapons_image4->sprite()->name() + " " +
                                  slots.slots_weapons_image5->sprite()->name();
  EXPECT_EQ(shown_slots, "M1A1 HAMMER CROWBAR VASE ALPHA");
  EXPECT_TRUE(h.gunshoot_m1a1->active_self()) << "the main weapon is in hand";
  EXPECT_TRUE(h.bulletamount->active_self());
  EXPECT_EQ(EnemyHealth::bulletamount->Health, 197);
  EXPECT_EQ(HealthBar::healthbar_bullet->defaultHealth, 200.0f);

  const std::string pictures =
      h.img_currentcar->sprite()->name() + " " + h.img_slotcar2->sprite()->name() + " " +
      h.img_slotcar3->sprite()->name() + " " + h.img_slotcar4->sprite()->name();
  EXPECT_EQ(pictures, "CAR4 CAR3 CAR1 CAR2");
  EXPECT_FALSE(h.car1->active_self());
  EXPECT_TRUE(h.car4->active_self());
  EXPECT_FLOAT_EQ(h.extradamage, 0.6f);
  for (const auto* bought : {&h.switch_car2, &h.switch_car3, &h.switch_car4}) {
    EXPECT_TRUE((*bought)->object().active_self()) << (*bought)->object().name();
  }
  for (const auto* sold :
       {&h.buy_car2, &h.buy_car3, &h.buy_car4, &h.buy_ablitybt1, &h.buy_ablitybt2}) {
    EXPECT_FALSE((*sold)->object().active_self()) << (*sold)->object().name();
  }
  EXPECT_TRUE(h.ablity_l->active_self());
  EXPECT_TRUE(h.ablity_2->active_self());
  EXPECT_TRUE(errors().empty()) << errors().front();
  EXPECT_TRUE(warnings().empty()) << warnings().front();
}

}  // namespace
