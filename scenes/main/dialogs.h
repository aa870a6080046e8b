// The popup dialogs' part of scene "main": the ability, buy-car and coin-offer dialogs, the
// buttons that open and close them, and their animator.
#pragma once

namespace engine {
class Object;
}
class PublicObjectHolder;

namespace scenes {

// Needs the interface's "Canvas" and its coin-offer label, which moves into the coin dialog.
// Built late, so the dialogs are drawn over the rest of the interface. Returns the buy-car
// dialog's box, which the car shop fills.
engine::Object& build_dialogs(PublicObjectHolder& holder);

}  // namespace scenes
