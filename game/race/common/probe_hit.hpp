#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class Collider;

// One contact sensed by the player car's proximity probes.
struct ProbeHit {
  Vector3 point;
  // Filled with 0 and 1500 by the probes; nothing reads them.
  float spareA = 0.f;
  float spareB = 0.f;
  Ref<Collider> collider;
  // -1 left rays, 0 front rays, +1 right rays.
  int side = 0;
  // Side contacts: 2 when all five rays of that side hit, 1 when only rear rays hit, else 0.
  int coverage = 0;
  // Gap to the obstacle in metres; negative when overlapping.
  float distance = 0.f;
};

}  // namespace vex
