// The publisher SDK's objects in scene "main": the login and quit listeners, the policy pages,
// the menu of the SDK's example scenes, and the cloud-archive and game-data demos.
#pragma once

class PublicObjectHolder;

namespace scenes {

void build_sdk_objects(PublicObjectHolder& holder);

}  // namespace scenes
