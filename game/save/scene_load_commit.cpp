#include "game/save/scene_load_commit.h"

#include "game/progress/set_doller.h"
#include "game/save/saveinfo.h"

namespace {

// The two commits of the application's end, in the order it calls them: creation order. A
// failure of one is logged on its component and leaves the other to run.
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
}

}  // namespace

SceneLoadCommit::SceneLoadCommit(engine::Engine& engine) {
  engine.add_phase(engine::Phase::SceneUnload, "progress commit", commit);
}
