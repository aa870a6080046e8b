// The writer thread's hand-over: one mutex and one condition variable guard the waiting snapshot,
// the busy flag and the report; the snapshot being written belongs to the thread alone.
#include "engine/save/save_writer.h"

#include <pthread.h>
#include <sched.h>

#include <exception>
#include <utility>

namespace engine {

SaveWriter::~SaveWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SaveWriter::submit(Snapshot snapshot) {
  std::optional<Snapshot> replaced;  // freed outside the lock
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (waiting_) {
      snapshot.keep_damaged = snapshot.keep_damaged || waiting_->keep_damaged;
      replaced = std::move(waiting_);
    }
    waiting_ = std::move(snapshot);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
}

void SaveWriter::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !busy_; });
}

SaveWriter::Report SaveWriter::take_report() {
  std::optional<Snapshot> spent;
  Report out;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    out = std::exchange(report_, Report{report_.finished, report_.finished_written, 0, {}, {}});
    spent = std::move(spent_);
    spent_.reset();
  }
  return out;
}

void SaveWriter::run() {
  // Woken by the frame, the writer should not take the frame's processor from it.
  sched_param batch{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // What is waiting is written even when the writer is asked to stop.
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;
    Snapshot snapshot = std::move(*waiting_);
    waiting_.reset();
    busy_ = true;
    lock.unlock();
    bool reported = false;
    try {
      perform(snapshot);
      reported = true;
    } catch (...) {
      // Out of memory while reporting: the write counts as failed, for the store to try again.
    }
    lock.lock();
    if (!reported) {
      report_.finished = snapshot.number;
      report_.finished_written = false;
      if (!report_.failure) report_.failure.emplace();
    }
    spent_ = std::move(snapshot);
    busy_ = false;
    changed_.notify_all();
  }
}

void SaveWriter::perform(Snapshot& snapshot) {
  std::vector<LogEntry> notes;
  if (snapshot.keep_damaged) {
    const std::filesystem::path& file = snapshot.target.file;
    try {
      if (auto copy = save_file::keep_damaged_copy(file)) {
        notes.push_back({LogLevel::Debug, "kept the save file as read as " + copy->string()});
      }
    } catch (const std::exception& e) {
      // The entries that could be read are worth more than the bytes that could not.
      notes.push_back({LogLevel::Error, "could not keep a copy of the damaged save file " +
                                            file.string() + " (" + e.what() +
                                            "): it is replaced by every entry that could be read"});
    }
  }
  std::optional<std::string> failure;
  try {
    save_file::write_atomic(snapshot.target, snapshot.text);
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "an unknown failure";
  }
  std::lock_guard<std::mutex> lock(mutex_);
  report_.finished = snapshot.number;
  report_.finished_written = !failure;
  if (failure) {
    report_.failure = std::move(failure);
  } else {
    ++report_.written;
  }
  for (LogEntry& note : notes) report_.notes.push_back(std::move(note));
}

}  // namespace engine
