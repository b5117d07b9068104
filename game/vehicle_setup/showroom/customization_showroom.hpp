#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class GameObject;
class TORV_Camera;
class TORV_CarController;
class TORV_ShowroomCamera;

// The room a driven vehicle is customized in: entering it parks the vehicle on the spot, out of
// the player's control, and swaps the vehicle camera for the showroom's orbit camera and UI;
// leaving swaps them back and gives the control back.
class TORV_CustomizationShowroom : public TORV_GenericComponent {
 public:
  // The known showroom, else the first one in the scene; none without one.
  static TORV_CustomizationShowroom* Instance();

  void EnterShowroom(TORV_CarController* entering);
  void ExitShowroom();
  bool InShowroom() const { return inShowroom_; }

  static inline Ref<TORV_CustomizationShowroom> instance;
  Ref<TORV_CarController> vehicle;
  Ref<TORV_ShowroomCamera> showroomCamera;
  Ref<TORV_Camera> vehicleCamera;
  Ref<GameObject> showroomUI;
  Ref<Transform> showroomSpot;

 private:
  bool inShowroom_ = false;
};

// The drive-in door of the showroom: a vehicle with a customizer that drives in is sent into
// the showroom. The door then stays shut (its marker hidden) until that vehicle is far away
// again, so a vehicle leaving the showroom over the door is not sent straight back in.
class TORV_ShowroomTrigger : public TORV_GenericComponent {
 public:
  static constexpr float kRearmDistance = 30.f;

  Ref<GameObject> marker;
  Ref<TORV_CarController> vehicle;

 protected:
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  void Update() override;

 private:
  bool armed_ = true;
};

}  // namespace vex
