// Conversions between the engine's GLM values and Bullet's. GLM builds a quaternion w first and
// Bullet x first; writing that once here keeps rotations from being scrambled elsewhere. Both
// libraries apply the same rotation algebra, so the left-handed frame needs no other change.
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/math.h"

namespace engine {

inline btVector3 to_bt(const Vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline Vec3 to_glm(const btVector3& v) {
  return Vec3(v.x(), v.y(), v.z());
}
inline btQuaternion to_bt(const Quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quat to_glm(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform to_bt(const Vec3& position, const Quat& rotation) {
  return btTransform(to_bt(glm::normalize(rotation)), to_bt(position));
}

}  // namespace engine
