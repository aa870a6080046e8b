// A small scene with the game's shared components: holder, save reader and writer, coin counter
// with its label, level counter, abilities and a main camera. What scoring and counting need.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/progress/enemy_health.h"
#include "game/progress/set_doller.h"
#include "game/save/load_info.h"
#include "game/save/saveinfo.h"
#include "game/scene/public_object_holder.h"
#include "game/weapons/ability.h"

namespace test_support {

struct GameScene {
  PublicObjectHolder* holder = nullptr;
  engine::Text* coins = nullptr;
  EnemyHealth* level = nullptr;
  engine::Camera* camera = nullptr;

  // Call inside a scene builder.
  void build() {
    engine::Object* cam = engine::Object::create("Main Camera");
    cam->set_tag(engine::kMainCameraTag);
    cam->set_position({0, 2, -8});
    camera = cam->add_component<engine::Camera>();

    engine::Object* manager = engine::Object::create("GameManager");
    holder = manager->add_component<PublicObjectHolder>();
    manager->add_component<Saveinfo>();
    manager->add_component<LoadInfo>();
    manager->add_component<Ability>();
    level = manager->add_component<EnemyHealth>();
    level->isexp = true;

    engine::Object* label = engine::Object::create("Coins");
    coins = label->add_component<engine::Text>();
    coins->text = "0";
    holder->doller = coins;
    label->add_component<Set_Doller>()->doller_text = coins;
  }
};

}  // namespace test_support
