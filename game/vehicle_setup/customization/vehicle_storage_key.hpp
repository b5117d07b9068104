#pragma once

#include <string>
#include <string_view>

namespace vex {

class GameObject;

// The key under which one vehicle keeps one kind of stored record: the kind's own key, then the
// name of the vehicle's root object. Vehicles with different names never share an entry, and
// two kinds of record of one vehicle never share one either.
std::string TORV_VehicleStorageKey(std::string_view recordKey, const GameObject& vehicleRoot);

}  // namespace vex
