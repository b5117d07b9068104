#pragma once

#include <cstdint>

#include "game/vehicle/addons/exhausts.hpp"
#include "game/vehicle/addons/fuel_tank.hpp"
#include "game/vehicle/addons/limiter.hpp"
#include "game/vehicle/addons/nos.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle/powertrain/body_tilt.hpp"
#include "game/vehicle/trailer/trailer_attacher.hpp"
#include "game/vehicle/visuals/dashboard.hpp"
#include "game/vehicle/visuals/wheel_blur.hpp"

namespace vex {

class TORV_AI;
class TORV_Recorder;
class TORV_VehicleCameraPoints;

// The container of a vehicle's optional add-ons; each add-on registers into its slot. A getter
// answers its slot, else the first such add-on on a direct child (and keeps it). A search that
// found none is not made again until objects are added or removed, since some getters are asked
// every frame for add-ons a car does not have.
class TORV_OtherAddons : public TORV_Component {
 public:
  TORV_OtherAddons();
  // Defined where the add-ons' types are complete: copying a handle needs them.
  TORV_OtherAddons(const TORV_OtherAddons& other);
  ~TORV_OtherAddons() override;

  TORV_BodyTilt* GetBodyTilt();
  TORV_Nos* GetNos();
  void SetNos(TORV_Nos* add);
  TORV_Exhausts* GetExhausts();
  void SetExhausts(TORV_Exhausts* add);
  TORV_TrailerAttacher* GetTrailerAttacher();
  void SetTrailerAttacher(TORV_TrailerAttacher* add);
  TORV_Limiter* GetLimiter();
  void SetLimiter(TORV_Limiter* add);
  TORV_FuelTank* GetFuelTank();
  void SetFuelTank(TORV_FuelTank* add);
  // The same for the interior dashboard and the wheel blur.
  TORV_Dashboard* GetDashboard();
  void SetDashboard(TORV_Dashboard* component);
  TORV_WheelBlur* GetWheelBlur();
  void SetWheelBlur(TORV_WheelBlur* component);
  TORV_VehicleCameraPoints* GetCameraPoints();
  void SetCameraPoints(TORV_VehicleCameraPoints* component);
  TORV_AI* GetAI();
  void SetAI(TORV_AI* component);
  TORV_Recorder* GetRecorder();
  void SetRecorder(TORV_Recorder* component);

  Ref<TORV_BodyTilt> bodyTilt;
  Ref<TORV_Nos> nitro;
  Ref<TORV_Exhausts> exhausts;
  Ref<TORV_TrailerAttacher> trailerAttacher;
  Ref<TORV_Limiter> limiter;
  Ref<TORV_FuelTank> fuelTank;
  Ref<TORV_Dashboard> dashboard;
  Ref<TORV_WheelBlur> wheelBlur;
  Ref<TORV_VehicleCameraPoints> cameraPoints;
  Ref<TORV_AI> aiDriver;
  Ref<TORV_Recorder> recorder;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;

 private:
  // The slots in the order of the getters, for the hierarchy versions of their missed searches.
  enum Slot {
    kBodyTilt,
    kNos,
    kExhausts,
    kTrailerAttacher,
    kLimiter,
    kFuelTank,
    kDashboard,
    kWheelBlur,
    kCameraPoints,
    kAI,
    kRecorder,
    kSlotCount
  };
  template <class T>
  T* Cached(Ref<T>& slot, Slot which);

  std::uint64_t missedAsOf_[kSlotCount] = {};
};

}  // namespace vex
