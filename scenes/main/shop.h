// The car shop's part of scene "main": its pictures, buy and switch buttons, and the shop itself.
#pragma once

namespace engine {
class Object;
}
class PublicObjectHolder;

namespace scenes {

// Lays the shop out in `parent` (the buy-car dialog's box in scene "main"), centred on it. Needs
// the four cars in place.
void build_car_shop(PublicObjectHolder& holder, engine::Object& parent);

}  // namespace scenes
