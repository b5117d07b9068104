#pragma once

namespace vex {

class CarPhysics;

// The physical car's debug overlay, drawn through the engine's immediate-mode overlay: at the
// lower left a black box with the engine's torques and the speed, the driven wheels' rpm and
// torques, the slips of all four wheels and the rear wheels' ground force; beside it the gear
// and the brake (blue) and throttle (red) pedals as bars. Call it once per frame.
namespace CarDebugOverlay {

void Draw(const CarPhysics& car);

}  // namespace CarDebugOverlay

}  // namespace vex
