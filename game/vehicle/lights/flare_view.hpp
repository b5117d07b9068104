#pragma once

#include <cmath>
#include <optional>

#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// How a lamp's flare is seen from a camera: the angle in degrees between where the lamp points
// and the way to the camera, and how far the camera is. Nothing when the camera sits on the lamp
// (no direction to measure from).
struct TORV_FlareView {
  float angle = 0.f;
  float distance = 0.f;

  static std::optional<TORV_FlareView> From(const Transform& lamp, const Vector3& eye) {
    const Vector3 forward = lamp.Forward();
    const Vector3 toEye = eye - lamp.GetPosition();
    const float lengths = forward.Magnitude() * toEye.Magnitude();
    if (lengths < 1e-15f) return std::nullopt;
    const float cosine = std::clamp(Vector3::Dot(forward, toEye) / lengths, -1.f, 1.f);
    return TORV_FlareView{std::acos(cosine) * Mathf::Rad2Deg, toEye.Magnitude()};
  }
};

}  // namespace vex
