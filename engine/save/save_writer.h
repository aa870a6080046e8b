// The save file's writer thread: the frame hands it an encoded snapshot and goes on, and the
// thread does the slow part (the write, its flushes to disk, the rename). A snapshot handed over
// while another is being written waits; a newer one replaces it, so the file on disk is always a
// complete earlier or current snapshot. The thread never logs: what it owes the log is collected
// for the main thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/save/save_file.h"

namespace engine {

class SaveWriter {
 public:
  struct Snapshot {
    std::uint64_t number = 0;  // rising with each snapshot the store hands over
    save_file::Target target;
    std::string text;
    // The file on disk holds what could not be read: keep a copy before replacing it.
    bool keep_damaged = false;
  };

  // What the writer did since the last report.
  struct Report {
    std::uint64_t finished = 0;  // the number of the last snapshot the writer is done with
    bool finished_written = false;
    std::uint64_t written = 0;  // files written
    // The reason of the latest failed write, if any failed.
    std::optional<std::string> failure;
    std::vector<LogEntry> notes;  // about copies of damaged files
  };

  SaveWriter() = default;
  // Writes what is still waiting, then ends the thread.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Queues the snapshot in place of one still waiting (whose need for a copy it takes over).
  void submit(Snapshot snapshot);
  // Until every snapshot handed over is done.
  void wait();
  Report take_report();

 private:
  void run();
  // One snapshot to disk; what happened goes to `report_`, under the lock.
  void perform(Snapshot& snapshot);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Snapshot> waiting_;
  bool busy_ = false;
  bool stopping_ = false;
  Report report_;
  // The written snapshot's storage, freed by the main thread, so the writer's successful write
  // makes no call to the allocator.
  std::optional<Snapshot> spent_;
  std::thread thread_;  // started by the first snapshot
};

}  // namespace engine
