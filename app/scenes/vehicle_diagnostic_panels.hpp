#pragma once

namespace vex {

class GameObject;
class TORV_CarController;

// The package's diagnostic panels on the canvas, each opened by its button along the top: the
// telemetry of the player vehicle, and five sliders that drive a vehicle through its input
// override (with toggles for the override and for `vehicle` as the player vehicle). A drag over
// the free screen orbits the vehicle camera.
void AddVehicleDiagnosticPanels(GameObject& canvas, TORV_CarController* vehicle);

// The telemetry panel as a template of its own, on a canvas, which the scene manager builds
// while the settings ask for telemetry (idempotent).
void RegisterTelemetryTemplate();

}  // namespace vex
