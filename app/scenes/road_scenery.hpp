#pragma once

#include "game/race/road/road_manager.hpp"

namespace vex {

// The road segments of a driving scene, as the scene file holds them: one object per kind of the
// road set, each with its length, road surface collider and spawn grid, waiting for the road
// builder to pool them, dressed as the set's environment (city, countryside, desert or snow) with
// street lamps that are lit in a night scene. Also registers the checkpoint and finish marker
// templates.
void BuildRoadScenery(const RoadSet& set, bool night = false);

// The length of every segment of a road set. Long enough that the laid road always reaches the
// traffic's spawn distance ahead while keeping its stretch behind the car.
float SegmentLengthOf(const RoadSet& set);

// The child of every segment that draws its grass verges, dressed for the time of day.
inline constexpr const char* kRoadVergesName = "Verges";
// The child of every segment that draws its asphalt and painted lines.
inline constexpr const char* kRoadSurfaceName = "Surface";

}  // namespace vex
