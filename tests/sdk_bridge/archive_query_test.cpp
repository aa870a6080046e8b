// The cloud-archive demo's buttons and record handling, and the game-data query's request and
// answer, including answers that do not read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "sdk_bridge/examplequery_game_date.h"
#include "sdk_bridge/game_archive.h"
#include "tests/sdk_bridge/bridge_fixture.h"
#include "tests/sdk_bridge/listener_messages.h"

namespace bridge_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Sets the archive's two button fields while the scene is being built, before its first frame
// runs. The object names matter, as the tests look up "Set", "Get", "Archive" and "Query" by them.
void archive_scene() {
  build_bridge_only();
  auto* archive = engine::Object::create("Archive")->add_component<GameArchive>();
  archive->Setbutton = engine::Object::create("Set")->add_component<engine::Button>();
  archive->Getbutton = engine::Object::create("Get")->add_component<engine::Button>();
  engine::Object::create("Query")->add_component<ExamplequeryGameDate>();
}

class ArchiveTest : public BridgeTest {
 protected:
  void SetUp() override {
    // The base set-up goes first because it makes the recording activity current before the
    // scene's first frame can call it.
    BridgeTest::SetUp();
    start_scene(archive_scene);
  }
  engine::Button& button(const char* name) {
    return *engine->find(name)->get_component<engine::Button>();
  }
};

TEST_F(ArchiveTest, RegistersBothListeners) {
  EXPECT_EQ(bridge().gameArchiveListener.get(),
            engine->find("Archive")->get_component<GameArchive>());
  EXPECT_EQ(bridge().queryGameDataListener.get(),
            engine->find("Query")->get_component<ExamplequeryGameDate>());
}

TEST_F(ArchiveTest, EachButtonSendsItsOneRequest) {
  ASSERT_TRUE(button("Set").click());
  // The request carries slot and data in one string: slot 1 and data 1111 become "1_1111". The
  // whole list of calls is compared, so it must be cleared before the second button.
  EXPECT_THAT(activity->calls(), ElementsAre(request(25, "1_1111")));
  activity->clear();
  ASSERT_TRUE(button("Get").click());
  EXPECT_THAT(activity->calls(), ElementsAre(request(26, "1")));
}

TEST_F(ArchiveTest, SlotAndDataAreJoinedAsTheyAre) {
  auto* archive = engine->find("Archive")->get_component<GameArchive>();
  archive->setGameArchive("a_b", "c");
  archive->setGameArchive("a", "b_c");
  // Neither part is escaped, so "a_b" with "c" and "a" with "b_c" both give "a_b_c".
  EXPECT_THAT(activity->calls(), ElementsAre(request(25, "a_b_c"), request(25, "a_b_c")));
}

TEST_F(ArchiveTest, AnArchiveRecordIsLoggedThenItsData) {
  const std::string record =
      R"({"userId":"1","serialNumber":1,"gameArchive":"abc","createTime":"t","updateTime":"t"})";
  deliver(result(11, record));
  // The first line is the bridge's, the others the listener's. Only the last one needs the record
  // to be parsed, as it shows the gameArchive member alone.
  EXPECT_THAT(debug_lines(), ElementsAre("msg::::::::::存档" + record, "msg::::::::::" + record,
                                         "游戏数据" + record, "存档数据abc"));
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(ArchiveTest, TheKeyATestRecordReachesTheListener) {
  engine->service<engine::InputSystem>().press_key(engine::Key::A);
  frames(1);
  ASSERT_FALSE(debug_lines().empty());
  // Only the last line is compared, since it holds just the archive data and not the whole record.
  EXPECT_EQ(debug_lines().back(), "存档数据你真棒!");
}

struct BadAnswer {
  const char* name;
  std::int32_t type;
  std::string msg;
  std::vector<std::string> lines;  // the bridge's line, then the listener's, before the error
};

// The lines show how far each answer gets. The archive listener logs its text twice before
// parsing, so its rows have three lines with the bridge's; the query listener logs once, so its
// rows have two. An empty data array fails for want of a first element, and [{}] for want of a
// fileUrl in it.
const BadAnswer kBadAnswers[] = {
    {"ArchiveNotJson", 11, "abc", {"msg::::::::::存档abc", "msg::::::::::abc", "游戏数据abc"}},
    {"ArchiveWithoutData",
     11,
     R"({"userId":"1"})",
     {R"(msg::::::::::存档{"userId":"1"})", R"(msg::::::::::{"userId":"1"})",
      R"(游戏数据{"userId":"1"})"}},
    {"QueryNotJson", 8, "[", {"msg::::::::::下载[", "msg::::::::::["}},
    {"QueryEmptyData",
     8,
     R"({"data":[]})",
     {R"(msg::::::::::下载{"data":[]})", R"(msg::::::::::{"data":[]})"}},
    {"QueryNoAddress",
     8,
     R"({"data":[{}]})",
     {R"(msg::::::::::下载{"data":[{}]})", R"(msg::::::::::{"data":[{}]})"}},
};

class BadAnswerTest : public ArchiveTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(BadAnswerTest, EndsWithTheReadersErrorAfterTheEarlierLines) {
  const BadAnswer& a = GetParam();
  deliver(result(a.type, a.msg));
  EXPECT_THAT(debug_lines(), ElementsAreArray(a.lines));
  EXPECT_EQ(errors().size(), 1u);
  // The bridge goes on with the next message.
  deliver(result(8, R"({"data":[{"fileUrl":"https://x.invalid/a.apk"}]})"));
  // A good query answer is read after each bad one, including those that failed in the archive
  // listener.
  EXPECT_EQ(debug_lines().back(), "url为这个https://x.invalid/a.apk");
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, BadAnswerTest, ::testing::ValuesIn(kBadAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArchiveTest, TheQueryAsksForItsVersionAndLogsTheFirstAddress) {
  engine->find("Query")->get_component<ExamplequeryGameDate>()->getDownloadUrl("1.0.8");
  // The question goes out as request 12, while its answer comes back as message type 8.
  EXPECT_THAT(activity->calls(), ElementsAre(request(12, "1.0.8")));
  const std::string answer =
      R"({"data":[{"fileUrl":"https://x.invalid/first.apk"},{"fileUrl":"https://x.invalid/b"}]})";
  deliver(result(8, answer));
  // The answer holds two entries, and only the address of the first is logged.
  EXPECT_THAT(debug_lines(), ElementsAre("msg::::::::::下载" + answer, "msg::::::::::" + answer,
                                         "url为这个https://x.invalid/first.apk"));
}

}  // namespace
}  // namespace bridge_test
