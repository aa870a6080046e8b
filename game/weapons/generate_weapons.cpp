/*
 * Turns a tap into a thrown copy of the current prop and, on a six-second timer, refreshes the
 * reward picture in slot 5. setweapons() either picks the template held in props or shows a gun
 * object, and update() throws nothing while a gun is shown. Guns come back in through
 * generatebullet(), so taps and gun hits share launch_position() and launch(). The saved level
 * selects a reward band, and a random number selects the weapon within it.
 */
#include "game/weapons/generate_weapons.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "game/progress/enemy_health.h"
#include "game/save/load_info.h"
#include "game/scene/public_object_holder.h"
#include "game/scene/tag.h"
#include "game/weapons/ability.h"
#include "game/weapons/gun_aim.h"
#include "game/weapons/slot_press.h"

engine::Ref<GenerateWeapons> GenerateWeapons::generateWeapons;

const engine::TypeInfo& GenerateWeapons::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<GenerateWeapons>("GenerateWeapons")
          .op("setweapons", &GenerateWeapons::setweapons)
          .op("set_newreward_weapons", &GenerateWeapons::set_newreward_weapons)
          .refs([](GenerateWeapons& g, engine::RefVisitor& v) {
            for (auto* r : {&g.props, &g.generate_point, &g.hammer, &g.crowbar, &g.vase, &g.melon,
                            &g.laptop, &g.barrel, &g.poison, &g.liquor, &g.woodenbarrel, &g.TV}) {
              v(*r);
            }
            v(g.publicObjectHolder);
          })
          .build();
  return info;
}

void GenerateWeapons::awake() {
  generateWeapons = this;
}

void GenerateWeapons::start() {
  publicObjectHolder = PublicObjectHolder::publicObject;
  // The first draw comes after 6 seconds, so until then slot 5 keeps its earlier picture. The
  // string has to match the name registered in static_type().
  invoke_repeating("set_newreward_weapons", 6.0, 6.0);
}

void GenerateWeapons::update() {
  // While a gun is shown the gun fires instead; the second guns of ability 1 are not asked.
  for (const auto* gun : publicObjectHolder->guns()) {
    if ((*gun)->active_in_hierarchy()) return;
  }
  if (!engine::Input::pointer_down()) return;
  // A tap on a button, such as a weapon slot, must not also throw a prop.
  if (engine::pointer_over_ui()) return;

  const engine::Vec3 position = launch_position();
  launch(*props, position);
  // Both copies start at the same point with the same push, but launch() draws a new angle for
  // each.
  if (Ability::ability->isab1_on) launch(*props, position);

  // Once per tap, however many copies flew.
  if (props->tag() == TAG::BARREL) EnemyHealth::bulletamount->use_bullet(1);
  if (props->tag() == TAG::POISON) EnemyHealth::bulletamount->use_bullet(1);
}

void GenerateWeapons::setweapons(const std::string& name) {
  PublicObjectHolder& h = *publicObjectHolder;
  // Prop names replace the template, while gun names show their object and leave props as it was,
  // so that prop is thrown again once no gun is shown. Nothing here hides a gun, and an unknown
  // name changes nothing.
  if (name == TAG::HAMMER) props = hammer;
  if (name == TAG::CROWBAR) props = crowbar;
  if (name == TAG::VASE) props = vase;
  if (name == TAG::MELON) props = melon;
  if (name == TAG::LAPTOP) props = laptop;
  if (name == TAG::LIQUOR) props = liquor;
  if (name == TAG::WOODENBARREL) props = woodenbarrel;
  if (name == TAG::TV) props = TV;
  if (name == TAG::M1A1) h.gunshoot_m1a1->set_active(true);
  if (name == TAG::GATLING) h.gunshoot_gatling->set_active(true);
  if (name == TAG::M79) h.gunshoot_m79->set_active(true);
  if (name == TAG::BARREL) props = barrel;
  if (name == TAG::REVOLVER) h.gunshoot_revolver->set_active(true);
  if (name == TAG::POISON) props = poison;
  if (name == TAG::GATLING_RED) h.gatling_red->set_active(true);
}

void GenerateWeapons::generatebullet(const engine::Ref<engine::Object>& bullet) {
  // One copy per call whatever ability 1 says; doubling belongs to update().
  launch(*bullet, launch_position());
}

void GenerateWeapons::set_newreward_weapons() {
  // Read afresh at each draw, so a level-up changes the band from the next draw on. The bands do
  // not overlap, so at most one offer is made per call.
  const std::int32_t level = LoadInfo::loadinfo->load_level();
  // Level 0 offers nothing: before the first level-up slot 5 keeps what the slot bar restored.
  if (level == 1 || level == 2) offer_reward(publicObjectHolder->sprite_m1a1);
  if (level == 3 || level == 4) newreward_level3to4();
  if (level >= 5 && level <= 7) newreward_level5to7();
  if (level >= 8 && level <= 11) newreward_level8to11();
  if (level >= 12 && level <= 14) newreward_level12to14();
  if (level >= 15 && level <= 20) newreward_level15to20();
}

void GenerateWeapons::newreward_level3to4() {
  offer_reward(publicObjectHolder->sprite_gatling);
}

void GenerateWeapons::newreward_level5to7() {
  const PublicObjectHolder& h = *publicObjectHolder;
  // The upper bound is exclusive, so n runs from 1 to 5: sprite_m79 and sprite_gatling each come
  // up 2 times in 5, sprite_m1a1 once in 5.
  const int n = engine::Random::shared().range_int(1, 6);
  if (n == 1 || n == 2) offer_reward(h.sprite_m79);
  if (n == 3) offer_reward(h.sprite_m1a1);
  if (n == 4 || n == 5) offer_reward(h.sprite_gatling);
}

void GenerateWeapons::newreward_level8to11() {
  const PublicObjectHolder& h = *publicObjectHolder;
  // n runs from 1 to 4, which gives each of the two weapons an even chance.
  const int n = engine::Random::shared().range_int(1, 5);
  if (n == 1 || n == 2) offer_reward(h.sprite_barrel);
  if (n == 3 || n == 4) offer_reward(h.sprite_revolver);
}

void GenerateWeapons::newreward_level12to14() {
  const PublicObjectHolder& h = *publicObjectHolder;
  const int n = engine::Random::shared().range_int(1, 5);
  if (n == 1 || n == 2) offer_reward(h.sprite_poison);
  if (n == 3 || n == 4) offer_reward(h.sprite_revolver);
}

void GenerateWeapons::newreward_level15to20() {
  const PublicObjectHolder& h = *publicObjectHolder;
  const int n = engine::Random::shared().range_int(1, 5);
  if (n == 1 || n == 2) offer_reward(h.sprite_poison);
  if (n == 3 || n == 4) offer_reward(h.sprite_gatling_red);
}

void GenerateWeapons::offer_reward(const engine::Ref<engine::Sprite>& weapon) {
  // SlotPress::set_reward_weapons() reads the weapon from this picture's sprite name, so the
  // picture decides what is handed over. After a hand-over has blanked the slot, the next draw
  // fills it again.
  SlotPress::slotPress5->slots_weapons_image5->set_sprite(weapon.get());
}

engine::Vec3 GenerateWeapons::launch_position() const {
  const engine::Vec2 pointer = engine::Input::pointer_position();
  const GunAim& aim = *GunAim::gunAim;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) throw engine::MissingReference("no main camera");
  // With offsets of 200 and 500, a touch at (700, 900) becomes the screen point (500, 400), taken
  // 2 units in front of the camera.
  return camera->screen_to_world_point(
      {pointer.x - aim.aim_to_left, pointer.y - aim.aim_to_bottom, kLaunchDepth});
}

void GenerateWeapons::launch(const engine::Object& tmpl, const engine::Vec3& position) {
  // A whole angle from 0 to 359 degrees about the z axis, which varies how the copy is turned.
  const int r = engine::Random::shared().range_int(0, 360);
  engine::Object* copy =
      engine::instantiate(tmpl, position, engine::euler(0.0f, 0.0f, static_cast<float>(r)));
  engine::Rigidbody* body = copy->get_component<engine::Rigidbody>();
  if (!body) throw engine::MissingReference(tmpl.name() + " has no rigid body to push");
  // The direction comes from generate_point, not from the copy, so the random angle does not
  // change where the push points.
  body->add_force(kThrowForce * generate_point->forward());
}
