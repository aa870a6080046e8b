// Each dialog is a full-screen background that dims the game and catches the taps meant for it,
// with its box as a child at the background's centre: the animator slides the box from local
// (0, 0) and hides the background, so a dialog is closed exactly while its background is hidden.
#include "scenes/main/dialogs.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progress/dialog_effect.h"
#include "game/scene/public_object_holder.h"
#include "scenes/widgets.h"
#include "sdk_bridge/example_ad.h"

namespace scenes {

namespace {

// Canvas pixels on the 1080 x 1920 reference screen.
constexpr engine::Vec2 kScreenCentre{540.0f, 960.0f};
constexpr engine::Vec2 kScreenSize{1080.0f, 1920.0f};
constexpr engine::Vec2 kBoxSize{820.0f, 600.0f};
constexpr engine::Vec2 kBoxButtonSize{300.0f, 100.0f};
constexpr float kTitleY = 220.0f;  // from the box's centre
constexpr float kButtonsY = -200.0f;
// The openers sit in a row under the top bar, clear of the ability controls on the right, the SDK
// column on the left and the middle of the screen where taps throw.
constexpr float kOpenersY = 1730.0f;
constexpr engine::Vec2 kOpenerSize{220.0f, 70.0f};

using widgets::element;

void caption(engine::Object* parent, engine::Vec2 at, engine::Vec2 size, const std::string& text,
             int font_size) {
  auto* t = element(parent->name() + "Label", parent, at, size)->add_component<engine::Text>();
  t->text = text;
  t->font_size = font_size;
  t->raycast_target = false;  // the tap belongs to what is under the words
}

engine::Button* button(const std::string& name, engine::Object* parent, engine::Vec2 at,
                       engine::Vec2 size, const std::string& text) {
  engine::Object* o = element(name, parent, at, size);
  o->add_component<engine::Image>();  // what a tap lands on
  caption(o, {0.0f, 0.0f}, size, text, 36);
  return o->add_component<engine::Button>();
}

struct Dialog {
  engine::CanvasGroup* background;
  engine::Object* box;
};

Dialog dialog(const std::string& name, engine::Object& canvas, const std::string& title) {
  engine::Object* back = element(name, &canvas, kScreenCentre, kScreenSize);
  back->add_component<engine::Image>();  // over the whole screen: no tap reaches the game
  auto* group = back->add_component<engine::CanvasGroup>();
  engine::Object* box = element(name + "Box", back, {0.0f, 0.0f}, kBoxSize);
  box->add_component<engine::Image>();
  caption(box, {0.0f, kTitleY}, {kBoxSize.x, 100.0f}, title, 48);
  back->set_active(false);
  return {group, box};
}

}  // namespace

engine::Object& build_dialogs(PublicObjectHolder& h) {
  engine::Object& canvas = widgets::interface_canvas();

  // On an object of its own: each close hides the animator's object, which must hide no dialog.
  auto* effect = engine::Object::create("DialogEffect")->add_component<DialogEffect>();

  // Before the dialogs, which are drawn over them while open.
  engine::Object* openers = element("DialogOpeners", &canvas, {540.0f, kOpenersY}, {0.0f, 0.0f});
  button("OpenBuyCarDialog", openers, {-120.0f, 0.0f}, kOpenerSize, "Cars")
      ->on_click.add_listener(*effect, "OpenBuyCarDialog");
  button("OpenCoinDialog", openers, {120.0f, 0.0f}, kOpenerSize, "Free coins")
      ->on_click.add_listener(*effect, "OpenCoinrewardDialog");

  const Dialog ability = dialog("AbilityDialog", canvas, "Abilities");
  effect->background = ability.background;
  effect->box = ability.box;
  button("CloseAbilityDialog", ability.box, {0.0f, kButtonsY}, kBoxButtonSize, "Close")
      ->on_click.add_listener(*effect, "CloseDialog");
  // The ability manager's button opens it (usable from level 6); the abilities are bought in it.
  h.ablity_manager->get_component<engine::Button>()->on_click.add_listener(*effect,
                                                                           "OpenAblityDialog");
  const float buy_x[] = {-180.0f, 180.0f};
  int i = 0;
  for (auto* buy : {&h.buy_ablitybt1, &h.buy_ablitybt2}) {
    engine::Object& o = (*buy)->object();
    o.set_parent(ability.box, false);
    o.get_component<engine::RectTransform>()->set_anchored_position({buy_x[i++], 0.0f});
  }

  const Dialog buycar = dialog("BuyCarDialog", canvas, "Cars");
  effect->buycar_background = buycar.background;
  effect->buycar_box = buycar.box;
  button("CloseBuyCarDialog", buycar.box, {0.0f, kButtonsY}, kBoxButtonSize, "Close")
      ->on_click.add_listener(*effect, "Closebuycar_Dialog");

  const Dialog coin = dialog("CoinDialog", canvas, "Free coins");
  effect->coinrewarded_background = coin.background;
  effect->coinrewarded_box = coin.box;
  // The offer is the coin dialog's own text: it shows only while the dialog does.
  engine::Object& offer = h.reward_text->object();
  offer.set_parent(coin.box, false);
  auto* offer_rect = offer.get_component<engine::RectTransform>();
  if (!offer_rect) offer_rect = offer.add_component<engine::RectTransform>();
  offer_rect->set_anchored_position({0.0f, 40.0f});
  offer_rect->set_size({kBoxSize.x - 40.0f, 120.0f});
  offer.set_active(true);
  engine::Button* watch =
      button("WatchCoinVideo", coin.box, {-170.0f, kButtonsY}, kBoxButtonSize, "Watch");
  watch->on_click.add_listener([] { ExampleAd::examplead->ShowReward_ForCoin(); });
  // The video plays over the game; the player comes back to it, not to the offer.
  watch->on_click.add_listener(*effect, "Closecoin_Dialog");
  button("CloseCoinDialog", coin.box, {170.0f, kButtonsY}, kBoxButtonSize, "Close")
      ->on_click.add_listener(*effect, "Closecoin_Dialog");
  return *buycar.box;
}

}  // namespace scenes
