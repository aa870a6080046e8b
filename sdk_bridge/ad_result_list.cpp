/*
 * Implements the callback list's changes as copy, edit and swap, so a snapshot already taken stays
 * valid and unchanged.
 */
#include "sdk_bridge/ad_result_list.h"

#include <algorithm>

AdResultList::AdResultList() : list_(std::make_shared<const std::vector<AdResultHandler>>()) {}

AdResultList::AdResultList(const AdResultList& other) : list_(other.snapshot()) {}

void AdResultList::add(const AdResultHandler& handler) {
  if (!handler) return;
  Snapshot seen = list_.load();
  for (;;) {
    auto next = std::make_shared<std::vector<AdResultHandler>>(*seen);
    next->push_back(handler);
    // On failure seen is reloaded with the list another thread installed; build on that one.
    if (list_.compare_exchange_weak(seen, Snapshot(std::move(next)))) return;
  }
}

void AdResultList::remove(const AdResultHandler& handler) {
  if (!handler) return;
  Snapshot seen = list_.load();
  for (;;) {
    const auto last = std::find(seen->rbegin(), seen->rend(), handler);
    if (last == seen->rend()) return;
    auto next = std::make_shared<std::vector<AdResultHandler>>(*seen);
    // Turns the reverse iterator into a forward index: in [A, B, A], removing A gives a distance
    // of 3, so index 2 goes.
    next->erase(next->begin() + (std::distance(last, seen->rend()) - 1));
    // After a failed swap the search runs again, since the position may have shifted.
    if (list_.compare_exchange_weak(seen, Snapshot(std::move(next)))) return;
  }
}
