// The firing parts of the ten gun objects under the rig, and the bullets they launch.
#pragma once

class PublicObjectHolder;

namespace scenes {

// After the prop templates: the guns share the props' fire effect.
void build_guns(PublicObjectHolder& holder);

}  // namespace scenes
