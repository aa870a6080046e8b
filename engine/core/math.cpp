// Left-handed rotation helpers.
#include "engine/core/math.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kTinyLength = 1e-6f;
float wrap_degrees(float d) {
  float r = std::fmod(d, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r = 0.0f;
  return r;
}
}  // namespace

Quat angle_axis(float degrees, const Vec3& axis) {
  // In a left-handed frame a positive angle turns clockwise when looking along the axis; the
  // quaternion algebra is the same, only the handedness of the frame differs.
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat euler(float x_deg, float y_deg, float z_deg) {
  // z is applied first, so it stands rightmost.
  return angle_axis(y_deg, kUp) * angle_axis(x_deg, kRight) * angle_axis(z_deg, kForward);
}

Vec3 euler_angles(const Quat& q) {
  // Decompose R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(q);
  // m[col][row]; R[1][2] (row 1, col 2) = -sin(x).
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {wrap_degrees(glm::degrees(x)), wrap_degrees(glm::degrees(y)),
          wrap_degrees(glm::degrees(z))};
}

Quat look_rotation(const Vec3& direction, const Vec3& up) {
  if (glm::length(direction) < kTinyLength) return identity_rotation();
  const Vec3 f = glm::normalize(direction);
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < kTinyLength) {
    // Looking straight along the up hint: any right vector perpendicular to f will do.
    r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
