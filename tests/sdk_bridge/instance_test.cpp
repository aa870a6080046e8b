// Finding the bridge: the scene's, a detached stand-in while there is none, and the first one
// kept when a later scene brings another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/sdk_bridge/bridge_fixture.h"

namespace bridge_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

void empty_scene() {
  engine::Object::create("Other");
}

TEST_F(BridgeTest, CreationRenamesAndKeepsTheObjectButCachesNothing) {
  load_scene(build_bridge_only);
  engine::Object* object = engine->find("ZibReceive");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(engine->find("Bridge"), nullptr);
  EXPECT_FALSE(ZibReceive::instance);

  ZibReceive* found = ZibReceive::GetInstance();
  EXPECT_EQ(found, object->get_component<ZibReceive>());
  EXPECT_EQ(ZibReceive::instance.get(), found);

  load_scene(empty_scene);
  EXPECT_EQ(engine->find("ZibReceive"), object);
  EXPECT_EQ(ZibReceive::GetInstance(), found);
}

TEST_F(BridgeTest, WithoutASceneBridgeADetachedOneSendsButReceivesNothing) {
  load_scene(empty_scene);
  ZibReceive* stand_in = ZibReceive::GetInstance();
  EXPECT_FALSE(stand_in->attached());
  stand_in->Exit();
  EXPECT_THAT(activity->requests(), ElementsAre(test_support::RecordingActivity::Call{
                                        "ReciveMessageFromTandril", false, 8, ""}));

  // A registration on it is not seen by the next caller, which gets a new stand-in.
  frames(1);
  auto* listener = engine->find("Other")->add_component<RecordingLogin>();
  stand_in->initLoginListener(listener);
  ZibReceive* next = ZibReceive::GetInstance();
  EXPECT_NE(next, stand_in);
  EXPECT_FALSE(next->loginListener);

  log.clear();
  engine->send_message("ZibReceive", "recieveMessageFromAndroid", R"({"type":0,"msg":""})");
  frames(1);
  EXPECT_THAT(debug_lines(), IsEmpty());
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(BridgeTest, SceneBridgeIsFoundOnceOneExists) {
  load_scene(empty_scene);
  ZibReceive* stand_in = ZibReceive::GetInstance();
  load_scene(build_bridge_only);
  ZibReceive* found = ZibReceive::GetInstance();
  EXPECT_NE(found, stand_in);
  EXPECT_TRUE(found->attached());
  EXPECT_EQ(found, engine->find("ZibReceive")->get_component<ZibReceive>());
}

TEST_F(BridgeTest, FirstBridgeIsKeptWhenALaterSceneBringsAnother) {
  load_scene(build_bridge_only);
  ZibReceive* first = ZibReceive::GetInstance();
  load_scene(build_bridge_only);
  const auto bridges = engine->find_objects_of_type<ZibReceive>();
  ASSERT_EQ(bridges.size(), 2u);
  EXPECT_EQ(bridges[1]->object().name(), "ZibReceive");
  EXPECT_EQ(ZibReceive::GetInstance(), first);

  // Both survive the next load; messages keep going to the first.
  load_scene(empty_scene);
  EXPECT_EQ(engine->find_objects_of_type<ZibReceive>().size(), 2u);
  EXPECT_EQ(engine->find("ZibReceive")->get_component<ZibReceive>(), first);
}

}  // namespace
}  // namespace bridge_test
