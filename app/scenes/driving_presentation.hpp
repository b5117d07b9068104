#pragma once

namespace vex {

class GameObject;

// The driving scene's sky: the sun and its lens flare, the three time-of-day lighting presets
// with their sky materials and colour filters, and the sky controller that applies the one the
// player picked and dims the sun in tunnels.
void BuildDrivingSky();

// The speed shown in the world over the dashboard, copied from the speedometer.
void BuildDashboardSpeedText();

// Gives the grass verges of a road segment the grass of the time of day.
void DressVergesForTimeOfDay(GameObject& segment);

}  // namespace vex
