// Vector and rotation helpers for the engine's left-handed frame: x right, y up, z forward.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

inline Quat identity_rotation() {
  return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Euler angles in degrees, applied z first, then x, then y.
Quat euler(float x_deg, float y_deg, float z_deg);
inline Quat euler(const Vec3& deg) {
  return euler(deg.x, deg.y, deg.z);
}
// Inverse of euler(): angles in degrees, each in [0, 360).
Vec3 euler_angles(const Quat& q);

// Rotation whose forward (+z) points along direction with its up as close to `up` as possible;
// identity for a zero direction.
Quat look_rotation(const Vec3& direction, const Vec3& up = kUp);

// Rotation of `degrees` about a world-space axis.
Quat angle_axis(float degrees, const Vec3& axis);

}  // namespace engine
