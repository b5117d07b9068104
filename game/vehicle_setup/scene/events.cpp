#include "game/vehicle_setup/scene/events.hpp"

namespace vex {

Event<TORV_CarController*> TORV_Events::onTORVSpawned;
Event<TORV_CarController*> TORV_Events::onTORVDestroyed;
Event<TORV_CarController*> TORV_Events::onTORVAISpawned;
Event<TORV_CarController*> TORV_Events::onTORVAIDestroyed;
Event<TORV_CarController*, const Collision&> TORV_Events::onTORVCollision;
Event<TORV_Camera*> TORV_Events::onTORVCameraSpawned;
Event<TORV_DashboardUI*> TORV_Events::onTORVUISpawned;
Event<TORV_DashboardUI*> TORV_Events::onTORVUIDestroyed;
Event<const std::string&> TORV_Events::onTORVUIInformer;
Event<> TORV_Events::onBehaviorChanged;
Event<> TORV_Events::onVehicleChanged;
Event<TORV_CarController*> TORV_Events::onVehicleChangedToVehicle;

}  // namespace vex
