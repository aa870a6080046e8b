// The experience label counter of scene "main": the label's number plus the amount, written back
// in the float's shortest form; a label that holds no number stays as it is.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "game/progress/set_experience.h"
#include "tests/support/main_scene.h"

namespace {

using ExperienceLabel = test_support::MainSceneTest;

TEST_F(ExperienceLabel, AddsToTheNumberItsLabelShows) {
  ASSERT_TRUE(Set_Experience::set_Experience);
  engine::Text& label = *Set_Experience::set_Experience->experience_text;
  EXPECT_EQ(label.object().name(), "Experience");
  EXPECT_EQ(label.text, "0") << "nothing in the game adds to it";

  struct Case {
    const char* before;
    float amount;
    std::optional<std::string> after;  // none: the text is no number
  };
  const Case cases[] = {
      {"0", 2.5f, "2.5"},          {"2.5", 0.25f, "2.75"},   {" 42 ", 0.5f, "42.5"},
      {"1e3", 1.0f, "1001"},       {"7", -7.5f, "-0.5"},     {"-3", 3.0f, "0"},
      {"abc", 1.0f, std::nullopt}, {"", 1.0f, std::nullopt}, {"1,5", 1.0f, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.before + "\"");
    label.text = c.before;
    if (c.after) {
      Set_Experience::set_Experience->set_experience(c.amount);
      EXPECT_EQ(label.text, *c.after);
    } else {
      EXPECT_ANY_THROW(Set_Experience::set_Experience->set_experience(c.amount));
      EXPECT_EQ(label.text, c.before);
    }
  }
}

}  // namespace
