// The slot bar along the bottom of the screen, and the play button just above it.
#include "scenes/main/slot_bar.h"

#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/save/load_info.h"
#include "game/scene/public_object_holder.h"
#include "game/weapons/slot_press.h"
#include "game/weapons/ui_manager.h"
#include "scenes/widgets.h"

namespace scenes {

namespace {

constexpr engine::Vec2 kBarCentre{540.0f, 130.0f};
constexpr float kSlotSize = 170.0f;
constexpr float kSlotPitch = 200.0f;

struct SlotButton {
  engine::Button* button;
  engine::Image* image;
  SlotPress* press;
};

SlotButton slot_button(const char* name, engine::Object* bar, float x, engine::Sprite* picture) {
  engine::Object* o = widgets::element(name, bar, {x, 0.0f}, {kSlotSize, kSlotSize});
  auto* image = o->add_component<engine::Image>();
  image->set_sprite(picture);
  auto* button = o->add_component<engine::Button>();
  return {button, image, o->add_component<SlotPress>()};
}

}  // namespace

void build_slot_bar(PublicObjectHolder& h) {
  engine::Object* canvas = &widgets::interface_canvas();

  engine::Object* bar = engine::Object::create("SlotBar", canvas);
  bar->add_component<engine::RectTransform>()->set_anchored_position(kBarCentre);
  bar->add_component<UImanager>();

  // What a fresh game shows before the saved level restores the slots: only the hammer in hand,
  // the spare slots empty until level-ups open them, and the M1A1 on offer.
  const SlotButton main = slot_button("main_bt", bar, -2 * kSlotPitch, h.sprite_hammer.get());
  const SlotButton s2 = slot_button("slot_bt2", bar, -kSlotPitch, h.sprite_aplha.get());
  const SlotButton s3 = slot_button("slot_bt3", bar, 0.0f, h.sprite_aplha.get());
  const SlotButton s4 = slot_button("slot_bt4", bar, kSlotPitch, h.sprite_aplha.get());
  const SlotButton s5 = slot_button("slot_bt5", bar, 2 * kSlotPitch, h.sprite_m1a1.get());
  h.main_bt = main.button;
  h.slot_bt2 = s2.button;
  h.slot_bt3 = s3.button;
  h.slot_bt4 = s4.button;
  h.slot_bt5 = s5.button;

  main.press->mainslot = true;
  s2.press->slot2 = true;
  s3.press->slot3 = true;
  s4.press->slot4 = true;
  s5.press->slot5 = true;
  for (const SlotButton* s : {&main, &s2, &s3, &s4, &s5}) {
    // Every slot sees the whole bar, so any of them can move a weapon between slots.
    s->press->mains_slots_weapons_image = main.image;
    s->press->slots_weapons_image2 = s2.image;
    s->press->slots_weapons_image3 = s3.image;
    s->press->slots_weapons_image4 = s4.image;
    s->press->slots_weapons_image5 = s5.image;
  }
  // The main slot's weapon is simply in hand: its button has nothing to do.
  for (const SlotButton* s : {&s2, &s3, &s4, &s5}) {
    s->button->on_click.add_listener(*s->press, "switch_weapons");
  }

  engine::Object* play = engine::Object::create("PlayBt", canvas);
  auto* rect = play->add_component<engine::RectTransform>();
  // Just above the bar, clear of the screen's middle where the throwing taps land.
  rect->set_anchored_position({540.0f, 340.0f});
  rect->set_size({360.0f, 110.0f});
  play->add_component<engine::Image>();
  auto* play_button = play->add_component<engine::Button>();
  play_button->on_click.add_listener(*main.press, "startplay_setmain_weapons");
  // Then the ammunition of a reward weapon still in hand, and the bought ability buttons.
  engine::Object* manager = engine::find("GameManager");
  LoadInfo* reader = manager ? manager->get_component<LoadInfo>() : nullptr;
  if (!reader) throw engine::MissingReference("the play button needs the save reader");
  play_button->on_click.add_listener(*reader, "start_game_show_bullet");
  // Play begins once, so the control goes away when pressed.
  const engine::Ref<engine::Object> shown = play;
  play_button->on_click.add_listener([shown] { shown->set_active(false); });
  h.PlayBt = play;
}

}  // namespace scenes
