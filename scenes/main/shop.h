// The car shop's part of scene "main": its pictures, buy and switch buttons, and the shop itself.
#pragma once

class PublicObjectHolder;

namespace scenes {

// Needs the interface's "Canvas" and the four cars in place.
void build_car_shop(PublicObjectHolder& holder);

}  // namespace scenes
