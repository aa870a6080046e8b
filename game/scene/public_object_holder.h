// The scene's shared references and tuning values: pictures, gun and car objects, buttons,
// the coin label, the car damage bonus and the level table. Other components reach them only
// through the published holder.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class PublicObjectHolder : public engine::Component {
  ENGINE_COMPONENT(PublicObjectHolder)

  using ObjectRef = engine::Ref<engine::Object>;
  using ImageRef = engine::Ref<engine::Image>;
  using SpriteRef = engine::Ref<engine::Sprite>;
  using ButtonRef = engine::Ref<engine::Button>;
  using LabelRef = engine::Ref<engine::Text>;

  static engine::Ref<PublicObjectHolder> publicObject;

  void awake() override;

  ObjectRef hint, PlayBt, Top_Bar, Generate, HealthBar, ablity_manager, buy_car_manager;
  float extradamage = 0.0f;
  ObjectRef car1, car2, car3, car4;
  std::vector<ObjectRef> fireHitEffects;
  ObjectRef bulletamount;
  ObjectRef gunshoot_m1a1, gunshoot_m1a12, gunshoot_gatling, gunshoot_gatling2, gunshoot_m79,
      gunshoot_m792, gunshoot_revolver, gunshoot_revolver2, gatling_red, gatling_red2;
  ImageRef img_currentcar, img_slotcar2, img_slotcar3, img_slotcar4;
  SpriteRef sprite_hammer, sprite_crowbar, sprite_aplha, sprite_m1a1, sprite_vase, sprite_gatling,
      sprite_m79, sprite_melon, sprite_laptop, sprite_barrel, sprite_revolver, sprite_liquor,
      sprite_poison, sprite_woodenbarral, sprite_TV, sprite_gatling_red;
  SpriteRef sprite_car1, sprite_car2, sprite_car3, sprite_car4;
  SpriteRef ablity_lock, ablity_tool;
  ObjectRef ablity_l, ablity_2;
  ButtonRef login_bt, main_bt;
  ButtonRef slot_bt2, slot_bt3, slot_bt4, slot_bt5;
  ButtonRef buy_ablitybt1, buy_ablitybt2;
  ButtonRef buy_car2, buy_car3, buy_car4;
  ButtonRef switch_car2, switch_car3, switch_car4;

  // The level table: the experience span of each level, then the total at which it begins.
  std::int32_t level1exp = 200, level2exp = 300, level3exp = 500, level4exp = 800, level5exp = 1200,
               level6exp = 1500, level7exp = 2000, level8exp = 2400, level9exp = 3000,
               level10exp = 4500, level11exp = 6000, level12exp = 8500, level13exp = 13500,
               level14exp = 18000, level15exp = 23000, level16exp = 27000, level17exp = 33000,
               level18exp = 36000, level19exp = 40000, level20exp = 45000;
  std::int32_t level_2minimumexp = 200, level_3minimumexp = 500, level_4minimumexp = 1000,
               level_5minimumexp = 1800, level_6minimumexp = 3000, level_7minimumexp = 4500,
               level_8minimumexp = 6500, level_9minimumexp = 8900, level_10minimumexp = 11900,
               level_11minimumexp = 16400, level_12minimumexp = 22400, level_13minimumexp = 30900,
               level_14minimumexp = 44400, level_15minimumexp = 62400, level_16minimumexp = 85400,
               level_17minimumexp = 112400, level_18minimumexp = 145400,
               level_19minimumexp = 181400, level_20minimumexp = 221400;

  LabelRef doller;
  LabelRef reward_text;

  // The five gun objects, and the second guns that ability 1 shows, each in the order the game
  // tests them: M1A1, gatling, M79, revolver, red gatling.
  std::array<ObjectRef*, 5> guns() {
    return {&gunshoot_m1a1, &gunshoot_gatling, &gunshoot_m79, &gunshoot_revolver, &gatling_red};
  }
  std::array<ObjectRef*, 5> second_guns() {
    return {&gunshoot_m1a12, &gunshoot_gatling2, &gunshoot_m792, &gunshoot_revolver2,
            &gatling_red2};
  }

  // The span of level n (1 to 20) and the total at which level n (2 to 20) begins; the level
  // counter walks the table by number.
  std::int32_t level_span(int n) const;
  std::int32_t level_minimum(int n) const;
};
