// A small scene with the game's shared components: holder, save reader and writer, coin counter
// with its label, level counter with its experience bar, abilities and a main camera. What
// scoring and counting need.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/enemy_health.h"
#include "game/progress/set_doller.h"
#include "game/save/load_info.h"
#include "game/save/saveinfo.h"
#include "game/scene/public_object_holder.h"
#include "game/weapons/ability.h"
#include "scenes/main/bars.h"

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

    engine::Object::create("Canvas")->add_component<engine::Canvas>();
    engine::Object* manager = engine::Object::create("GameManager");
    holder = manager->add_component<PublicObjectHolder>();
    manager->add_component<Saveinfo>();
    manager->add_component<LoadInfo>();
    auto* ability = manager->add_component<Ability>();
    ability->ablity_cover1 = engine::Object::create("Cover1")->add_component<engine::Image>();
    ability->ablity_cover2 = engine::Object::create("Cover2")->add_component<engine::Image>();
    level = engine::Object::create("LevelCounter")->add_component<EnemyHealth>();
    level->isexp = true;
    scenes::build_bars(*holder);

    engine::Object* label = engine::Object::create("Coins");
    coins = label->add_component<engine::Text>();
    coins->text = "0";
    holder->doller = coins;
    label->add_component<Set_Doller>()->doller_text = coins;
  }
};

}  // namespace test_support
