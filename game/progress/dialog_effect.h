// The popup dialogs' animations: the ability, buy-car and coin-offer dialogs fade their
// background in and slide their box up from below the screen, and on closing fade out, slide the
// box down off the screen and then hide. Opening the coin offer also writes what the video pays.
#pragma once

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"

class DialogEffect : public engine::Component {
  ENGINE_COMPONENT(DialogEffect)

 public:
  // Bound to the dialogs' buttons; nothing in code calls them.
  void OpenAblityDialog();
  void CloseDialog();
  void OpenBuyCarDialog();
  void Closebuycar_Dialog();
  // A save file that holds "iscanclehint" true skips the offer and asks for the coin video.
  void OpenCoinrewardDialog();
  void Closecoin_Dialog();

  // Each box rests at local (0, 0) inside its background, which it is a child of.
  engine::Ref<engine::Object> box;
  engine::Ref<engine::CanvasGroup> background;
  engine::Ref<engine::Object> buycar_box;
  engine::Ref<engine::CanvasGroup> buycar_background;
  engine::Ref<engine::Object> coinrewarded_box;
  engine::Ref<engine::CanvasGroup> coinrewarded_background;

 private:
  // What runs once a closing box has left the screen.
  using Completion = void (DialogEffect::*)();

  // By reference field, each read at its own step: one the scene left empty ends the operation
  // there, with the steps before it done.
  void open(const engine::Ref<engine::CanvasGroup>& back, const engine::Ref<engine::Object>& panel);
  void close(const engine::Ref<engine::CanvasGroup>& back, const engine::Ref<engine::Object>& panel,
             Completion done);
  void hide_dialog();
  void hide_buycar_dialog();
  void hide_coin_dialog();
};
