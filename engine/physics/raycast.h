// Ray queries against the colliders of the running engine's physics world.
#pragma once

#include <limits>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Objects on this layer are left out of ray queries that use the default mask.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
inline constexpr int kAllLayers = ~0;

// Whether a mask selects a layer; a layer outside 0..31 is selected by no mask.
inline bool layer_in_mask(int layer, int mask) {
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  // the surface normal at the hit, unit length
  float distance = 0.0f;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body, empty for a static collider
};

// The nearest enabled collider on a layer of the mask that the ray meets within max_distance.
std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                  float max_distance = std::numeric_limits<float>::infinity(),
                                  int layer_mask = kDefaultRaycastLayers);

}  // namespace engine
