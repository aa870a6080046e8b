// A column of small buttons on the left edge of the interface's canvas, clear of the top bar, the
// car shop on the right, the slot bar at the bottom and the middle where taps throw. The
// interface must be built first.
#include "scenes/main/sdk_objects.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "scenes/widgets.h"
#include "sdk_bridge/example_login.h"
#include "sdk_bridge/example_quit.h"
#include "sdk_bridge/examplequery_game_date.h"
#include "sdk_bridge/game_archive.h"
#include "sdk_bridge/privacy_policy.h"
#include "sdk_bridge/scene_manager.h"

namespace scenes {

namespace {

// The publisher's file server. The reserved .invalid domain never resolves: a store build sets
// the publisher's own host here.
const char* const kPolicyHost = "files.scrapyard.invalid";
// The version whose download address the query asks for: the game's own, kept in step with the
// project's version by hand, since scene data is built without it.
const char* const kGameVersion = "0.1.0";

constexpr float kColumnX = 90.0f;
constexpr float kTopY = 1620.0f;
constexpr float kPitch = 80.0f;
constexpr engine::Vec2 kSize{160.0f, 64.0f};

class Column {
 public:
  explicit Column(engine::Object* parent) : parent_(parent) {}
  engine::Button* next(const std::string& name) {
    const float y = kTopY - kPitch * static_cast<float>(row_++);
    return widgets::button(name, parent_, {kColumnX, y}, kSize);
  }

 private:
  engine::Object* parent_;
  int row_ = 0;
};

}  // namespace

void build_sdk_objects(PublicObjectHolder& /*holder*/) {
  engine::Object* canvas = &widgets::interface_canvas();
  engine::Object* panel = widgets::element("SdkPanel", canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
  Column column(panel);

  auto* login = engine::Object::create("ExampleLogin")->add_component<ExampleLogin>();
  column.next("Logout")->on_click.add_listener(*login, "onLogout");
  column.next("SwitchAccount")->on_click.add_listener(*login, "onSwitchAccount");

  engine::Button* quit = column.next("Quit");
  quit->object().add_component<ExampleQuit>()->Quitbtn = quit;

  auto* policy = engine::Object::create("PrivacyPolicy")->add_component<PrivacyPolicy>();
  policy->host = kPolicyHost;
  column.next("Privacy")->on_click.add_listener(*policy, "privacy");
  column.next("UserAgreement")->on_click.add_listener(*policy, "useragreement");

  auto* menu = engine::Object::create("ExampleMenu")->add_component<sceneManager>();
  menu->Giftbtn = column.next("GiftExample");
  menu->Paybtn = column.next("PayExample");
  menu->ADbtn = column.next("ADExample");

  auto* archive = engine::Object::create("GameArchive")->add_component<GameArchive>();
  archive->Setbutton = column.next("ArchiveSet");
  archive->Getbutton = column.next("ArchiveGet");

  auto* query =
      engine::Object::create("ExamplequeryGameDate")->add_component<ExamplequeryGameDate>();
  column.next("DownloadUrl")->on_click.add_listener(*query, "getDownloadUrl", kGameVersion);
}

}  // namespace scenes
