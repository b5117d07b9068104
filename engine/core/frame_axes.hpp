#pragma once

#include "engine/core/transform.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// An object's right, up and forward axes in world space, read together by the cars that turn
// their body's velocity into their own axes and back every step. With no scale on the object or
// above it, its matrix only turns and moves: its first three columns are the unit axes, and one
// read of the matrix gives all three where the rotation would be applied to each.
struct FrameAxes {
  explicit FrameAxes(const Transform& frame) {
    if (frame.IsUnscaled()) {
      const Matrix4x4& m = frame.LocalToWorldMatrix();
      right = {m.m00, m.m10, m.m20};
      up = {m.m01, m.m11, m.m21};
      forward = {m.m02, m.m12, m.m22};
    } else {
      const Quaternion rotation = frame.GetRotation();
      right = rotation * Vector3::Right();
      up = rotation * Vector3::Up();
      forward = rotation * Vector3::Forward();
    }
  }

  // A world direction in the object's axes (its inverse direction transform), and back.
  Vector3 ToLocal(const Vector3& direction) const {
    return {Vector3::Dot(right, direction), Vector3::Dot(up, direction),
            Vector3::Dot(forward, direction)};
  }
  Vector3 ToWorld(const Vector3& local) const {
    return right * local.x + up * local.y + forward * local.z;
  }

  Vector3 right;
  Vector3 up;
  Vector3 forward;
};

}  // namespace vex
