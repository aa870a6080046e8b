// The camera with its gun rig, the ground and the four target cars.
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/gun_aim.h"
#include "scenes/main/main_scene.h"

namespace scenes {

namespace {

// The offset is local to the rig, so a gun follows the rig's turns and the camera's pose. Each gun
// starts inactive.
engine::Object* hidden_gun(const char* name, engine::Object* rig) {
  engine::Object* gun = engine::Object::create(name, rig);
  gun->set_local_position({0.4f, -0.4f, 1.0f});
  gun->set_active(false);
  return gun;
}

}  // namespace

// The camera comes first, since the rig hangs under it and build_prop_templates later projects the
// launch point through Camera::main().
void build_world(PublicObjectHolder& h) {
  engine::Object* camera = engine::Object::create("Main Camera");
  camera->set_tag(engine::kMainCameraTag);
  camera->set_position(layout::kCameraPosition);
  camera->look_at(layout::kCameraLooksAt);
  camera->add_component<engine::Camera>();

  // The rig under the camera turns the guns; its aim offsets shift every launch.
  engine::Object* rig = engine::Object::create("GunRig", camera);
  rig->add_component<GunAim>();
  h.gunshoot_m1a1 = hidden_gun("gunshoot_m1a1", rig);
  h.gunshoot_m1a12 = hidden_gun("gunshoot_m1a12", rig);
  h.gunshoot_gatling = hidden_gun("gunshoot_gatling", rig);
  h.gunshoot_gatling2 = hidden_gun("gunshoot_gatling2", rig);
  h.gunshoot_m79 = hidden_gun("gunshoot_m79", rig);
  h.gunshoot_m792 = hidden_gun("gunshoot_m792", rig);
  h.gunshoot_revolver = hidden_gun("gunshoot_revolver", rig);
  h.gunshoot_revolver2 = hidden_gun("gunshoot_revolver2", rig);
  h.gatling_red = hidden_gun("gatling_red", rig);
  h.gatling_red2 = hidden_gun("gatling_red2", rig);

  engine::Object* ground = engine::Object::create("Ground");
  // The box is 1 high and centred at -0.5, so its top face lies at y = 0. The cars, 1.8 high and
  // centred at 0.9, stand exactly on it.
  ground->set_position({0.0f, -0.5f, 0.0f});
  ground->add_component<engine::BoxCollider>()->set_size({200.0f, 1.0f, 200.0f});

  engine::Object* cars[4] = {};
  for (int i = 0; i < 4; ++i) {
    cars[i] = engine::Object::create("car" + std::to_string(i + 1));
    cars[i]->set_tag(TAG::CARS);
    // All four cars share one position, so no more than one should be active at a time.
    cars[i]->set_position(layout::kCarPosition);
    cars[i]->add_component<engine::BoxCollider>()->set_size(layout::kCarSize);
    // Only car1 starts active; build_car_shop later hides it too and leaves the choice to
    // show_car.
    cars[i]->set_active(i == 0);
  }
  h.car1 = cars[0];
  h.car2 = cars[1];
  h.car3 = cars[2];
  h.car4 = cars[3];
}

}  // namespace scenes
