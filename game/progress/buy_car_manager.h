// The car shop: buys cars 2 to 4 with coins, swaps a bought car's picture into the current-car
// image, and shows the chosen car with its damage bonus. The picture arrangement and the choice
// are restored from the save file before the first frame.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"

#include "game/scene/public_object_holder.h"

class BuyCarManager : public engine::Component {
  ENGINE_COMPONENT(BuyCarManager)

  void start() override;

  // Bound to the shop's buttons with the car number (2, 3 or 4); other numbers do nothing.
  void buy_car(std::int32_t car);
  void switch_car(std::int32_t car);
  // Shows the car whose picture is current and saves its index and bonus.
  void set_car();
  // Shows the saved car and sets its bonus, hiding nothing.
  void show_car();

  engine::Ref<PublicObjectHolder> publicObject;
};
