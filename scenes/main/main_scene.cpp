// Scene "main": the order of creation is the order of awake, and every field is set before it.
#include "scenes/main/main_scene.h"

#include "engine/render/sprite.h"
#include "game/progress/enemy_health.h"
#include "game/save/load_info.h"
#include "game/save/saveinfo.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "scenes/main/abilities.h"
#include "scenes/main/bars.h"
#include "scenes/main/breakables.h"
#include "scenes/main/decor.h"
#include "scenes/main/dialogs.h"
#include "scenes/main/guns.h"
#include "scenes/main/sdk_objects.h"
#include "scenes/main/shop.h"
#include "scenes/main/slot_bar.h"
#include "sdk_bridge/example_ad.h"
#include "sdk_bridge/zib_receive.h"

namespace scenes {

namespace {

// Weapon pictures are named after their tags, the empty slot "ALPHA", the cars "CAR1" to "CAR4".
void register_sprites(PublicObjectHolder& h) {
  using engine::Sprite;
  h.sprite_hammer = Sprite::add(TAG::HAMMER);
  h.sprite_crowbar = Sprite::add(TAG::CROWBAR);
  h.sprite_aplha = Sprite::add(TAG::ALPHA);
  h.sprite_m1a1 = Sprite::add(TAG::M1A1);
  h.sprite_vase = Sprite::add(TAG::VASE);
  h.sprite_gatling = Sprite::add(TAG::GATLING);
  h.sprite_m79 = Sprite::add(TAG::M79);
  h.sprite_melon = Sprite::add(TAG::MELON);
  h.sprite_laptop = Sprite::add(TAG::LAPTOP);
  h.sprite_barrel = Sprite::add(TAG::BARREL);
  h.sprite_revolver = Sprite::add(TAG::REVOLVER);
  h.sprite_liquor = Sprite::add(TAG::LIQUOR);
  h.sprite_poison = Sprite::add(TAG::POISON);
  h.sprite_woodenbarral = Sprite::add(TAG::WOODENBARREL);
  h.sprite_TV = Sprite::add(TAG::TV);
  h.sprite_gatling_red = Sprite::add(TAG::GATLING_RED);
  h.sprite_car1 = Sprite::add(TAG::CAR1);
  h.sprite_car2 = Sprite::add(TAG::CAR2);
  h.sprite_car3 = Sprite::add(TAG::CAR3);
  h.sprite_car4 = Sprite::add(TAG::CAR4);
  h.ablity_lock = Sprite::add("ABLITY_LOCK");
  h.ablity_tool = Sprite::add("ABLITY_TOOL");
}

}  // namespace

void build_main_scene() {
  // The publisher's SDK answers to this object by name.
  engine::Object::create("ZibReceive")->add_component<ZibReceive>();

  engine::Object* manager = engine::Object::create("GameManager");
  auto* holder = manager->add_component<PublicObjectHolder>();
  manager->add_component<Saveinfo>();
  manager->add_component<LoadInfo>();
  register_sprites(*holder);

  build_world(*holder);
  build_interface(*holder);
  build_slot_bar(*holder);
  build_sdk_objects(*holder);

  engine::Object* level = engine::Object::create("LevelCounter");
  level->add_component<EnemyHealth>()->isexp = true;
  build_abilities(*holder);
  build_bars(*holder);

  build_prop_templates(*holder);
  add_breakables(*holder);
  build_guns(*holder);
  // The advertising listener answers the game's three requests.
  engine::Object::create("ExampleAd")->add_component<ExampleAd>();
  // Late, so an open dialog is drawn over the rest of the interface and takes its taps; the car
  // shop is the buy-car dialog's content.
  build_car_shop(*holder, build_dialogs(*holder));
  // Last, so the intro's panel is drawn over everything.
  build_decor(*holder);
}

}  // namespace scenes
