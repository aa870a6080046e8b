// Built after the interface, so the intro's panel is the canvas's last child, drawn over it.
#include "scenes/main/decor.h"

#include <stdexcept>

#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/intro.h"
#include "game/scene/self_rotate.h"
#include "game/scene/ttt.h"
#include "scenes/main/main_scene.h"
#include "scenes/widgets.h"

namespace scenes {

namespace {

constexpr float kIntroLength = 6.0f;  // seconds
constexpr float kSignSpeed = 45.0f;   // degrees per second

void build_intro() {
  engine::Object* music = engine::Object::create("Music");
  music->add_component<engine::AudioSource>();

  // On the interface's canvas, as its last child, so it is drawn over the rest.
  engine::Object* canvas = &widgets::interface_canvas();

  engine::Object* panel = engine::Object::create("video_panel", canvas);
  auto* rect = panel->add_component<engine::RectTransform>();
  rect->set_anchored_position({540.0f, 960.0f});
  rect->set_size({1080.0f, 1920.0f});
  // The video plays over the game without holding it up: a tap goes through to the play below.
  panel->add_component<engine::Image>()->raycast_target = false;

  // The intro sits on the player's object inside the panel, so hiding the panel ends it.
  engine::Object* video = engine::Object::create("IntroVideo", panel);
  video->add_component<engine::VideoPlayer>()->length = kIntroLength;
  auto* intro = video->add_component<Intro>();
  intro->myaudio = music->get_component<engine::AudioSource>();
  intro->video_panel = panel;
}

void build_sign() {
  // Above and behind the cars, tilted towards the camera, out of every throw's way.
  engine::Object* sign = engine::Object::create("ScrapyardSign");
  sign->set_position(layout::kCarPosition + engine::Vec3(0.0f, 4.0f, 6.0f));
  sign->set_euler_angles({-10.0f, 0.0f, 0.0f});
  sign->add_component<engine::Renderer>();
  sign->add_component<SelfRotate>()->speed = kSignSpeed;
}

}  // namespace

void build_decor(PublicObjectHolder& /*holder*/) {
  build_intro();
  build_sign();
  // Its settings keep their defaults: the cipher text decrypts to "DES ok".
  engine::Object::create("CipherSelfTest")->add_component<ttt>();
}

}  // namespace scenes
