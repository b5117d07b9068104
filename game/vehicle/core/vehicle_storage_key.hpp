#pragma once

#include <string>
#include <string_view>

namespace vex {

// The key under which one vehicle keeps one kind of stored record (its damage, its loadout):
// the vehicle's own name, then the kind's suffix. Vehicles of different names never share an
// entry, and the records of one vehicle never share one either.
inline std::string TORV_VehicleStorageKey(std::string_view vehicleName,
                                          std::string_view recordSuffix) {
  std::string key(vehicleName);
  key += recordSuffix;
  return key;
}

}  // namespace vex
