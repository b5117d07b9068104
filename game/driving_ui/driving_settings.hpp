#pragma once

namespace vex {

// The stored settings the driving controls, HUD and camera read, each checked where it is read:
// a value outside its range (an old build's, an imported or a damaged one) reads as the
// setting's default, with one log line per read.
namespace DrivingSettings {

inline constexpr int kDefaultControlValue = 2;  // button steering, throttle by hand
inline constexpr float kDefaultSensitivity = 0.5f;
inline constexpr int kDefaultCameraView = 2;  // the exterior chase view

// Controller mode × 2 + automatic throttle: 0..5.
int ControlValue();
// 0..1.
float Sensitivity();
// Offset added to the tilt sensor; a finite value within ±1.
float TiltCalibration();
// The driving camera's view, 1..4.
int CameraView();
// Speeds and distances in miles (stored units 1) or kilometres (0).
bool ImperialUnits();

}  // namespace DrivingSettings

}  // namespace vex
