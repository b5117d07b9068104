#pragma once

#include <memory>

#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;
struct PhysicsMaterial;

// The pieces every scene of the vehicle package's demo is built from: solid ground boxes, the
// sun, the package's UI canvas and its content.
namespace vehicle_demo {

// Registers the demo's grounds, vehicles, input actions, scenes and telemetry template
// (idempotent).
void RegisterContent();

void AddGround(const char* name, const Vector3& centre, const Vector3& size,
               const std::shared_ptr<PhysicsMaterial>& ground, const Color& look);

void AddSun();

// The package's UI canvas (and the scene's event system, when it has none yet).
GameObject* AddCanvas(const char* name = "Vehicle Canvas");

}  // namespace vehicle_demo

}  // namespace vex
