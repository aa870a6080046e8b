// An ordered list of reward callbacks that any thread may add to or remove from. The list itself
// is never changed: each change builds a new one and installs it with a compare-and-swap, retried
// until no other change came in between, so readers iterate a snapshot and no change is lost.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "sdk_bridge/ad_result_handler.h"

class AdResultList {
 public:
  using Snapshot = std::shared_ptr<const std::vector<AdResultHandler>>;

  AdResultList();
  // A copied bridge starts from the original's current callbacks.
  AdResultList(const AdResultList& other);
  AdResultList& operator=(const AdResultList&) = delete;

  // Appends handler; the absent handler changes nothing.
  void add(const AdResultHandler& handler);
  // Removes the last entry equal to handler; one that is not in the list changes nothing.
  void remove(const AdResultHandler& handler);

  Snapshot snapshot() const { return list_.load(); }
  bool empty() const { return list_.load()->empty(); }

 private:
  std::atomic<Snapshot> list_;
};
