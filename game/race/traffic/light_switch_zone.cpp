/*
 * Reacts to a collider entering the zone by its layer and the time of day. In the morning it sets
 * the headlights of traffic cars and of the player's car; the sky is asked to change in the
 * morning and the evening, for the player's car alone. At other times nothing happens.
 */
#include "game/race/traffic/light_switch_zone.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/run_neighbours.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {

void LightSwitchZone::OnTriggerEnter(Collider& other) {
  const TimeOfDay time = LevelCatalog::Instance().CurrentTimeOfDay();
  if (time != TimeOfDay::Morning && time != TimeOfDay::Evening) return;
  const int layer = other.GetGameObject().GetLayer();
  if (layer == PhysicsLayers::TrafficLayer()) {
    if (time != TimeOfDay::Morning) return;
    if (TrafficCar* car = TrafficManager::FindCar(&other)) {
      if (car->AreHeadlightsOn() != lightsOnInside) car->SetHeadlights(lightsOnInside);
    }
    return;
  }
  if (layer != PhysicsLayers::PlayerLayer()) return;
  if (time == TimeOfDay::Morning) {
    if (IPlayerCar* car = TrafficManager::PlayerCar().Get()) car->SetHeadlights(lightsOnInside);
  }
  RunSky* sky = RunSky::Hub();
  if (!sky) return;
  // Darkening wins when both flags are set, and with neither the sky gets no request.
  if (darkenSky) {
    sky->RequestDark(true, time == TimeOfDay::Evening);
  } else if (brightenSky) {
    sky->RequestDark(false, time == TimeOfDay::Evening);
  }
}

}  // namespace vex
