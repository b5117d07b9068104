#pragma once

#include <memory>

namespace vex {

class GameObject;
class Material;

// The driving scene's sky: the sun and its lens flare, the three time-of-day lighting presets
// with their sky materials and colour filters, and the sky controller that applies the one the
// player picked and dims the sun in tunnels.
void BuildDrivingSky();

// The speed shown in the world over the dashboard, copied from the speedometer.
void BuildDashboardSpeedText();

// Gives the verges of a road segment the ground of the time of day: `day` in the morning,
// `evening` in the evening.
void DressVergesForTimeOfDay(GameObject& segment, std::shared_ptr<Material> day,
                             std::shared_ptr<Material> evening);

}  // namespace vex
