// The writer thread on its own: the last snapshot handed over is the one on disk, one that is
// replaced before its turn still gets the copy it asked for, failures come back in the report,
// and nothing handed over is lost when the writer ends.
#include "engine/save/save_writer.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/save/save_fixture.h"

namespace save_test {
namespace {

using engine::SaveWriter;

class Writer : public SaveTest {
 protected:
  SaveWriter::Snapshot snapshot(std::uint64_t number, bool keep_damaged = false) const {
    return {number, engine::save_file::target_for(file()), "text " + std::to_string(number),
            keep_damaged};
  }
  std::unique_ptr<SaveWriter> writer = std::make_unique<SaveWriter>();
};

TEST_F(Writer, TheLastSnapshotHandedOverIsTheFileOnDisk) {
  constexpr std::uint64_t kCount = 300;
  for (std::uint64_t n = 1; n <= kCount; ++n) writer->submit(snapshot(n));
  writer->wait();
  const SaveWriter::Report report = writer->take_report();
  EXPECT_EQ(report.finished, kCount);
  EXPECT_TRUE(report.finished_written);
  EXPECT_GE(report.written, 1u);
  EXPECT_LE(report.written, kCount);
  EXPECT_FALSE(report.failure);
  EXPECT_EQ(read(file()), "text 300");
  EXPECT_EQ(listing(), std::vector<std::string>{"save.json"});
}

TEST_F(Writer, AReplacedSnapshotsCopyIsStillKept) {
  plant(file(), "damage");
  writer->submit(snapshot(1, /*keep_damaged=*/true));
  writer->submit(snapshot(2));
  writer->wait();
  EXPECT_EQ(copies(), std::vector<std::string>{"damage"});
  EXPECT_EQ(read(file()), "text 2");
  const SaveWriter::Report report = writer->take_report();
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_EQ(report.notes[0].level, engine::LogLevel::Debug);
}

TEST_F(Writer, AFailureComesBackInTheReport) {
  plant(dir / "blocker", "");
  writer->submit({1, engine::save_file::target_for(dir / "blocker" / "save.json"), "x", false});
  writer->wait();
  SaveWriter::Report report = writer->take_report();
  EXPECT_EQ(report.finished, 1u);
  EXPECT_FALSE(report.finished_written);
  EXPECT_EQ(report.written, 0u);
  ASSERT_TRUE(report.failure);
  EXPECT_NE(report.failure->find("blocker"), std::string::npos);
  // Reported once: the next report has only the state.
  report = writer->take_report();
  EXPECT_FALSE(report.failure);
  EXPECT_FALSE(report.finished_written);
}

TEST_F(Writer, EndingWritesWhatIsStillWaiting) {
  writer->submit(snapshot(1));
  writer->submit(snapshot(2));
  writer.reset();
  EXPECT_EQ(read(file()), "text 2");
}

}  // namespace
}  // namespace save_test
