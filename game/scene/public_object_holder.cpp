// The holder publishes itself at creation; every reader comes later, in its own start.
#include "game/scene/public_object_holder.h"

#include <array>
#include <stdexcept>
#include <string>

// Unset until a holder's awake has run; the awake of a later holder takes its place.
engine::Ref<PublicObjectHolder> PublicObjectHolder::publicObject;

namespace {
using Holder = PublicObjectHolder;
// Index n - 1 is level n. A pointer to member names the field, not a value, so a lookup reads what
// the given holder holds now, including any setting that replaced a default.
constexpr std::array<std::int32_t Holder::*, 20> kSpans = {
    &Holder::level1exp,  &Holder::level2exp,  &Holder::level3exp,  &Holder::level4exp,
    &Holder::level5exp,  &Holder::level6exp,  &Holder::level7exp,  &Holder::level8exp,
    &Holder::level9exp,  &Holder::level10exp, &Holder::level11exp, &Holder::level12exp,
    &Holder::level13exp, &Holder::level14exp, &Holder::level15exp, &Holder::level16exp,
    &Holder::level17exp, &Holder::level18exp, &Holder::level19exp, &Holder::level20exp};
// The table starts at level 2, so index n - 2 is level n. By default each total is the previous
// total plus the previous level's span: level 4 begins at 500 + 500 = 1000. The totals are stored,
// not computed, so a changed span calls for changing the later totals too.
constexpr std::array<std::int32_t Holder::*, 19> kMinimums = {
    &Holder::level_2minimumexp,  &Holder::level_3minimumexp,  &Holder::level_4minimumexp,
    &Holder::level_5minimumexp,  &Holder::level_6minimumexp,  &Holder::level_7minimumexp,
    &Holder::level_8minimumexp,  &Holder::level_9minimumexp,  &Holder::level_10minimumexp,
    &Holder::level_11minimumexp, &Holder::level_12minimumexp, &Holder::level_13minimumexp,
    &Holder::level_14minimumexp, &Holder::level_15minimumexp, &Holder::level_16minimumexp,
    &Holder::level_17minimumexp, &Holder::level_18minimumexp, &Holder::level_19minimumexp,
    &Holder::level_20minimumexp};
}  // namespace

const engine::TypeInfo& PublicObjectHolder::static_type() {
  static const engine::TypeInfo info = [] {
    engine::TypeBuilder<PublicObjectHolder> b("PublicObjectHolder");
    // The built names equal the members' own, "level1exp" to "level20exp", so the order of the
    // array decides which member a name reaches.
    for (int n = 1; n <= 20; ++n) b.field("level" + std::to_string(n) + "exp", kSpans[n - 1]);
    for (int n = 2; n <= 20; ++n) {
      b.field("level_" + std::to_string(n) + "minimumexp", kMinimums[n - 2]);
    }
    // The visitor gets the members themselves, not copies. They go in groups by type, because a
    // braced list of pointers can hold only one pointer type.
    b.refs([](PublicObjectHolder& h, engine::RefVisitor& v) {
      for (auto* r : {&h.hint,
                      &h.PlayBt,
                      &h.Top_Bar,
                      &h.Generate,
                      &h.HealthBar,
                      &h.ablity_manager,
                      &h.buy_car_manager,
                      &h.car1,
                      &h.car2,
                      &h.car3,
                      &h.car4,
                      &h.bulletamount,
                      &h.gunshoot_m1a1,
                      &h.gunshoot_m1a12,
                      &h.gunshoot_gatling,
                      &h.gunshoot_gatling2,
                      &h.gunshoot_m79,
                      &h.gunshoot_m792,
                      &h.gunshoot_revolver,
                      &h.gunshoot_revolver2,
                      &h.gatling_red,
                      &h.gatling_red2,
                      &h.ablity_l,
                      &h.ablity_2}) {
        v(*r);
      }
      v(h.fireHitEffects);
      for (auto* r : {&h.img_currentcar, &h.img_slotcar2, &h.img_slotcar3, &h.img_slotcar4}) v(*r);
      for (auto* r : {&h.login_bt, &h.main_bt, &h.slot_bt2, &h.slot_bt3, &h.slot_bt4, &h.slot_bt5,
                      &h.buy_ablitybt1, &h.buy_ablitybt2, &h.buy_car2, &h.buy_car3, &h.buy_car4,
                      &h.switch_car2, &h.switch_car3, &h.switch_car4}) {
        v(*r);
      }
      v(h.doller);
      v(h.reward_text);
    });
    return b.build();
  }();
  return info;
}

void PublicObjectHolder::awake() {
  publicObject = this;
}

// The range is checked first because the array's operator[] checks nothing itself. Level 20 reads
// index 19, the last.
std::int32_t PublicObjectHolder::level_span(int n) const {
  if (n < 1 || n > 20) throw std::out_of_range("no level " + std::to_string(n));
  return this->*kSpans[n - 1];
}

// Level 1 has no stored total and throws, so a caller has to handle it apart; level 2 reads index
// 0.
std::int32_t PublicObjectHolder::level_minimum(int n) const {
  if (n < 2 || n > 20) throw std::out_of_range("no minimum for level " + std::to_string(n));
  return this->*kMinimums[n - 2];
}
