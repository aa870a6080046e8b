// The weapon thrower: a tap outside the interface throws a copy of the equipped prop with one
// fixed push; it also launches the guns' bullet objects and equips weapons by name.
#pragma once

#include <string>

#include "engine/core/engine.h"

#include "game/scene/public_object_holder.h"

class GenerateWeapons : public engine::Component {
  ENGINE_COMPONENT(GenerateWeapons)

  static engine::Ref<GenerateWeapons> generateWeapons;
  // The push every launch gets, in the physics engine's plain force mode.
  static constexpr float kThrowForce = 2650.0f;
  // World units in front of the camera at which copies start.
  static constexpr float kLaunchDepth = 2.0f;

  void awake() override;
  void start() override;
  void update() override;

  void setweapons(const std::string& name);
  void generatebullet(const engine::Ref<engine::Object>& bullet);
  // The reward weapon draw, run every 6 seconds.
  void set_newreward_weapons();

  engine::Ref<engine::Object> props;
  engine::Ref<engine::Object> generate_point;
  engine::Ref<PublicObjectHolder> publicObjectHolder;
  engine::Ref<engine::Object> hammer, crowbar, vase, melon, laptop, barrel, poison, liquor,
      woodenbarrel, TV;

 private:
  // The shifted touch point at the launch depth, in world space.
  engine::Vec3 launch_position() const;
  void launch(const engine::Object& tmpl, const engine::Vec3& position);

  // The reward draw's band picks, one per band of saved levels.
  void newreward_level3to4();
  void newreward_level5to7();
  void newreward_level8to11();
  void newreward_level12to14();
  void newreward_level15to20();
  // The offer is slot 5's picture and nothing else; it is not saved.
  void offer_reward(const engine::Ref<engine::Sprite>& weapon);
};
