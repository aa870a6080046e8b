// Scene "main" as the runner builds it: every button a player sees takes a tap at its centre,
// whether on the game screen or inside an open dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/save/save_mark.h"
#include "scenes/scenes.h"
#include "tests/support/game_fixture.h"

namespace {

bool inside(const engine::Object& o, const engine::Object& root) {
  for (const engine::Object* p = &o; p; p = p->parent()) {
    if (p == &root) return true;
  }
  return false;
}

class ReachableButtons : public test_support::GameTest {
 public:
  void SetUp() override {
    scenes::register_all();
    // From level 6 the ability manager's button opens the ability dialog.
    store().save_int(SaveMark::player_level, 6);
    store().save_int(SaveMark::totallexp, 3000);
    engine->load_scene("main");
    frames(1);
  }

  // The shown buttons under `root` (every root object when null) that a tap at their centre
  // misses, by name.
  std::vector<std::string> covered(const engine::Object* root = nullptr) const {
    const auto& ui = engine->service<engine::UiSystem>();
    std::vector<std::string> out;
    for (const auto& o : engine->objects()) {
      auto* button = o->get_component<engine::Button>();
      const auto* rect = o->get_component<engine::RectTransform>();
      if (!button || !rect || !o->active_in_hierarchy()) continue;
      if (root && !inside(*o, *root)) continue;
      if (ui.button_at(rect->rect().center()) != button) out.push_back(o->name());
    }
    return out;
  }
};

TEST_F(ReachableButtons, NoShownButtonOfTheGameScreenIsCovered) {
  EXPECT_EQ(covered(), std::vector<std::string>{});
}

TEST_F(ReachableButtons, EveryButtonOfAnOpenDialogTakesItsTap) {
  const struct {
    const char* opener;
    const char* dialog;
    std::vector<std::string> holds;  // buttons the dialog must show
  } cases[] = {
      {"AblityManager", "AbilityDialog", {"buy_ablitybt1", "buy_ablitybt2", "CloseAbilityDialog"}},
      {"OpenBuyCarDialog",
       "BuyCarDialog",
       {"buy_car2", "buy_car3", "buy_car4", "CloseBuyCarDialog"}},
      {"OpenCoinDialog", "CoinDialog", {"WatchCoinVideo", "CloseCoinDialog"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    engine->service<engine::UiSystem>().click(c.opener);
    play(1.0);  // the box has arrived
    const engine::Object* dialog = engine->find(c.dialog);
    ASSERT_NE(dialog, nullptr);
    for (const std::string& name : c.holds) {
      const engine::Object* o = engine->find(name);
      ASSERT_NE(o, nullptr) << name << " is not shown";
      EXPECT_TRUE(inside(*o, *dialog)) << name;
    }
    EXPECT_EQ(covered(dialog), std::vector<std::string>{});
    engine->service<engine::UiSystem>().click(std::string("Close") + c.dialog);
    play(1.0);
    EXPECT_EQ(engine->find(c.dialog), nullptr);
  }
  EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
