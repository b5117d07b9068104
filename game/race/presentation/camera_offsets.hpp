#pragma once

#include "engine/math/vector3.hpp"

namespace vex {

// Offsets the driving camera adds in each of its views. The player car owns one record and eases
// its values while driving; the camera reads the same record every frame, so the easing shows
// at once.
struct CameraOffsets {
  struct ChaseOffsets {
    float zOffset = 0.0f;
    float pitchOffset = 0.0f;  // degrees
    float fieldOfView = 61.0f;
    float heightOffset = 0.0f;
    float xOffset = 0.0f;
  };
  struct CockpitOffsets {
    float forwardOffset = 0.0f;  // along the anchor's forward axis (interior and hood views)
    float fieldOfView = 50.0f;
  };
  struct RacingOffsets {
    float zOffset = 0.0f;
    float pitchOffset = 0.0f;  // degrees
    float heightOffset = 0.0f;
  };

  Vector3 offset;  // added to the camera position in every view
  ChaseOffsets chase;
  CockpitOffsets cockpit;
  RacingOffsets racing;
};

}  // namespace vex
