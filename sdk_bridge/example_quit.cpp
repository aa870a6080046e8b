#include "sdk_bridge/example_quit.h"

#include <functional>

#include "sdk_bridge/zib_receive.h"

namespace {

// One handler for every quit button, made on first use. The exit-support flag is not asked:
// the Android side answers an exit request it cannot serve itself.
const std::function<void()>& quit_clicked() {
  static const std::function<void()> handler = [] { ZibReceive::GetInstance()->Exit(); };
  return handler;
}

}  // namespace

const engine::TypeInfo& ExampleQuit::static_type() {
  static const engine::TypeInfo info =
      engine::TypeBuilder<ExampleQuit>("ExampleQuit").ref(&ExampleQuit::Quitbtn).build();
  return info;
}

void ExampleQuit::start() {
  Quitbtn->on_click.add_listener(quit_clicked());
}
