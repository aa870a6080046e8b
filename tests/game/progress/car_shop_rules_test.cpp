// Two rules of the car shop that only scene "main" as built shows: the saved car is shown beside
// whatever cars are shown already, and the cheapest car logs the balance it read even when that
// balance is short.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/progress/buy_car_manager.h"
#include "game/save/save_mark.h"
#include "tests/support/main_scene.h"

namespace {

class CarShopRules : public test_support::MainSceneTest {
 public:
  static BuyCarManager& shop() { return *holder().buy_car_manager->get_component<BuyCarManager>(); }
  // Which of cars 1 to 4 are shown, as "1000" for car 1 alone.
  static std::string shown() {
    std::string s;
    for (const auto* car : {&holder().car1, &holder().car2, &holder().car3, &holder().car4}) {
      s += (*car)->active_self() ? '1' : '0';
    }
    return s;
  }
  // The buy buttons are the player's once the buy-car dialog is open.
  bool buy(int car) {
    click("OpenBuyCarDialog");
    return click("buy_car" + std::to_string(car));
  }
};

TEST_F(CarShopRules, ShowingTheSavedCarHidesNoOtherCar) {
  ASSERT_EQ(shown(), "1000");
  store().save_int(SaveMark::carindex, 3);
  shop().show_car();
  EXPECT_EQ(shown(), "1010");
  EXPECT_FLOAT_EQ(holder().extradamage, 0.35f);
  store().save_int(SaveMark::carindex, 4);
  shop().show_car();
  EXPECT_EQ(shown(), "1011");
  EXPECT_FLOAT_EQ(holder().extradamage, 0.6f);
}

TEST_F(CarShopRules, TheCheapestCarLogsTheBalanceBeforeItIsFoundShort) {
  holder().doller->text = "3999";
  log.clear();
  ASSERT_TRUE(buy(2));
  const std::vector<std::string> lines = debug_lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "3999"), 1);
  EXPECT_EQ(holder().doller->text, "3999") << "short: nothing is bought";
  EXPECT_FALSE(store().has_key(SaveMark::car_2_unlocked));
}

}  // namespace
