// The car shop in the scene data that builds it: its buttons, the pictures, the shown car and
// the bonus, and what a restart brings back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/progress/buy_car_manager.h"
#include "game/progress/set_doller.h"
#include "game/save/save_mark.h"
#include "game/scene/tag.h"
#include "scenes/main/main_scene.h"
#include "scenes/main/shop.h"
#include "tests/support/game_fixture.h"
#include "tests/support/game_scene.h"

namespace {

using engine::Object;

// The game starts from start_game, not from SetUp, so a test can put values in the store first and
// can start again after a restart on the same save folder.
class CarShop : public test_support::GameTest {
 public:
  // The shop as scene "main" has it: car 1 shown by the world, the others hidden. `before_start`
  // runs at the end of the build, while the hooks are still held back.
  void start_game(std::function<void()> before_start = {}) {
    load_scene([this, before_start] {
      scene.build();
      PublicObjectHolder& h = *scene.holder;
      // The sprites are named after the car tags, which lets pictures() and saved_picture()
      // compare plain names.
      h.sprite_car1 = engine::Sprite::add(TAG::CAR1);
      h.sprite_car2 = engine::Sprite::add(TAG::CAR2);
      h.sprite_car3 = engine::Sprite::add(TAG::CAR3);
      h.sprite_car4 = engine::Sprite::add(TAG::CAR4);
      Object* canvas = Object::create("Canvas");
      canvas->add_component<engine::Canvas>();
      canvas->add_component<engine::RectTransform>();
      // Pointers to the holder's own references, so the loop fills car1 to car4 in place.
      engine::Ref<Object>* cars[] = {&h.car1, &h.car2, &h.car3, &h.car4};
      for (int i = 0; i < 4; ++i) {
        *cars[i] = Object::create("car" + std::to_string(i + 1));
        (*cars[i])->set_tag(TAG::CARS);
        (*cars[i])->set_active(i == 0);
      }
      scenes::build_car_shop(h, *canvas);
      // Last in the build, so a value set here is in place before any start hook can read or
      // overwrite it.
      if (before_start) before_start();
    });
    frames(1);
  }
  // A new application on an empty save folder, for the next case of a table.
  void fresh_install() {
    // Leaves the new application without a scene: the caller runs start_game itself and may seed
    // the store in between, as the saved-index test does. Clearing the log lets logged() count the
    // lines of one case only.
    restart();
    std::filesystem::remove(folder.file());
    log.clear();
  }
  // Writes the saved balance, not the label, so it belongs before start_game, which brings it into
  // the label. Tests that need a balance in a running game set scene.coins->text instead.
  void coins(std::int32_t n) { store().save_int(SaveMark::totalldoller, n); }
  PublicObjectHolder& holder() const { return *PublicObjectHolder::publicObject; }
  BuyCarManager& shop() const { return *holder().buy_car_manager->get_component<BuyCarManager>(); }

  // A player's click on the shown button of that name; false when it is not shown.
  bool click(const std::string& name) {
    // A name that is not found gives null and ends the expression at false. A name that is found
    // must belong to an object with a Button.
    Object* o = engine->find(name);
    return o && o->get_component<engine::Button>()->click();
  }
  // The names in the current-car image and slot images 2 to 4.
  std::string pictures() const {
    // The order is fixed: current car first, then slots 2, 3 and 4. With car 3 chosen from a fresh
    // start it reads "CAR3 CAR2 CAR1 CAR4".
    const PublicObjectHolder& h = holder();
    return h.img_currentcar->sprite()->name() + " " + h.img_slotcar2->sprite()->name() + " " +
           h.img_slotcar3->sprite()->name() + " " + h.img_slotcar4->sprite()->name();
  }
  // Which of cars 1 to 4 are shown, as "1000" for car 1 alone.
  std::string shown() const {
    std::string s;
    for (const auto* car : {&holder().car1, &holder().car2, &holder().car3, &holder().car4}) {
      s += (*car)->active_self() ? '1' : '0';
    }
    return s;
  }
  // For each of cars 2 to 4: 'b' while its buy button is shown, 's' once its switch button is.
  std::string offers() const {
    const PublicObjectHolder& h = holder();
    // Row i belongs to car i + 2, so the character for car 3 is at index 1.
    const engine::Ref<engine::Button>* pairs[][2] = {{&h.buy_car2, &h.switch_car2},
                                                     {&h.buy_car3, &h.switch_car3},
                                                     {&h.buy_car4, &h.switch_car4}};
    std::string s;
    for (const auto& p : pairs) {
      const bool buy = (*p[0])->object().active_self();
      const bool sw = (*p[1])->object().active_self();
      // '?' stands for both buttons shown or neither, so a pair that changed only by half fails
      // the comparison.
      s += buy && !sw ? 'b' : sw && !buy ? 's' : '?';
    }
    return s;
  }
  // Lines of the debug log that are exactly `line`.
  long logged(const std::string& line) const {
    const std::vector<std::string> lines = debug_lines();
    // Whole lines are compared, so looking for "0" does not count a line such as "100".
    return std::count(lines.begin(), lines.end(), line);
  }
  std::string saved_picture(const std::string& key) {
    const engine::Sprite* s = store().load_sprite(key, nullptr);
    return s ? s->name() : "(none)";
  }

  // Filled by scene.build() at each start, so after a restart its pointers are good again only
  // once start_game has run.
  test_support::GameScene scene;
};

TEST_F(CarShop, AFreshInstallShowsCarOneWithEveryCarInItsOwnSlot) {
  start_game();
  EXPECT_EQ(pictures(), "CAR1 CAR2 CAR3 CAR4");
  EXPECT_EQ(shown(), "1000");
  EXPECT_EQ(offers(), "bbb");
  EXPECT_EQ(holder().extradamage, 0.0f);
  // With nothing saved the index loads as 0, the value that stands for car 1.
  EXPECT_EQ(logged("0"), 1) << "the saved car index";
  EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(CarShop, ABuyButtonSpendsThePriceOnlyWhenTheBalanceCoversIt) {
  struct Case {
    int car;
    const char* label;
    bool bought;
    const char* left;
  };
  // The prices are 4000, 15000 and 30000, each tried with enough and with one coin less: 15007 -
  // 15000 leaves 7, and 14999 buys nothing. Spaces around a number are accepted, so " 4100 "
  // leaves 100; "4,000" and an empty label are not numbers and stay as they are.
  const Case cases[] = {
      {2, "4000", true, "0"},       {2, "3999", false, "3999"},   {3, "15007", true, "7"},
      {3, "14999", false, "14999"}, {4, "30000", true, "0"},      {4, "29999", false, "29999"},
      {2, " 4100 ", true, "100"},   {2, "4,000", false, "4,000"}, {4, "", false, ""},
  };
  for (const Case& c : cases) {
    const std::string n = std::to_string(c.car);
    SCOPED_TRACE("car " + n + " with \"" + c.label + "\"");
    fresh_install();
    start_game();
    // The shop takes its balance from the label, so writing the text is enough; the store still
    // has no total at this point.
    scene.coins->text = c.label;
    ASSERT_TRUE(click("buy_car" + n));
    EXPECT_EQ(scene.coins->text, c.left);
    EXPECT_EQ(store().load_bool("car_" + n + "_unlocked", false), c.bought);
    std::string expected_offers = "bbb";
    if (c.bought) {
      // Car 2 changes index 0, giving "sbb"; car 4 changes index 2, giving "bbs".
      expected_offers[c.car - 2] = 's';
      EXPECT_EQ(store().load_int(SaveMark::totalldoller, -1), engine::parse_int32(c.left));
    } else {
      EXPECT_FALSE(store().has_key(SaveMark::totalldoller)) << "nothing is saved when short";
    }
    EXPECT_EQ(offers(), expected_offers);
    // Buying chooses nothing: the player switches to the car with its own button.
    EXPECT_EQ(shown(), "1000");
    EXPECT_EQ(holder().extradamage, 0.0f);
    EXPECT_FALSE(store().has_key(SaveMark::carindex));
    // A balance that is merely short logs no error; a label that does not parse logs exactly one.
    const bool parses = std::string(c.label) != "4,000" && std::string(c.label) != "";
    EXPECT_EQ(errors().size(), parses ? 0u : 1u);
  }
}

TEST_F(CarShop, OnlyTheCheapestCarLogsTheBalanceItRead) {
  start_game();
  scene.coins->text = "12345";
  // 12345 is below the prices of cars 3 and 4, so these clicks leave the label unchanged for car
  // 2, which it does cover.
  click("buy_car3");
  click("buy_car4");
  EXPECT_EQ(logged("12345"), 0);
  click("buy_car2");
  EXPECT_EQ(logged("12345"), 1);
}

TEST_F(CarShop, SwitchingSwapsThePicturesAndSwitchingBackRestoresCarOne) {
  coins(15000);
  start_game();
  ASSERT_TRUE(click("buy_car3"));
  // Switching exchanges the current picture with the one in the button's slot: CAR3 moves to the
  // front and CAR1 takes slot 3.
  ASSERT_TRUE(click("switch_car3"));
  EXPECT_EQ(pictures(), "CAR3 CAR2 CAR1 CAR4");
  EXPECT_EQ(shown(), "0010");
  EXPECT_EQ(store().load_int(SaveMark::carindex, -1), 3);
  EXPECT_EQ(holder().extradamage, 0.35f);
  EXPECT_EQ(store().load_float(SaveMark::extra_damage, -1.0f), 0.35f);
  EXPECT_EQ(saved_picture(SaveMark::currentcarimg), "CAR3");
  EXPECT_EQ(saved_picture(SaveMark::buyslotimg3), "CAR1");
  // Slot 2 took no part in the exchange, so its picture is not saved.
  EXPECT_FALSE(store().has_key(SaveMark::buyslotimg2));

  // The button belongs to the slot, not to a car. Slot 3 now holds CAR1, so the same click
  // exchanges the two again.
  ASSERT_TRUE(click("switch_car3"));
  EXPECT_EQ(pictures(), "CAR1 CAR2 CAR3 CAR4");
  EXPECT_EQ(shown(), "1000");
  EXPECT_EQ(store().load_int(SaveMark::carindex, -1), 0) << "car 1 is saved as index 0";
  EXPECT_EQ(holder().extradamage, 0.0f);
  EXPECT_EQ(store().load_float(SaveMark::extra_damage, -1.0f), 0.0f);
}

TEST_F(CarShop, EachCarSetsItsOwnIndexAndBonus) {
  struct Case {
    int car;
    const char* shown;
    std::int32_t index;
    float bonus;
  };
  const Case cases[] = {{2, "0100", 2, 0.2f}, {3, "0010", 3, 0.35f}, {4, "0001", 4, 0.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.car);
    fresh_install();
    start_game();
    // Called directly because a fresh install shows no switch buttons: they appear only with a
    // purchase.
    shop().switch_car(c.car);
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(store().load_int(SaveMark::carindex, -1), c.index);
    EXPECT_EQ(holder().extradamage, c.bonus);
    EXPECT_EQ(store().load_float(SaveMark::extra_damage, -1.0f), c.bonus);
  }
}

TEST_F(CarShop, ARestartKeepsTheArrangementThePurchasesAndTheChosenCar) {
  // Exactly the price of cars 2 and 4 together, 4000 + 30000, so the balance after the restart has
  // to be "0".
  coins(34000);
  start_game();
  ASSERT_TRUE(click("buy_car2"));
  ASSERT_TRUE(click("buy_car4"));
  ASSERT_TRUE(click("switch_car4"));
  // The first switch gives "CAR4 CAR2 CAR3 CAR1". This one exchanges CAR4 with CAR2 in slot 2,
  // which leaves an order that two separate swaps from the fresh layout would not.
  ASSERT_TRUE(click("switch_car2"));
  ASSERT_EQ(pictures(), "CAR2 CAR4 CAR3 CAR1");

  restart();
  start_game();
  EXPECT_EQ(pictures(), "CAR2 CAR4 CAR3 CAR1");
  EXPECT_EQ(offers(), "sbs");
  EXPECT_EQ(shown(), "0100") << "the world's car 1 waits hidden for the saved car";
  EXPECT_EQ(holder().extradamage, 0.2f);
  EXPECT_EQ(scene.coins->text, "0");
  EXPECT_EQ(logged("2"), 1) << "the saved car index";
}

TEST_F(CarShop, ASavedIndexOutsideTheTableShowsNoCarAndKeepsTheBonus) {
  // 1 is outside the table as well, since car 1 is saved as 0.
  for (std::int32_t index : {1, -1, 5}) {
    SCOPED_TRACE(index);
    fresh_install();
    store().save_int(SaveMark::carindex, index);
    // 0.125 is no car's bonus, so if the start wrote any bonus at all, even 0, the check would
    // show it.
    start_game([this] { scene.holder->extradamage = 0.125f; });
    EXPECT_EQ(shown(), "0000");
    EXPECT_EQ(holder().extradamage, 0.125f);
    EXPECT_EQ(logged(std::to_string(index)), 1);
  }
}

TEST_F(CarShop, UnlistedCarNumbersAndPicturesChangeNothing) {
  // Enough for any car, so a refusal below comes from the car number and not from the price.
  coins(100000);
  start_game();
  for (std::int32_t car : {1, 5, 0, -2}) {
    shop().buy_car(car);
    shop().switch_car(car);
  }
  EXPECT_EQ(scene.coins->text, "100000");
  EXPECT_EQ(pictures(), "CAR1 CAR2 CAR3 CAR4");
  EXPECT_EQ(offers(), "bbb");
  // The total is there only because coins() saved it before the start; no other key may appear.
  for (const char* key : {"totalldoller", "carindex", "extra_damage", "currentcarimg",
                          "car_2_unlocked", "car_3_unlocked", "car_4_unlocked"}) {
    EXPECT_EQ(store().has_key(key), std::string(key) == "totalldoller") << key;
  }
  EXPECT_EQ(store().load_int(SaveMark::totalldoller, -1), 100000) << "as saved before the start";

  // This picture matches no car, so set_car has nothing to choose: car 1 stays shown and no index
  // is written.
  holder().img_currentcar->set_sprite(engine::Sprite::add(TAG::ALPHA));
  shop().set_car();
  EXPECT_EQ(shown(), "1000");
  EXPECT_FALSE(store().has_key(SaveMark::carindex));
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// Scene "main", with its shop.
class CarShopInTheMainScene : public test_support::GameTest {
 public:
  void start_game() {
    load_scene(scenes::build_main_scene);
    frames(1);
  }
  PublicObjectHolder& holder() const { return *PublicObjectHolder::publicObject; }
};

TEST_F(CarShopInTheMainScene, TheShopLivesInTheBuyCarDialogAndItsButtonsWorkByTap) {
  store().save_int(SaveMark::totalldoller, 4000);
  start_game();
  EXPECT_TRUE(holder().car1->active_self());
  // Asks about the parents too: the button is out of reach because the dialog around it is closed,
  // whatever its own flag says.
  EXPECT_FALSE(holder().buy_car2->object().active_in_hierarchy()) << "the dialog is closed";

  // A tap at the centre still throws, and the hammer still meets car 1.
  auto& input = engine->service<engine::InputSystem>();
  // Press and release fall in separate frames, so the game sees the pointer go down and then up.
  auto tap = [&](engine::Vec2 at) {
    input.set_pointer(true, at);
    frames(1);
    input.set_pointer(false, at);
    frames(1);
  };
  tap({540, 960});
  // Gives the thrown hammer time to reach the car. The hit adds 30 to the saved 4000, which later
  // leaves 4030 - 4000 = 30 after the purchase.
  play(1.0);
  EXPECT_EQ(Set_Doller::set_Doller->doller_text->text, "4030");

  engine->service<engine::UiSystem>().click("OpenBuyCarDialog");
  play(1.0);  // the box has arrived
  // What a player's tap on the buy button lands on is that button, not the dialog's background.
  auto& ui = engine->service<engine::UiSystem>();
  // Read only after the dialog has stopped moving; an earlier centre would point at a place the
  // button has since left.
  const engine::Vec2 buy =
      holder().buy_car2->object().get_component<engine::RectTransform>()->rect().center();
  ASSERT_EQ(ui.button_at(buy), holder().buy_car2.get());
  tap(buy);
  EXPECT_EQ(Set_Doller::set_Doller->doller_text->text, "30");
  // The switch button takes the place of the buy button once the car is bought, so a second tap at
  // the same point chooses car 2.
  ASSERT_EQ(ui.button_at(buy), holder().switch_car2.get());
  tap(buy);
  EXPECT_FALSE(holder().car1->active_self());
  EXPECT_TRUE(holder().car2->active_self());
  EXPECT_EQ(holder().extradamage, 0.2f);
  EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
