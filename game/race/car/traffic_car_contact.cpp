#include "game/race/car/traffic_car_contact.hpp"

#include <memory>
#include <unordered_map>

#include "game/race/traffic/traffic_manager.hpp"

namespace vex {

namespace {
std::unordered_map<const TrafficCar*, std::unique_ptr<TrafficCarContact>>& Contacts() {
  static std::unordered_map<const TrafficCar*, std::unique_ptr<TrafficCarContact>> contacts;
  return contacts;
}
}  // namespace

TrafficCarContact* TrafficCarContact::Find(const Collider& collider) {
  TrafficCar* car = TrafficManager::FindCar(&collider);
  // Colliders the registry does not list (the overtake zones) belong to the car above them.
  if (!car) car = collider.GetGameObject().GetComponentInParent<TrafficCar>(true);
  if (!car) return nullptr;
  auto& slot = Contacts()[car];
  // A car made at the address of a destroyed one gets a fresh contact.
  if (!slot || slot->Car() != car) slot = std::make_unique<TrafficCarContact>(*car);
  return slot.get();
}

int TrafficCarContact::SpawnGeneration() const {
  const TrafficCar* car = car_.Get();
  if (!car) return -1;
  if (!car->GetGameObject().IsActiveInHierarchy()) return 0;  // in the pool
  return car->segment ? 2 : 1;
}

}  // namespace vex
