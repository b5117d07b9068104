#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/transform.hpp"

namespace vex {

class AudioSource;
class Transform;

// The player car's visible wheels and tyre marks. Each speed step it reports the wheel rpm and
// spins and steers the wheels; at the end of each frame it decides which wheels lay marks
// (hard braking, wheelspin at a launch or under power, hard cornering) and plays the skid sound
// while any does.
class WheelEffects : public Behaviour {
 public:
  void WheelStep(float dt, float speed, float steerAngleInput, bool skipVisuals);
  void MarksStep(float dt, float speed, float throttle, float brake, float steerEffort,
                 float acceleration, bool gearJustChanged);

  float wheelRadius = 0.32f;
  float wheelRpm = 0.0f;
  bool rearDriven = true;
  bool frontDriven = false;
  Ref<Transform> frontLeftWheel;
  Ref<Transform> frontRightWheel;
  Ref<Transform> rearLeftWheel;
  Ref<Transform> rearRightWheel;
  Ref<AudioSource> skidSound;
  float skidVolume = 1.0f;
  float spinAngle = 0.0f;
  Ref<Transform> rearLeftMarkPoint;
  Ref<Transform> rearRightMarkPoint;
  Ref<Transform> frontPositiveMarkPoint;
  Ref<Transform> frontNegativeMarkPoint;
  float spinThreshold = 4.2f;
  float launchThreshold = 2.3f;
  float effectsVolume = 1.0f;
  bool marksEnabled = true;
  bool wheelspinLatched = false;
  float launchTimer = 0.0f;
  int rearLeftMark = -1;
  int rearRightMark = -1;
  int frontPositiveMark = -1;
  int frontNegativeMark = -1;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReadEffectsVolume();
  static int Lay(const Ref<Transform>& point, float intensity, int strip);

  ListenerId soundListener_;
};

// A kind of ground, keyed by the physics layer of its collider.
struct GroundSurface {
  int layer = 0;
  std::string_view nameKey;  // its name in the table of texts
  bool leavesMarks = false;
  float forwardGrip = 1.0f;
  float sidewaysGrip = 1.0f;
};

// The scene's ground surfaces, read by the physical car's wheels.
class GroundSurfaces : public SceneSingleton<GroundSurfaces> {
 public:
  // The surface of `layer`, or the first one when the layer has none.
  const GroundSurface& Lookup(int layer) const;

  std::array<GroundSurface, 3> surfaces;

 protected:
  void Awake() override;
};

}  // namespace vex
