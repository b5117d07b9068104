#pragma once

#include "engine/math/vector3.hpp"

namespace vex {

// Where the free-drive road's zones lie (the road runs along +z from the origin).
namespace free_drive {
inline constexpr float kFuelStationZ = 60.f;
inline constexpr float kRepairStationZ = 100.f;
inline constexpr float kDragZoneZ = 150.f;
inline constexpr float kDragZoneLength = 40.f;
// The stinger lies across the left lane, beside the course.
inline constexpr Vector3 kStingerCentre{-5.f, 0.6f, 200.f};
inline constexpr float kCustomizationZoneZ = 250.f;
inline constexpr float kTeleporterZ = 300.f;
inline constexpr Vector3 kTeleportTarget{0.f, 0.6f, 5.f};
}  // namespace free_drive

// The package's zones along the free-drive road: a fuel station, a repair station, a drag zone,
// a tyre stinger, a zone that opens the customization menu, a teleporter back to the start, and
// traffic cones as props.
void AddVehicleFreeDriveZones();

}  // namespace vex
