// The game's only way out to advertising: its three requests, an interstitial at some level-ups,
// a rewarded video for the weapon that slot 5 offers and one for coins. The game does not know
// who serves them; the advertising listener publishes itself here when it is created.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

class AdvertisingPort {
 public:
  virtual void Showinter() = 0;
  virtual void ShowReward() = 0;
  virtual void ShowReward_ForCoin() = 0;

  // The listener published last. With none, or once its object is gone, this throws as an
  // empty reference does, so the operation that asks ends there.
  static AdvertisingPort& listener() {
    static_cast<void>(*owner_);
    return *listener_;
  }
  // A newer listener replaces the one before.
  template <class Listener>
  static void publish(Listener* listener) {
    owner_ = static_cast<engine::Component*>(listener);
    listener_ = listener;
  }

 protected:
  AdvertisingPort() = default;
  AdvertisingPort(const AdvertisingPort&) = default;
  AdvertisingPort& operator=(const AdvertisingPort&) = default;
  ~AdvertisingPort() = default;

 private:
  // The listener's own component, whose life tells whether the listener may still be called.
  static inline engine::Ref<engine::Component> owner_;
  static inline AdvertisingPort* listener_ = nullptr;
};
