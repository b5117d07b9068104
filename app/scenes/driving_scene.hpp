#pragma once

namespace vex {

class Scene;

// Builds a driving scene as its scene file holds it: the main camera, the road segments of the
// scene's environment, the traffic car templates, the run manager with its road builder,
// traffic manager and objective tracker, the end screens and countdown, and the world bend.
void BuildDrivingScene(Scene& scene);

}  // namespace vex
