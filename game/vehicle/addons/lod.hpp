#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_SceneManager;

// Switches the vehicle's costly parts off with the distance to the camera: level 0 keeps
// everything, 1 drops the wheel models' alignment and skidmarks, lights, aerodynamics,
// stability aids, damage, particles and wheel blur, 2 and beyond drop the sound as well. Runs
// after the other vehicle components.
class TORV_LOD : public TORV_Component {
 public:
  static constexpr int kExecutionOrder = 10;
  int ExecutionOrder() const override { return kExecutionOrder; }
  // Distances, metres, at which levels 1, 2 and 3 begin (before the factor).
  static constexpr float kLevelDistances[3] = {50.f, 60.f, 75.f};

  // The factor the distances are scaled by, 0.5 to 1.5.
  float GetLODFactor() const;
  // The level for a distance to the camera.
  int LevelAt(float distance) const;
  void ApplyLevel(int level);
  void ResetState() override;

  bool forceToFirstLevel = false;
  bool forceToLowestDetail = false;
  int currentLODLevel = 0;
  int previousLODLevel = 0;
  float lodFactor = 0.8f;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void OnEnable() override;
  void Update() override;

 private:
  // The level from the active camera: 0 without one.
  int ComputedLevel();
};

}  // namespace vex
