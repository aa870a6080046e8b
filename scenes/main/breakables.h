// What makes the fragile props break and the barrel burst: their chunks, effects and light.
#pragma once

class PublicObjectHolder;

namespace scenes {

// Works on the prop templates, so it runs after they are built.
void add_breakables(PublicObjectHolder& holder);

}  // namespace scenes
