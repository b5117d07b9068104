#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// Our vectors and rotations share Bullet's component order and product rules, so values pass
// through unchanged; the world's left-handedness is only a reading of the same numbers.
inline btVector3 ToBullet(const Vector3& v) {
  return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBullet(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBullet(rotation.Normalized()), ToBullet(position));
}

}  // namespace vex
