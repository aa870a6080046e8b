/*
 * Checks how progress is written to and read from the save. `Saveinfo` gathers experience in
 * memory and commits it onto the stored total on a timer, on pause and on quit, while `LoadInfo`
 * reads values back and must be present for a commit to happen. The tests drive the writer, then
 * look through the reader or straight into the store.
 */
#include <gtest/gtest.h>

#include "game/save/load_info.h"
#include "game/save/save_mark.h"
#include "game/save/saveinfo.h"
#include "tests/support/game_fixture.h"

namespace {

class SaveStoreTest : public test_support::GameTest {
 public:
  void SetUp() override { build(true); }
  // Without a reader the scene holds the writer alone, the state in which a commit has to be put
  // off.
  void build(bool with_reader) {
    load_scene([with_reader] {
      engine::Object* o = engine::Object::create("GameManager");
      o->add_component<Saveinfo>();
      if (with_reader) o->add_component<LoadInfo>();
    });
  }
  Saveinfo& writer() { return *Saveinfo::saveinfo; }
  LoadInfo& reader() { return *LoadInfo::loadinfo; }
};

TEST_F(SaveStoreTest, AFreshInstallReadsTheDefaults) {
  EXPECT_EQ(reader().load_level(), 0);
  EXPECT_EQ(reader().load_doller(), 0);
  EXPECT_EQ(reader().load_exp(), 0);
  EXPECT_EQ(reader().load_bullet(), 0);
  EXPECT_EQ(reader().load_carindex(), 0);
  EXPECT_FALSE(reader().load_unlockedcar(2));
  EXPECT_FALSE(reader().load_ablity(1));
  EXPECT_TRUE(warnings().empty());
}

// Two hits of 30 and 20 wait in memory and turn 100 into 150 within three seconds. The second wait
// shows that a committed amount is cleared and not added again.
TEST_F(SaveStoreTest, PendingExperienceIsCommittedOntoTheSavedTotal) {
  store().save_int(SaveMark::totallexp, 100);
  writer().save_temp_exp(30);
  writer().save_temp_exp(20);
  EXPECT_EQ(reader().load_exp(), 100) << "a hit writes nothing";
  play(3.0);
  EXPECT_EQ(reader().load_exp(), 150);
  EXPECT_EQ(writer().temp_exp, 0);
  play(3.0);
  EXPECT_EQ(reader().load_exp(), 150);
}

TEST_F(SaveStoreTest, TheNumberedWritesAndReadsMatchExactly) {
  // Cars 1, 5 and 0 and abilities 0 and 3 lie outside the numbers handled, so these calls must
  // leave the store without entries.
  for (int car : {1, 5, 0}) writer().save_car_unclock(car);
  for (int ability : {0, 3}) writer().save_ablity_unclock(ability);
  writer().save_car_index(7);
  EXPECT_TRUE(store().entries().empty());
  // The two similarly named writers differ: `save_car_index` ignores 7, while `save_carindex`
  // stores it. Further down, `save_car_index` does store 3.
  writer().save_carindex(7);
  EXPECT_EQ(reader().load_carindex(), 7);

  const std::pair<int, const std::string*> cars[] = {{2, &SaveMark::car_2_unlocked},
                                                     {3, &SaveMark::car_3_unlocked},
                                                     {4, &SaveMark::car_4_unlocked}};
  for (const auto& [car, key] : cars) {
    writer().save_car_unclock(car);
    EXPECT_TRUE(store().load_bool(*key, false)) << car;
    EXPECT_TRUE(reader().load_unlockedcar(car));
  }
  writer().save_ablity_unclock(1);
  writer().save_ablity_unclock(2);
  EXPECT_TRUE(reader().load_ablity(1));
  EXPECT_TRUE(reader().load_ablity(2));
  // Other numbers read nothing, even with every flag in the file.
  store().save_bool("car_1_unlocked", true);
  EXPECT_FALSE(reader().load_unlockedcar(1));
  EXPECT_FALSE(reader().load_ablity(3));
  writer().save_car_index(3);
  EXPECT_EQ(reader().load_carindex(), 3);
}

TEST_F(SaveStoreTest, ACommitWithoutTheReaderKeepsThePendingExperience) {
  // The old engine is destroyed before the new one is made. Its quit commits a pending amount of
  // zero, which leaves a stored total of 0.
  engine.reset();
  engine = std::make_unique<engine::Engine>();
  build(false);
  Saveinfo::saveinfo->save_temp_exp(40);
  // Without the reader the commit stops quietly: no failure ends it halfway.
  EXPECT_NO_THROW(Saveinfo::saveinfo->save_exp());
  play(3.1);
  EXPECT_EQ(Saveinfo::saveinfo->temp_exp, 40);
  // The fallback of -1 tells a stored 0 from a key that does not exist.
  EXPECT_EQ(store().load_int(SaveMark::totallexp, -1), 0) << "what the first run's quit left";
  EXPECT_TRUE(errors().empty()) << errors().front();

  // The next commit that finds a reader writes what was kept.
  engine::Object::create("Reader")->add_component<LoadInfo>();
  play(3.0);
  EXPECT_EQ(store().load_int(SaveMark::totallexp, -1), 40);
  EXPECT_EQ(Saveinfo::saveinfo->temp_exp, 0);
}

// Pausing commits 25 at once, with no time played. The 5 added afterwards is committed by the quit
// within the restart, giving 30.
TEST_F(SaveStoreTest, QuitAndPauseCommitThePendingExperience) {
  writer().save_temp_exp(25);
  engine->pause(true);
  EXPECT_EQ(reader().load_exp(), 25);
  writer().save_temp_exp(5);
  restart();
  EXPECT_EQ(engine::SaveGame::load(SaveMark::totallexp, 0), 30);
}

}  // namespace
