// Makes the buttons of weapon slots 2 to 5 usable or unusable: locked when the scene starts with
// a gun shown, freed again once an exhausted reward weapon has handed the main slot back.
#pragma once

#include "engine/core/engine.h"
#include "game/scene/public_object_holder.h"

class UImanager : public engine::Component {
  ENGINE_COMPONENT(UImanager)

  static engine::Ref<UImanager> uImanager;

  void awake() override;
  void start() override;

  void set_slot_lock();
  // Run by the ammunition counter once an exhausted reward weapon has handed the main slot back.
  void set_slot_interactable();

  engine::Ref<PublicObjectHolder> publicObject;
};
