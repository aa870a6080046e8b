// What scene "main" shows beside the play: the intro video and the music after it, the
// turning sign behind the cars, and the start-up cipher self-test.
#pragma once

class PublicObjectHolder;

namespace scenes {

void build_decor(PublicObjectHolder& holder);

}  // namespace scenes
