#include "game/save/scene_load_commit.h"

#include "game/progress/set_doller.h"
#include "game/save/saveinfo.h"
#include "game/weapons/slot_press.h"

namespace {

// The commits of the application's end: coins and experience in the order it calls them,
// creation order, then the reward weapon's ammunition. A failure of one is logged on its
// component and leaves the others to run.
void commit() {
  Saveinfo* writer = Saveinfo::saveinfo.get();
  Set_Doller* coins = Set_Doller::set_Doller.get();
  const auto commit_experience = [writer] {
    if (writer) engine::guarded_call(*writer, [writer] { writer->save_exp(); });
  };
  const auto commit_coins = [coins] {
    if (coins) engine::guarded_call(*coins, [coins] { coins->commit(); });
  };
  if (writer && coins && coins->creation_seq() < writer->creation_seq()) {
    commit_coins();
    commit_experience();
  } else {
    commit_experience();
    commit_coins();
  }
  // Shots since the last repeating ammunition save would come back in the next scene; the count
  // has a key of its own, so its place in the order does not matter.
  if (SlotPress* reward_slot = SlotPress::slotPress5.get()) {
    engine::guarded_call(*reward_slot, [reward_slot] { reward_slot->autosave_ammo(); });
  }
}

}  // namespace

SceneLoadCommit::SceneLoadCommit(engine::Engine& engine) {
  engine.add_phase(engine::Phase::SceneUnload, "progress commit", commit);
}
