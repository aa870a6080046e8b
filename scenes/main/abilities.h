// The two ability buttons with their cover images, their buy buttons, and the ability manager's
// own locked button.
#pragma once

class PublicObjectHolder;

namespace scenes {

void build_abilities(PublicObjectHolder& holder);

}  // namespace scenes
