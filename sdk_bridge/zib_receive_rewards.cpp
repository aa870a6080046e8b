// The bridge's pending reward callbacks: run once when the video pays, then cleared.
#include "engine/core/log.h"
#include "sdk_bridge/zib_receive.h"

// Entry by entry through the list's own remove, so a callback added meanwhile by another thread
// survives the clear.
void ZibReceive::CLearAllEvent() {
  const AdResultList::Snapshot pending = adResult.snapshot();
  for (const AdResultHandler& h : *pending) adResult.remove(h);
}

void ZibReceive::result() {
  const AdResultList::Snapshot pending = adResult.snapshot();
  if (pending->empty()) return;
  for (const AdResultHandler& h : *pending) {
    if (!h.expired()) h();
  }
  CLearAllEvent();
  if (adResult.empty()) engine::Log::debug("清除成功");
}
