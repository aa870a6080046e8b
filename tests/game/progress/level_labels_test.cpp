/*
 * Checks how the experience bar turns a level into label text, a visible label pair and a span,
 * and how that follows the device language. The first group builds a small stage with one bar and
 * calls the relabel operations directly. The second loads scene "main", where damage and pending
 * experience pass through the level counter before the bar is drawn. Both read the bar through its
 * copy or its public fields after stepping frames. The device language is shared state that a
 * relabel reads, so the tests set it before the call it should affect.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/save/save_game.h"
#include "game/progress/enemy_health.h"
#include "game/save/save_mark.h"
#include "game/save/saveinfo.h"
#include "scenes/main/main_scene.h"
#include "scenes/scenes.h"
#include "tests/game/progress/bar_scene.h"
#include "tests/support/game_fixture.h"

namespace {

using bar_test::Placed;

// The level table's default spans, levels 1 to 20.
constexpr std::array<float, 20> kSpans = {200,   300,   500,   800,   1200,  1500,  2000,
                                          2400,  3000,  4500,  6000,  8500,  13500, 18000,
                                          23000, 27000, 33000, 36000, 40000, 45000};

// Relabels the experience bar in its own start, as the level counter's rebuild does; it runs at
// the default execution order and is created before the bar.
class EarlyRelabel : public engine::Component {
  ENGINE_COMPONENT(EarlyRelabel)
  void start() override { HealthBar::healthbar->setexp_1(); }
};

// The description is a function-local static, built on the first call and returned by reference on
// later ones.
const engine::TypeInfo& EarlyRelabel::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<EarlyRelabel>("EarlyRelabel").build();
  return info;
}

// Fixture for a single experience bar on the small stage; the helpers read labels from the bar's
// copy rather than from the template.
class LevelLabels : public bar_test::BarTest {
 public:
  // Builds the stage and bar, lets `tweak` change them while the scene is still being built, then
  // steps once so that the starts have run before a test relabels. `p` is filled inside the
  // builder, which must therefore have run by the time `load_scene` returns.
  HealthBar& load(std::function<void(Placed&)> tweak = {}) {
    Placed p;
    load_scene([&] {
      stage.build();
      p = stage.add_bar("ExperienceBar", {0, 0, 5}, 0);
      p.bar->ishealth = true;
      if (tweak) tweak(p);
    });
    step();
    return *p.bar;
  }
  // Gives the text held by a named label whether or not that label is the visible one, so a test
  // can also look at the hidden pair.
  static std::string label(const HealthBar& bar, const char* name) {
    return copy_of(bar).find_child(name)->get_component<engine::Text>()->text;
  }
  // Gives the component itself, for checking which label a field of the bar refers to; two labels
  // with equal text would still differ here.
  static const engine::Text* text_of(const HealthBar& bar, const char* name) {
    return copy_of(bar).find_child(name)->get_component<engine::Text>();
  }
};

TEST_F(LevelLabels, OnlyTheChineseLanguagesCountAsChinese) {
  // The last row differs from the first only in letter case, which pins the match as
  // case-sensitive.
  const std::pair<const char*, bool> cases[] = {
      {"ChineseSimplified", true}, {"ChineseTraditional", true}, {"Chinese", true},
      {"English", false},          {"Japanese", false},          {"chinesesimplified", false},
  };
  for (const auto& [language, chinese] : cases) {
    engine::Device::set_system_language(language);
    EXPECT_EQ(HealthBar::IsChinese(), chinese) << language;
  }
}

// Walks all twenty levels in both languages. Level 3, for example, must give "LVL 3" and "LVL 4"
// and a span of 500, from index 2 of the table. The "LVL" pair is written in either language, the
// Chinese pair only when the language is Chinese.
TEST_F(LevelLabels, EachLevelLabelsItsSidesAndTakesItsSpan) {
  for (const char* language : {"English", "ChineseTraditional"}) {
    const bool chinese = std::string(language) != "English";
    engine::Device::set_system_language(language);
    // The bar is loaded anew for each language, so the empty Chinese labels expected in English
    // are ones never written to. This does not show that an English relabel clears earlier Chinese
    // text.
    HealthBar& bar = load();
    for (int n = 1; n <= 20; ++n) {
      SCOPED_TRACE(std::string(language) + " level " + std::to_string(n));
      bar.call_operation("setexp_" + std::to_string(n));
      EXPECT_EQ(label(bar, "LVL LEFT"), "LVL " + std::to_string(n));
      EXPECT_EQ(label(bar, "LVL RIGHT"), "LVL " + std::to_string(n + 1));
      EXPECT_EQ(label(bar, "LVL LEFT ch"), chinese ? "等级" + std::to_string(n) : "");
      EXPECT_EQ(label(bar, "LVL RIGHT ch"), chinese ? "等级" + std::to_string(n + 1) : "");
      // Compares addresses: the bar's label fields must move to the pair in use, not merely hold
      // the right words.
      EXPECT_EQ(bar.levelLeftText.get(), text_of(bar, chinese ? "LVL LEFT ch" : "LVL LEFT"));
      EXPECT_EQ(bar.levelRightText.get(), text_of(bar, chinese ? "LVL RIGHT ch" : "LVL RIGHT"));
      EXPECT_EQ(bar.defaultHealth, kSpans[n - 1]);
    }
  }
  EXPECT_TRUE(errors().empty());
}

TEST_F(LevelLabels, TheSpanAndTheLanguageAreReadAtEachCall) {
  // The span is changed twice, to 777 during the build and to 900 after the first relabel. A bar
  // that kept the value from its start would still report 777 at the second check.
  HealthBar& bar = load([this](Placed&) { stage.holder->level3exp = 777; });
  bar.setexp_3();
  EXPECT_EQ(bar.defaultHealth, 777.0f);
  EXPECT_EQ(label(bar, "LVL LEFT ch"), "");
  stage.holder->level3exp = 900;
  engine::Device::set_system_language("ChineseSimplified");
  bar.setexp_3();
  EXPECT_EQ(bar.defaultHealth, 900.0f);
  EXPECT_EQ(label(bar, "LVL LEFT ch"), "等级3");
  EXPECT_EQ(label(bar, "LVL RIGHT ch"), "等级4");
}

// The template's pair was chosen when the scene was built; from the first relabel on, the pair
// shown is the language's of that relabel.
TEST_F(LevelLabels, TheShownPairFollowsTheLanguageAtEachRelabel) {
  HealthBar& bar = load();
  const auto shown = [&bar](const char* name) {
    return copy_of(bar).find_child(name)->active_self();
  };
  struct Case {
    const char* language;
    int level;
    bool chinese;
    std::string left;
  };
  // The order matters: it enters Chinese, stays there across its two variants, then leaves again.
  // Each row also uses a new level, so text left over from the previous row cannot pass.
  const Case cases[] = {{"English", 2, false, "LVL 2"},
                        {"ChineseSimplified", 3, true, "等级3"},
                        {"ChineseTraditional", 4, true, "等级4"},
                        {"Japanese", 5, false, "LVL 5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    engine::Device::set_system_language(c.language);
    bar.call_operation("setexp_" + std::to_string(c.level));
    EXPECT_EQ(shown("LVL LEFT"), !c.chinese);
    EXPECT_EQ(shown("LVL RIGHT"), !c.chinese);
    EXPECT_EQ(shown("LVL LEFT ch"), c.chinese);
    EXPECT_EQ(shown("LVL RIGHT ch"), c.chinese);
    EXPECT_EQ(bar.shown_level_text(), c.left);
    EXPECT_EQ(bar.levelLeftText->text, c.left) << "the label field is the shown label";
  }
  // A language change alone shows nothing new until the next relabel.
  engine::Device::set_system_language("ChineseSimplified");
  EXPECT_EQ(bar.shown_level_text(), "LVL 5");
  EXPECT_TRUE(errors().empty());
}

// Both components share the default order and the relabel is created first, so its start comes
// before the bar's. The bar must have its copy in place before any start runs, or `setexp_1` would
// have no labels to write.
TEST_F(LevelLabels, TheBarIsPlacedBeforeOtherStartsRelabelIt) {
  load_scene([this] {
    stage.build();
    engine::Object::create("LevelCounter")->add_component<EarlyRelabel>();
    Placed p = stage.add_bar("ExperienceBar", {0, 0, 5}, 0);
    p.bar->ishealth = true;
  });
  step();
  EXPECT_TRUE(errors().empty());
  const HealthBar& bar = *HealthBar::healthbar;
  EXPECT_EQ(label(bar, "LVL LEFT"), "LVL 1");
  EXPECT_EQ(bar.defaultHealth, 200.0f);
  // The copy now reads "LVL 1", so an empty template label proves that the relabel wrote to the
  // copy alone.
  EXPECT_EQ(
      stage.bar_template->object().find_child("LVL LEFT")->get_component<engine::Text>()->text, "")
      << "the template keeps its labels";
}

// Scene "main", with its bars.
class BarsInScene : public test_support::GameTest {
 public:
  // Restores English after each test, because a language left at Chinese would break later tests
  // that expect "LVL 1".
  void TearDown() override {
    GameTest::TearDown();
    engine::Device::set_system_language("English");
  }
  // Calls the scene's builder directly and plays one short frame, so the starts and a first update
  // are done before the checks.
  PublicObjectHolder& load() {
    load_scene(scenes::build_main_scene);
    frames(1, 0.02);
    return *PublicObjectHolder::publicObject;
  }
};

TEST_F(BarsInScene, TheExperienceBarShowsTheLevelCounter) {
  PublicObjectHolder& holder = load();
  ASSERT_TRUE(HealthBar::healthbar);
  HealthBar& bar = *HealthBar::healthbar;
  EXPECT_EQ(holder.HealthBar.get(), &bar.object());
  EXPECT_EQ(bar.HealthbarPrefab->object().parent()->name(), "HealthbarRoot");
  EXPECT_EQ(bar.HealthbarPrefab->object().parent()->parent()->name(), "Canvas");

  bar.setexp_1();
  // Adds to the counter without pending experience, which is enough to move the fill: 50 of 200 is
  // 0.25. The bar is not full, so no level-up follows.
  EnemyHealth::enemyhealth->GetDamage(50);
  frames(1, 0.02);
  EXPECT_FLOAT_EQ(bar.healthImage->fill_amount(), 0.25f);
  EXPECT_EQ(bar.healthInfoText->text, "50 / 200");
  EXPECT_EQ(bar.levelLeftText->text, "LVL 1");
  // Near the top of the screen, and drawn.
  const engine::Vec3 at = bar.HealthbarPrefab->object().position();
  EXPECT_NEAR(at.x, 540.0f, 0.5f);
  EXPECT_NEAR(at.y, 1920.0f - 180.0f, 0.5f);
  EXPECT_GT(bar.canvasGroup->alpha(), 0.0f);
}

// A device switched to Chinese during play: the next level-up writes into the label on screen.
TEST_F(BarsInScene, ALevelUpAfterALanguageChangeWritesTheShownLabel) {
  // Loading by name needs the scenes registered first, unlike `load`, which passes the builder
  // itself.
  scenes::register_all();
  engine->load_scene("main");
  frames(1, 0.02);
  HealthBar& bar = *HealthBar::healthbar;
  ASSERT_EQ(bar.shown_level_text(), "LVL 1");
  engine::Device::set_system_language("ChineseSimplified");
  EnemyHealth::enemyhealth->GetDamage(200);
  // The damage fills the bar, but the level comes from the committed total. Without this pending
  // 200 the total would stay at 0, below the minimum of level 2, and no level would be saved.
  Saveinfo::saveinfo->save_temp_exp(200);
  frames(1, 0.02);
  EXPECT_EQ(engine::SaveGame::load(SaveMark::player_level, 0), 2);
  EXPECT_EQ(bar.shown_level_text(), "等级2");
  EXPECT_TRUE(bar.HealthbarPrefab->object().find_child("LVL LEFT ch")->active_self());
  EXPECT_FALSE(bar.HealthbarPrefab->object().find_child("LVL LEFT")->active_self());
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// The static pointers for the ammunition bar and its counter stay empty while their object is
// inactive, so code must test them before use.
TEST_F(BarsInScene, TheAmmunitionBarWaitsHiddenWithItsCounter) {
  PublicObjectHolder& holder = load();
  ASSERT_TRUE(holder.bulletamount);
  EXPECT_FALSE(holder.bulletamount->active_self());
  EXPECT_FALSE(HealthBar::healthbar_bullet);
  EXPECT_FALSE(EnemyHealth::bulletamount);

  // Activation alone sets both pointers; no frame is played before they are checked.
  holder.bulletamount->set_active(true);
  ASSERT_TRUE(HealthBar::healthbar_bullet);
  ASSERT_TRUE(EnemyHealth::bulletamount);
  EXPECT_EQ(&HealthBar::healthbar_bullet->object(), holder.bulletamount.get());
  // Value and maximum are set by hand to start from a full bar. Using 50 of 200 leaves 150, hence
  // the fill of 0.75 below.
  EnemyHealth::bulletamount->Health = 200;
  HealthBar::healthbar_bullet->defaultHealth = 200.0f;
  frames(1, 0.02);
  EnemyHealth::bulletamount->use_bullet(50);
  frames(1, 0.02);
  EXPECT_FLOAT_EQ(HealthBar::healthbar_bullet->healthImage->fill_amount(), 0.75f);
  // Both bars share the root that the first one made.
  EXPECT_EQ(HealthBar::healthbar_bullet->healthbarRoot.get(),
            HealthBar::healthbar->healthbarRoot.get());
}

// Builds the bars beside a holder but without the level counter. The build must stop with one
// error that names what is needed, not leave the bars half connected in silence.
TEST_F(BarsInScene, TheBarsNeedTheLevelCounter) {
  load_scene([] {
    auto* holder = engine::Object::create("GameManager")->add_component<PublicObjectHolder>();
    scenes::build_bars(*holder);
  });
  // Asserted rather than expected, because `front()` on an empty list is undefined.
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors().front().find("the bars need the level counter on LevelCounter"),
            std::string::npos);
}

}  // namespace
