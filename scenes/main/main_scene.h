// The game's scene "main": the camera and its gun rig, the ground and the four cars, the overlay
// interface, the shared game components and the templates that taps copy.
#pragma once

#include "engine/core/math.h"

class PublicObjectHolder;

namespace scenes {

// Where things stand; the props' masses are chosen so a tap at the screen's centre reaches car 1.
namespace layout {
inline constexpr engine::Vec3 kCameraPosition{0.0f, 3.0f, -6.0f};
inline constexpr engine::Vec3 kCameraLooksAt{0.0f, 1.0f, 6.0f};
inline constexpr engine::Vec3 kCarPosition{0.0f, 0.9f, 6.0f};
inline constexpr engine::Vec3 kCarSize{2.2f, 1.8f, 4.4f};
// The throw direction aims above the car: the props fall on their way.
inline constexpr engine::Vec3 kThrowAimPoint{0.0f, 3.6f, 6.0f};
}  // namespace layout

void build_main_scene();

// Parts of the scene, each filling its share of the holder.
void build_world(PublicObjectHolder& holder);
void build_interface(PublicObjectHolder& holder);
void build_prop_templates(PublicObjectHolder& holder);

}  // namespace scenes
