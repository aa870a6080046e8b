/*
 * Checks single UI elements on the shared scene: the limits on fill and alpha values, sprite
 * references, the font size chosen by best fit, and text typed into a field. Values are set
 * directly and read back without playing a frame, so each result must be current as soon as it is
 * asked for.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Object;
using engine::Vec2;
using ui_test::UiScene;

TEST_F(UiScene, FillAmountsAndGroupAlphasClampToTheUnitRange) {
  struct Case {
    float set, stored;
  };
  // NaN compares false with everything, so a clamp made of plain comparisons could let it through;
  // it has to be stored as 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Case& c : {Case{-0.5f, 0.0f}, Case{0.0f, 0.0f}, Case{0.37f, 0.37f}, Case{1.0f, 1.0f},
                        Case{1.7f, 1.0f}, Case{nan, 0.0f}}) {
    image->set_fill_amount(c.set);
    group->set_alpha(c.set);
    EXPECT_EQ(image->fill_amount(), c.stored) << c.set;
    EXPECT_EQ(group->alpha(), c.stored) << c.set;
  }
}

TEST_F(UiScene, ImagesHoldRegisteredSpritesByRef) {
  engine::Sprite* hammer = engine::Sprite::add("HAMMER");
  image->set_sprite(hammer);
  EXPECT_EQ(image->sprite()->name(), "HAMMER");
  image->set_sprite(nullptr);
  // Clearing the sprite is allowed; the exception comes when the name is read through the empty
  // reference.
  EXPECT_THROW((void)image->sprite()->name(), engine::MissingReference);
}

TEST_F(UiScene, BestFitPicksTheLargestSizeThatFitsWithinItsBounds) {
  Object* info = element("Info", panel, {0, 0}, {0, 0});
  auto* text = info->add_component<engine::Text>();
  text->font_size = 14;
  struct Case {
    const char* text;
    Vec2 box;
    int min, max, size;
  };
  // Digits, spaces and the slash count as half an em. The 11 characters of "1500 / 2000" take 5.5
  // ems, and 100 / 5.5 rounds down to 18; a minimum of 30 wins over that even though the text then
  // overflows. The last box would allow 900, so the maximum of 500 applies.
  for (const Case& c : {
           Case{"", {100, 50}, 1, 500, 50},             // an empty text fills the height
           Case{"1500", {100, 50}, 1, 500, 50},         // 2 ems wide: the height decides
           Case{"1500 / 2000", {100, 50}, 1, 500, 18},  // 5.5 ems: the width decides
           Case{"等级20", {100, 50}, 1, 500, 33},       // wide characters are a full em
           Case{"1500 / 2000", {100, 50}, 30, 500, 30},
           Case{"1", {1000, 900}, 1, 500, 500},
       }) {
    info->get_component<engine::RectTransform>()->set_size(c.box);
    text->text = c.text;
    text->best_fit_min_size = c.min;
    text->best_fit_max_size = c.max;
    text->best_fit = true;
    EXPECT_EQ(text->displayed_font_size(), c.size) << c.text;
    text->best_fit = false;
    // Best fit leaves font_size itself unchanged, so turning it off brings back 14.
    EXPECT_EQ(text->displayed_font_size(), 14);
  }
}

TEST_F(UiScene, TypingSetsTheTextTheFieldDisplays) {
  Object* field_object = element("GiftCode", panel, {0, 0}, {300, 60});
  auto* field = field_object->add_component<engine::InputField>();
  auto* label = element("Label", field_object, {0, 0}, {300, 60})->add_component<engine::Text>();
  field->text_component = label;

  ui().type("GiftCode", "ABC 123");
  EXPECT_EQ(field->text(), "ABC 123");
  EXPECT_EQ(label->text, "ABC 123");

  // The group's flag also blocks the fields inside it: typing leaves the old text in place and
  // logs a warning.
  group->interactable = false;
  ui().type("GiftCode", "ignored");
  EXPECT_EQ(field->text(), "ABC 123");
  EXPECT_EQ(warnings(),
            std::vector<std::string>{"type \"GiftCode\": the input field is not interactable"});
}

}  // namespace
