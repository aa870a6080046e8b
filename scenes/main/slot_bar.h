// The weapon slot bar of scene "main": the five slot buttons with their pictures, the manager that
// locks and frees slots 2 to 5, and the play button that equips the main slot's weapon.
#pragma once

class PublicObjectHolder;

namespace scenes {

// Builds under the interface's "Canvas", so call it after build_interface.
void build_slot_bar(PublicObjectHolder& holder);

}  // namespace scenes
