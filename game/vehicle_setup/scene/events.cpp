/*
 * Defines the storage for the static events declared in the hub and hooks them into the engine's
 * static-state reset. The reset empties every event's listener list, so handlers from one world
 * are not called in the next.
 */
#include "game/vehicle_setup/scene/events.hpp"

#include "engine/core/static_state.hpp"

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

namespace {

// Listeners go with the world they listened in.
const bool kResetRegistered = [] {
  // Registered once, during static initialization; the returned true only gives the constant a
  // value. A new event needs its declaration, its definition and a Clear here, otherwise its
  // listeners would survive the reset.
  StaticState::RegisterReset([] {
    TORV_Events::onTORVSpawned.Clear();
    TORV_Events::onTORVDestroyed.Clear();
    TORV_Events::onTORVAISpawned.Clear();
    TORV_Events::onTORVAIDestroyed.Clear();
    TORV_Events::onTORVCollision.Clear();
    TORV_Events::onTORVCameraSpawned.Clear();
    TORV_Events::onTORVUISpawned.Clear();
    TORV_Events::onTORVUIDestroyed.Clear();
    TORV_Events::onTORVUIInformer.Clear();
    TORV_Events::onBehaviorChanged.Clear();
    TORV_Events::onVehicleChanged.Clear();
    TORV_Events::onVehicleChangedToVehicle.Clear();
  });
  return true;
}();

}  // namespace

}  // namespace vex
