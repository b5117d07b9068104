/*
 * Connects vehicles, cameras, dashboards and the scene manager without any of them knowing the
 * others. A sender calls a Raise function, which hands its arguments unchanged to the matching
 * static event, and a listener subscribes on that event directly. Nothing is stored here besides
 * the events.
 */
#pragma once

#include <string>

#include "engine/core/event.hpp"

namespace vex {

// Names are enough, because the events carry these types only as pointers and references.
class Collision;
class TORV_Camera;
class TORV_CarController;
class TORV_DashboardUI;

// The package's static event hub: vehicles announce themselves and their collisions, the input
// component sends informer texts, and the scene manager announces behaviour and player-vehicle
// changes. A raise without handlers does nothing.
class TORV_Events {
 public:
  static Event<TORV_CarController*> onTORVSpawned;
  static Event<TORV_CarController*> onTORVDestroyed;
  // The scene manager lists a vehicle announced here but does not make it the player's, unlike one
  // announced through onTORVSpawned.
  static Event<TORV_CarController*> onTORVAISpawned;
  static Event<TORV_CarController*> onTORVAIDestroyed;
  static Event<TORV_CarController*, const Collision&> onTORVCollision;
  static Event<TORV_Camera*> onTORVCameraSpawned;
  static Event<TORV_DashboardUI*> onTORVUISpawned;
  static Event<TORV_DashboardUI*> onTORVUIDestroyed;
  // The text arrives by reference, so a handler that keeps it must copy it.
  static Event<const std::string&> onTORVUIInformer;
  static Event<> onBehaviorChanged;
  // The scene manager raises this first and then onVehicleChangedToVehicle for the same change; a
  // listener on both hears of it twice.
  static Event<> onVehicleChanged;
  static Event<TORV_CarController*> onVehicleChangedToVehicle;

  static void RaiseSpawned(TORV_CarController* vehicle) { onTORVSpawned.Raise(vehicle); }
  static void RaiseDestroyed(TORV_CarController* vehicle) { onTORVDestroyed.Raise(vehicle); }
  static void RaiseAISpawned(TORV_CarController* vehicle) { onTORVAISpawned.Raise(vehicle); }
  static void RaiseAIDestroyed(TORV_CarController* vehicle) { onTORVAIDestroyed.Raise(vehicle); }
  static void RaiseCollision(TORV_CarController* vehicle, const Collision& collision) {
    onTORVCollision.Raise(vehicle, collision);
  }
  static void RaiseCameraSpawned(TORV_Camera* camera) { onTORVCameraSpawned.Raise(camera); }
  static void RaiseUISpawned(TORV_DashboardUI* canvas) { onTORVUISpawned.Raise(canvas); }
  static void RaiseUIDestroyed(TORV_DashboardUI* canvas) { onTORVUIDestroyed.Raise(canvas); }
  static void RaiseUIInformer(const std::string& text) { onTORVUIInformer.Raise(text); }
  static void RaiseBehaviorChanged() { onBehaviorChanged.Raise(); }
  static void RaiseVehicleChanged() { onVehicleChanged.Raise(); }
  static void RaiseVehicleChangedToVehicle(TORV_CarController* vehicle) {
    onVehicleChangedToVehicle.Raise(vehicle);
  }
};

// The package's version text.
struct TORV_Version {
  static constexpr const char* version = "1.0";
};

}  // namespace vex
