#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_Camera;
class TORV_CarController;

// The vehicle selection screen: every demo vehicle stands at one spot, hidden but the selected
// one, the player steps through them, and confirming makes the shown one the player vehicle,
// started and under control. The choice is kept in the store, so it is preselected the next
// time the screen opens; a stored choice that names no vehicle falls back to the first.
class TORV_VehicleSelection : public TORV_GenericComponent {
 public:
  std::vector<Ref<TORV_CarController>> vehicles;
  Ref<Transform> spawnPoint;
  int selectedIndex = 0;
  Ref<TORV_Camera> vehicleCamera;
  std::string nextScene;  // the scene loaded on confirming; none while blank or empty

  // Spawns one of every demo vehicle at the spot (again: a second set), shows the selected one
  // and lets the vehicle camera circle it.
  void SpawnAll();
  void ShowSelected();
  void SelectNext();
  void SelectPrevious();
  void ConfirmSelection();
  void LoadNextScene();
  // The shown vehicle; none while the line-up is empty.
  TORV_CarController* Selected() const;

 protected:
  void Start() override;

 private:
  void SetCircling(bool on);
  // The index within the line-up, or 0 with one log line when it names no vehicle.
  void KeepIndexInLineUp();
};

}  // namespace vex
